/*
 * Turns the VAT figures of a period into the fields of a pre-return and has the finished document
 * saved. newUStVoranmeldung puts the general fields first, lets addKennzahlen append the computed
 * rows and the total, and passes the list to newAnmeldung. A club must be in work, since its ID
 * selects the books and its master data fill the frame.
 */
#include "elster/XDBA_USTVoranmeldung.h"

#include "base/ProgramPaths.h"
#include "base/QIRUtils.h"
#include "domain/ClubInWork.h"
#include "elster/VatReturn.h"
#include "elster/bindings/XDB_USTVoranmeldung.h"
#include "platform/Decimal.h"

namespace {

/// "01" to "12" for the months, "41" to "44" for the quarters, "00" for the year.
QString periodCode(const Zeitraum& period)
{
    // Month 3 gives "03" and quarter 3 gives 40 + 3 = "43"; any other type gives "00", whatever
    // its number.
    constexpr int QuarterCodes = 40;
    const int code = period.type == ZeitType::Month     ? period.nr
                     : period.type == ZeitType::Quarter ? QuarterCodes + period.nr
                                                        : 0;
    return QString::number(code).rightJustified(2, '0');
}

void addKennzahlen(const VatReturn& figures, std::vector<xml::Element>& fields)
{
    const auto add = [&](int kz, const QString& text) {
        // A declared row may have a number for its base, its tax or both; the side marked
        // NoKennzahl leaves no field.
        if (kz != NoKennzahl)
            fields.push_back({QString("Kz%1").arg(kz), text});
    };
    for (const VatRow& row : figures.rows) {
        if (row.isDeclared()) {
            add(row.baseKz, QString::number(row.wholeBase()));
            add(row.taxKz, FormatElsterAmount(row.tax));
        }
    }
    // Added outside the loop, so the total is present even when no row is declared.
    fields.push_back({"Kz83", FormatElsterAmount(figures.total())});
}

} // namespace

QByteArray USTVoranmeldungXDBA::newUStVoranmeldung(const Zeitraum& period, bool pBerichtigt, const QString& pTestmerker)
{
    std::vector<xml::Element> fields{
        yearField(), {"Zeitraum", periodCode(period)}, taxNumberField(), manufacturerField()};
    if (pBerichtigt)
        fields.push_back({"Kz10", "1"});
    addKennzahlen(computeVatReturn(QIRVerein->ID, period), fields);

    const xml::Element document = newAnmeldung(VatFiling::Voranmeldung, pTestmerker, std::move(fields));
    // Saved before the library is called, so the entered figures are on disk even when it refuses
    // the document.
    saveDocument(document, ProgramPaths::ClubFile::VatReturnAsEntered);
    return completeAnmeldung(document, pTestmerker, ProgramPaths::ClubFile::VatReturn);
}
