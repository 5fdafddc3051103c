// The fields of the VAT pre-return of every period that a sample lists.

#include "domain/ClubInWork.h"
#include "elster/XDBA_USTVoranmeldung.h"
#include "elster/bindings/XDB_USTVoranmeldung.h"
#include "platform/xml/Reader.h"
#include "sample_books/SampleBooks.h"

namespace {

// Turns the period's code into dates: 0 is the year, 1 to 40 a month, above that a quarter. So 12
// is month 12, and 41 gives 41 % 40 = 1, the first quarter.
Zeitraum periodOf(int code)
{
    const ZeitType type = code == 0 ? ZeitType::Year : code > 40 ? ZeitType::Quarter : ZeitType::Month;
    return ComputeZeitraum(QIRVerein->RegisterJahr, type, code % 40);
}

const SampleCheck vatReturns("VAT returns", [](const Sample& sample) {
    const QJsonObject returns = sample.expected["vat_returns"].toObject();
    for (const QString& code : returns.keys()) {
        const xml::Element document =
            xml::parse(USTVoranmeldungXDBA::newUStVoranmeldung(periodOf(code.toInt()), false, Testmerker::Real));
        const xml::Element& fields = *findReturn(document, VatFiling::Voranmeldung);
        // Compared as text, so a leading zero in the sample's key matters here, though toInt
        // ignores it.
        EXPECT_EQ(fields.child("Zeitraum").text, code);

        QJsonObject actual;
        for (const xml::Element& field : fields.children) {
            if (field.name.startsWith("Kz") && field.name != "Kz09")
                actual[field.name] = field.text;
        }
        // A QJsonObject keeps its keys sorted, so the order of the fields does not matter, but a
        // missing field, an extra one or a differently written value does.
        EXPECT_EQ(QJsonDocument(actual).toJson(), QJsonDocument(returns[code].toObject()).toJson())
            << "period " << code;
    }
});

} // namespace
