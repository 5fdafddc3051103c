/*
 * Lays out the master-data page as nested rows, columns and titled groups. `buildPage` is the
 * entry: it calls one builder per group and stacks the results, with the date of the statement on
 * top and the VAT defaults at the bottom. Most fields are tied to a dataset and a field name when
 * they are made, so the builders place them but load no values. The builders also connect the
 * lists, and `dateField` records its field pairs in `dates` for the rest of the form.
 */
#include "app/club/U_Stammdaten.h"

namespace {

/// Makes the fields of one dataset.
auto fieldsOf(Dataset& dataset)
{
    // The maker holds the dataset by reference, so it must not outlive it; the builders pass in
    // members of the form and drop the maker when they return.
    return [&dataset](const char* name, const char* field) { return named<DataEdit>(name, dataset, field); };
}

/// A list that does not widen the page to its longest entry.
QComboBox* narrow(QComboBox* list)
{
    // This policy takes the width from the minimum contents length, here 12 characters plus room
    // for an icon, instead of from the entries. The two settings belong together: without a length
    // of its own the list would shrink to almost nothing.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(12);
    list->setMaxVisibleItems(20);
    return list;
}

// Only the street name has a stretch factor, so it takes the spare width while the number and its
// addition stay narrow.
QLayout* street(QWidget* name, QWidget* number, QWidget* addition)
{
    return row({{name, 1}, "Nr.:", digits(number, 5), "Zusatz Nr.", digits(addition, 4)});
}

QLayout* town(QWidget* code, QWidget* name)
{
    return row({"D-", digits(code, 6), "Ort:", {name, 1}});
}

QWidget* fieldGroup(const char* name, const QString& title, const std::vector<LabelledItem>& fields)
{
    return group(name, title, column({labelsBeside(fields), stretch}));
}

} // namespace

QLayout* TfrmStammdaten::buildPage()
{
    QLayout* author = row({"Die vorliegende Gewinnermittlung wurde erstellt am:",
                           dateField("EditDATUM", "medErstelltAm", "ERSTELLT_AM", "erstellt am"),
                           "von:", digits(fieldsOf(cdsDaten)("EditERSTELLTER", "ERSTELLT_VOM"), 40), stretch});
    // The two columns below share the width evenly, as both have the stretch factor 1.
    QLayout* parties = column({buildTaxOffice(), buildChair()});
    QLayout* club = column({buildClub()});
    return column({author, row({{parties, 1}, {club, 1}}), buildReceiptData(), vatDefaults, stretch});
}

// The two lists are bound to no dataset, unlike the address fields under them. `activated` comes
// only from a choice by the user, so filling the lists or setting their index from code does not
// run the handlers.
QWidget* TfrmStammdaten::buildTaxOffice()
{
    const auto address = fieldsOf(cdsFinanzamtAdresse);
    onAction(cmbBundesLand, &QComboBox::activated, [this] { cmbBundesLandChange(); });
    onAction(cmbFinanzamt, &QComboBox::activated, [this] { cmbFinanzamtChange(); });
    return fieldGroup("grbFinanzamt", "Finanzamt",
                      {{"Bundesland:", narrow(cmbBundesLand)},
                       {"Finanzamt:", narrow(cmbFinanzamt)},
                       {"Straße:", street(address("EditSTRASSE", "STRASSE"), address("editHausnummer", "HAUSENUMMER"),
                                          address("editZusatznummer", "HAUSENUMMER_ZUSATZ"))},
                       {"PLZ:", town(address("EditPLZ", "PLZ"), address("EditORT", "ORT"))}});
}

QWidget* TfrmStammdaten::buildChair()
{
    // Two rows feed this group: the salutation and the names come from the person, while street,
    // town, telephone, fax and e-mail come from the address. A new field has to be made from the
    // matching one.
    const auto person = fieldsOf(cdsVorsitzende);
    const auto address = fieldsOf(cdsVorsitzendeAdresse);
    std::vector<std::pair<Value, QString>> salutations;
    // The size before the insertion serves as the key, so the first salutation gets 0, the second
    // 1 and so on. These keys are the choices for GESCHLECHT, so reordering `Salutations` would
    // change what stored rows mean.
    for (const QString& salutation : Salutations)
        salutations.emplace_back(salutations.size(), salutation);
    cmbSchlecht->setChoices(salutations);

    return fieldGroup("grbVorsitzende", "Anschrift der/des 1. Vorsitzenden",
                      {{"Anrede:", digits(cmbSchlecht, 22)},
                       {"Name:", row({person("EditVorsitzendeNAME", "NAME"),
                                      "Vorname:", person("EditVorsitzendeVORNAME", "VORNAME")})},
                       {"Straße:", street(address("EditVorsitzendeSTRASSE", "STRASSE"),
                                          address("editVorsitzendeHausNummer", "HAUSENUMMER"),
                                          address("editVorsitzendeZusatzNummer", "HAUSENUMMER_ZUSATZ"))},
                       {"PLZ:", town(address("EditVorsitzendePLZ", "PLZ"), address("EditVorsitzendeORT", "ORT"))},
                       {"Tel.:", row({digits(address("editVorsitzendeTelfonVorwahl", "TELEFON_VORWAHL"), 6), "/",
                                      address("EditVorsitzendeTelfonNummer", "TELEFON_NUMMER"),
                                      "FAX:", digits(address("EditVorsitzendeFAXVorwahl", "FAX_VORWAHL"), 6), "/",
                                      address("EditVorsitzendeFAXNummer", "FAX_NUMMER")})},
                       {"E-Mail:", address("EditVorsitzendeEMAIL", "EMAIL")}});
}

// Bound and unbound fields are mixed here. Name, number, year and kind of club are plain line
// edits filled from `QIRVerein`, and the certificate and its PIN are plain as well; those made
// through `data` belong to `cdsDaten`.
QWidget* TfrmStammdaten::buildClub()
{
    const auto data = fieldsOf(cdsDaten);
    auto* chkHintergrundbilder = named<QCheckBox>("chkHintergrundbilder", "Hintergrundbilder anzeigen");
    // The state is set before the signal is connected, so building the page does not write the
    // global back. Later toggles change it at once, without waiting for the page to be saved.
    chkHintergrundbilder->setChecked(gHitergrundBilder);
    connect(chkHintergrundbilder, &QCheckBox::toggled, [](bool shown) { gHitergrundBilder = shown; });
    editZertifikatPin->setEchoMode(QLineEdit::Password);
    btnSteuernummer->setToolTip("Aus Steuernummer und Finanzamt die 13-stellige ELSTER-Steuernummer bilden");

    return fieldGroup(
        "grbVerein", "Verein",
        {{"Vereinsname:", editVereinsName},
         {"Nummer:", row({editNummer, "Kalenderjahr:", digits(editRegisterJahr, 5)})},
         {"Vereinsart:", editVereinsart},
         {"Rechtsform:", narrow(cmbRechtsform)},
         {"Vereinslogo:", row({{logo, 1}, chkHintergrundbilder})},
         {"USt ID Nr.:", data("editUStIDNr", "UST_ID_NR")},
         {"Steuernummer:", data("EditSTEUERNUMMER", "STEUERNUMMER")},
         {"Elster Steuernummer:", row({{data("EditElsterSteuerNummer", "ELSTERSTEUERNUMMER"), 1}, btnSteuernummer})},
         {"Elster  Zertifikat:", row({{EditZertifikat, 1}, BtnZertifikat})},
         {"Elster  Zertifikat Pin:", row({{editZertifikatPin, 1}, chbPinSpeichert})}});
}

QWidget* TfrmStammdaten::buildReceiptData()
{
    const auto data = fieldsOf(cdsDaten);
    return group("grbZuwendung", "Angaben für Zuwendungsbescheinigungen",
                 row({"Datum vom",
                      dateField("EditFDATUM", "medFreistellungErstelleVom", "FREISTELLUNG_ERSTELLT_AM", "Datum vom"),
                      "für den letzten Veranlagungszeitraum",
                      digits(data("EditFJAHRE", "GUELTIGT_FOR"), 14),
                      "Vereinszweck",
                      {data("editVereinszweck", "VEREINSZWECK"), 1}}));
}

// Both twins sit in the same row, and `dates` keeps them together with their field name. The name
// is stored as a bare pointer, there and in the exit handler, so callers must pass text that lives
// as long as the form, such as a literal.
QLayout* TfrmStammdaten::dateField(const char* name, const char* maskedName, const char* field, const QString& caption)
{
    QWidget* shown = digits(fieldsOf(cdsDaten)(name, field), 11);
    auto* masked = digits(named<OptionalDateField>(maskedName), 11);
    // The label belongs to the field that is shown while nothing is edited.
    masked->setAccessibleName(caption);
    // The typed date is taken over when the field is left, not with each key, so a half-typed date
    // is not judged.
    onExit(masked, [this, masked, field] { takeDate(masked, field); });
    dates.push_back({field, shown, masked});
    return row({shown, masked});
}
