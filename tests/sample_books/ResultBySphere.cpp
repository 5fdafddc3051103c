// The annual statement's result of each sphere.
#include "SampleBooks.h"

#include "reports/statements/UD_Jahresabschluss.h"

namespace {

// The statement is built once and then read for each sphere by its index, while the sample files
// the same figures under the sphere's letter.
const SampleCheck resultBySphere("result by sphere", [](const Sample& sample) {
    const TfdJahresabschluss statement;
    for (const Sphere& sphere : Spheres) {
        const SphereResult& actual = statement.spheres[sphere.index()];
        const QString letter = QChar(sphere.letter);
        const QJsonValue expected = sample.expected["spheres"][letter]["Gewinnermittlung"];
        // All five figures must be in the sample: a missing one is an undefined value, which
        // expectFigure cannot read as a number and reports.
        for (const auto& [name, figure] : {std::pair{"EINNAHME", actual.EINNAHME},
                                           {"AUSGABE", actual.AUSGABE},
                                           {"ABSCHREIBUNG", actual.ABSCHREIBUNG},
                                           {"GEWINN", actual.GEWINN()},
                                           {"VERLUST", actual.VERLUST()}})
            expectFigure(letter + ' ' + name, figure, expected[name]);
    }
});

} // namespace
