/*
 * Builds the special prepayment document from the values held in the object and reads them back
 * from its local copy. newSondervorauszahlung collects the fields, wraps them with newAnmeldung,
 * and then either saves the plain document or has it completed for the tax office under another
 * file name. load goes the opposite way, through elsterFile and readValues. Both directions use
 * the Ticks table, so a tick added there is written and read alike.
 */
#include "elster/XDBA_Sondervorauszahlung.h"

#include "base/ProgramPaths.h"
#include "base/QIRUtils.h"
#include "elster/bindings/XDB_USTVoranmeldung.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/GermanFormat.h"
#include "platform/Log.h"
#include "platform/xml/Reader.h"

namespace {

const QString& LocalCopy = ProgramPaths::ClubFile::SpecialPrepayment;

constexpr std::pair<const char*, bool SondervorauszahlungXDBA::*> Ticks[] = {
    {"Kz10", &SondervorauszahlungXDBA::kz10},
    {"Kz26", &SondervorauszahlungXDBA::kz26},
    {"Kz29", &SondervorauszahlungXDBA::kz29},
};

SondervorauszahlungXDBA readValues(const QString& path)
{
    const xml::Element document = xml::parse(readFile(path));
    const xml::Element* fields = findReturn(document, VatFiling::Sondervorauszahlung);
    if (!fields)
        throw Error("Das Dokument enthält keine Sondervorauszahlung.");

    // Reading Kz09 as kzX is right for the local copy alone; in the document for the tax office
    // that field carries the manufacturer ID.
    SondervorauszahlungXDBA values{.kzX = parseNumber(fields->child("Kz09").text).value_or(0),
                                   .kz38 = parseNumber(fields->child("Kz38").text).value_or(0)};
    // A tick that is off was never written, so a missing element has to read as false; only the
    // number 1 counts as set.
    for (const auto& [name, tick] : Ticks)
        values.*tick = parseInteger(fields->child(name).text) == 1;
    return values;
}

} // namespace

SondervorauszahlungXDBA& SondervorauszahlungXDBA::getInstance()
{
    static SondervorauszahlungXDBA gSondervorauszahlungXDBA;
    return gSondervorauszahlungXDBA;
}

QByteArray SondervorauszahlungXDBA::newSondervorauszahlung(const QString& pTestmerker, bool pElster) const
{
    // The sum of the year before has no Kennzahl, so the local copy keeps it in the place of the manufacturer ID.
    std::vector<xml::Element> fields{yearField(), taxNumberField(), manufacturerField()};
    // Relies on manufacturerField being the last of the three fields above; with another field
    // after it, the wrong text would be replaced.
    if (!pElster)
        fields.back().text = FormatWholeAmount(kzX);
    for (const auto& [name, tick] : Ticks) {
        if (this->*tick)
            fields.push_back({name, "1"});
    }
    fields.push_back({"Kz38", FormatWholeAmount(kz38)});

    const xml::Element document = newAnmeldung(VatFiling::Sondervorauszahlung, pTestmerker, std::move(fields));
    // The completed document has a file of its own, so filing does not overwrite the local copy,
    // from which load gets kzX.
    return pElster ? completeAnmeldung(document, pTestmerker, ProgramPaths::ClubFile::SpecialPrepaymentSent)
                   : saveDocument(document, LocalCopy);
}

QString SondervorauszahlungXDBA::load()
{
    *this = {};
    const QString path = elsterFile(LocalCopy);
    try {
        // readValues returns a full set of values or throws, so after an Error the object still
        // holds the defaults set at the top, as the warning tells the user.
        if (QFile::exists(path))
            *this = readValues(path);
        return {};
    } catch (const Error& error) {
        Log::error(errorText(error));
        return QString(
                   "Die gespeicherte Sondervorauszahlung kann nicht gelesen werden:\r%1\r\rAlle Werte stehen auf 0.")
            .arg(path);
    }
}
