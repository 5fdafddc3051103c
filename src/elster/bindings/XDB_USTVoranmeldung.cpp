/*
 * Builds the "Anmeldungssteuern" document that the VAT filings share and finds a filing's return
 * element in it again. newAnmeldung assembles supplier, parties and return element from the club
 * in work and hands the payload to NewElster; completeAnmeldung then adds the procedure and data
 * type for the library. newAnmeldung and findReturn both take the element name from
 * returnElementName, so what one writes the other can find. The small field functions give
 * builders the entries with which they start their lists.
 */
#include "elster/bindings/XDB_USTVoranmeldung.h"

#include "domain/ClubInWork.h"

namespace {

const QString Verfahren = "ElsterAnmeldung";
const QString Datenart = "UStVA";

QString returnElementName(VatFiling filing)
{
    // The names stand in the order of VatFiling, whose value is the index: Dauerfristverlaengerung
    // is 2 and gets the third name. A new filing needs its name at the same position; without one,
    // `at` throws.
    constexpr std::array names{"Umsatzsteuervoranmeldung", "Umsatzsteuersondervorauszahlung",
                               "Dauerfristverlaengerung"};
    return names.at(static_cast<std::size_t>(filing));
}

/// Only holds the place: the library puts its own header here.
xml::Element transferHeader(const QString& pTestmerker, const QString& datenLieferant)
{
    // A document that goes only through saveDocument keeps this header on disk; completeDocument
    // supplies the library with its own set of values.
    xml::Element header{.name = "TransferHeader", .attributes = {{"version", "8"}}};
    header.children = {{"Verfahren", Verfahren},
                       {"DatenArt", Datenart},
                       {"Vorgang", "send-NoSig"},
                       {"Testmerker", pTestmerker},
                       {"HerstellerID", gSettings.herstellerID},
                       {"DatenLieferant", datenLieferant}};
    header.add("Datei").children = {{"Verschluesselung", "PKCS#7v1.5"},
                                    {"Kompression", "GZIP"},
                                    {"DatenGroesse", "1234556"},
                                    {"TransportSchluessel"}};
    xml::Element& codes = header.add("RC");
    for (const char* name : {"Rueckgabe", "Stack"})
        codes.add(name).children = {{"Code", "0"}, {"Text"}};
    header.add("VersionClient", clientVersion());
    return header;
}

/// The adviser if there is one, else the chairperson. Only the pre-return gives name and street in full.
xml::Element dataSupplier(const VereinDTO& club, bool inFull)
{
    const BeraterDTO& adviser = club.Berater;
    const VorsitzendeDTO& chair = club.Vorsetzende;
    // Both names must be more than blanks. An adviser with a last name but no first name does not
    // count, and the chairperson's name and address are used together.
    const bool hasAdviser = !adviser.Vorname.trimmed().isEmpty() && !adviser.Name.trimmed().isEmpty();
    const AdresseDTO& address = hasAdviser ? adviser.Adresse : chair.Adresse;
    // `inFull` affects the chairperson's name and the house number only; an adviser appears with
    // first and last name in every filing.
    const QString chairName = inFull ? chair.Vorname + ' ' + chair.Name : chair.Name;
    // House number "12" with addition "a" gives " 12 a", which is appended to the street.
    const QString houseNumber = inFull ? ' ' + address.HAUSENUMMER + ' ' + address.HAUSENUMMER_ZUSATZ : QString();
    return {.name = "DatenLieferant",
            .children = {{"Name", hasAdviser ? adviser.Vorname + ' ' + adviser.Name : chairName},
                         {"Strasse", address.STRASSE + houseNumber},
                         {"PLZ", address.PLZ},
                         {"Ort", address.ORT},
                         {"Telefon", address.TELEFON_VORWAHL + '/' + address.TELEFON_NUMMER},
                         {"Email", address.EMAIL}}};
}

// A template, because adviser and chairperson are different types that share the members read
// here. Unlike dataSupplier it keeps street and house number apart and joins the phone parts
// without a slash: "030" and "1234" give "0301234".
xml::Element party(const char* name, const QString& bezeichnung, const auto& person)
{
    const AdresseDTO& address = person.Adresse;
    return {.name = name,
            .children = {{"Bezeichnung", bezeichnung},
                         {"Name", person.Name},
                         {"Vorname", person.Vorname},
                         {"Namensvorsatz", person.NameVorsatz},
                         {"Namenszusatz", person.NameZusatz},
                         {"Str", address.STRASSE},
                         {"Hausnummer", address.HAUSENUMMER},
                         {"HNrZusatz", address.HAUSENUMMER_ZUSATZ},
                         {"AnschriftenZusatz", address.ANSCHRIFTEN_ZUSATZ},
                         {"Ort", address.ORT},
                         {"PLZ", address.PLZ},
                         {"AuslandsPLZ", address.AUSLAND_PLZ},
                         {"Land", address.LAENDER_NAME},
                         {"PostfachOrt", address.POSTFACH_ORT},
                         {"Postfach", address.POSTFACH},
                         {"PostfachPLZ", address.POSTFACH_PLZ},
                         {"GKPLZ", address.GROSSKUNDEN_PLZ},
                         {"Telefon", address.TELEFON_VORWAHL + address.TELEFON_NUMMER},
                         {"Email", address.EMAIL}}};
}

xml::Element client(const BeraterDTO& adviser)
{
    return {.name = "Mandant",
            .children = {{"Name", adviser.Name},
                         {"Vorname", adviser.Vorname},
                         {"MandantenNr", adviser.Mandant},
                         {"Bearbeiterkennzeichen", adviser.BerufBezeichnung}}};
}

} // namespace

xml::Element newAnmeldung(VatFiling filing, const QString& pTestmerker, std::vector<xml::Element> fields)
{
    const VereinDTO& club = QIRVerein.value();
    xml::Element payload{.name = "Anmeldungssteuern", .attributes = {{"art", Datenart}, {"version", "201301"}}};
    // The street and name are written in full for the pre-return alone.
    payload.children.push_back(dataSupplier(club, filing == VatFiling::Voranmeldung));
    payload.add("Erstellungsdatum", QDate::currentDate().toString("yyyyMMdd"));
    // "Berater" and "Mandant" are written even when the club has no adviser; their texts are then
    // simply those of the adviser record. The return element comes last and takes over the
    // caller's fields by move.
    payload.add("Steuerfall").children = {party("Berater", club.Berater.BerufBezeichnung, club.Berater),
                                          client(club.Berater),
                                          party("Unternehmer", club.Name, club.Vorsetzende),
                                          {.name = returnElementName(filing), .children = std::move(fields)}};

    // For the special prepayment the supplier stays empty in both headers, while the payload's own
    // "DatenLieferant" is still filled.
    const QString supplier = filing == VatFiling::Sondervorauszahlung ? QString() : dataSupplierText();
    return NewElster(transferHeader(pTestmerker, supplier), "1", supplier, std::move(payload));
}

QByteArray completeAnmeldung(const xml::Element& elster, const QString& pTestmerker, const QString& suffix)
{
    return completeDocument(elster, Verfahren, Datenart, pTestmerker, suffix);
}

const xml::Element* findReturn(const xml::Element& elster, VatFiling filing)
{
    // The result points into `elster`, so the document has to outlive it; readValues keeps it in a
    // local variable for that reason.
    return nutzdatenOf(elster).child("Anmeldungssteuern").child("Steuerfall").find(returnElementName(filing));
}

xml::Element yearField()
{
    return {"Jahr", QString::number(QIRVerein->RegisterJahr)};
}

xml::Element taxNumberField()
{
    return {"Steuernummer", QIRVerein->Stammdaten.ElsterSteuerNummer};
}

xml::Element manufacturerField()
{
    // Returned by value, so the special prepayment can replace the text for its local copy without
    // touching the setting.
    return {"Kz09", gSettings.herstellerID};
}
