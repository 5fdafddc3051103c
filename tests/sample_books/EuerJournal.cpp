// The EÜR journal of the sample: each line's total is the amount that the form states.
#include "SampleBooks.h"

#include "reports/euer/UD_EUERJournal.h"
#include "rules/BO_EUER.h"

namespace {

const SampleCheck euerJournal("EÜR journal", [](const Sample&) {
    EuerBO& euer = EuerBO::getInstance();
    for (const int kind : {NetReceipts, NetExpenses}) {
        const TfdEuerJournal journal(kind);
        EXPECT_FALSE(journal.groups.empty());
        for (const TfdEuerJournal::Group& group : journal.groups) {
            expectFigure("EÜR journal, line " + group.line.Kennzahl, std::abs(group.netto()),
                         QString::number(euer.getEuerSumme(group.line), 'f', 2));
        }
    }
});

} // namespace
