/*
 * Shows and edits the filing data of the club in work through a private copy, `draft`. Text fields
 * write each change straight into `draft`, and the two lists do so through their handlers, where a
 * change of state reloads the offices. pruefen tests the copy, speichern merges its changed parts
 * into the club in work, and takeBack undoes what was stored. The further copies `opened`, `shown`
 * and `mine` make that merging possible, so anzeigen has to run first to set them all to the same
 * state.
 */
#include "elster/dialogs/ElsterClubFields.h"

#include "db/DAOFactory_DBX.h"
#include "domain/ClubInWork.h"
#include "elster/BO_Elster.h"
#include "platform/GermanFormat.h"
#include "platform/widgets/EntryField.h"
#include "rules/BO_Verein.h"

#include <tuple>

namespace {

constexpr int WidthInDigits = 106;

/// Refills the list and selects the entry of that number, if there is one, without running the list's handler.
template <class Entry>
void fill(QComboBox& list, const std::vector<Entry>& entries, const QString& selected)
{
    // Clearing and adding entries changes the current index, which would run the handler on a
    // half-filled list. Because the signals stay blocked until the end, callers run the handler
    // themselves afterwards.
    const QSignalBlocker quiet(list);
    list.clear();
    for (const Entry& entry : entries)
        list.addItem(elsterListText(entry), entry.Nummer);
    // findData gives -1 for a number that is not in the list; nothing is then selected, and the
    // handlers return at once.
    list.setCurrentIndex(list.findData(selected));
}

/// Calls `visit` with an accessor of each part of the club that these fields edit. The tax office and both tax numbers
/// are one part, since the ELSTER tax number holds the numbers of the state and of the office. The certificate is none
/// of them: its own dialog keeps it.
template <class Visit>
void forEachEntry(const Visit& visit)
{
    // std::tie returns references, so one accessor serves to compare a part of two clubs and to
    // assign it from one to the other. A part is compared and copied as a whole: if only the tax
    // number differs, the office goes with it.
    visit([](auto& club) {
        return std::tie(club.Finanzamt, club.Stammdaten.SteuerNummer, club.Stammdaten.ElsterSteuerNummer);
    });
    visit([](auto& club) { return std::tie(club.Vorsetzende); });
    visit([](auto& club) { return std::tie(club.Berater); });
}

} // namespace

ElsterClubFields::ElsterClubFields()
{
    VorsitzendeDTO& chair = draft.Vorsetzende;
    std::vector<LabelledItem> sender =
        personFields({"EditAbsenderName", "EditAbsenderVorname", "EditAbsenderStrasse", "editAbsenderHausnummer",
                      "editAbsenderZusatzNr", "EditAbsenderPlz", "editAbsenderOrt", "editAbsenderTelVorwahl",
                      "editAbsenderTelNummer", "editAbsenderEmail"},
                     "VORSITZENDE", chair.Name, chair.Vorname, chair.Adresse);
    // Inserted at the front, so the tax numbers stand above the name and address of the sender.
    sender.insert(sender.begin(), {{"Steuernummer", field("EditSteuerNummer", draft.Stammdaten.SteuerNummer,
                                                          "STAMMDATEN", "STEUERNUMMER")},
                                   {"Elster Steuernummer", row({EditSteuerNr, btnSteuernummer})}});

    BeraterDTO& berater = draft.Berater;
    std::vector<LabelledItem> adviser =
        personFields({"editBeraterName", "editBeraterVorname", "editBeraterStrasse", "editBeraterHausnummer",
                      "editBeraterZusatzNummer", "editBeraterPLZ", "editBeraterOrt", "editBeraterTelVorwahl",
                      "editBeraterTelNummer", "editBeraterEmail"},
                     "BERATER", berater.Name, berater.Vorname, berater.Adresse);
    adviser.insert(
        adviser.begin(),
        {{"Berufsbezeichnung:", field("editBeraterBeruf", berater.BerufBezeichnung, "BERATER", "BERUF_BEZEICHNUNG")},
         {"Name Mandant:", field("EditBeraterMandant", berater.Mandant, "BERATER", "MANDANT")}});

    setLayout(column({group("grbFinanzamt", "Finanzamt", taxOfficeFields()),
                      row({{group("GroupBox1", "Angaben zum Absender", labelsBeside(sender)), 1},
                           {group("GroupBox2", "Info des Beraters", labelsBeside(adviser)), 1}})}));
    layout()->setContentsMargins(0, 0, 0, 0);
    // Measured in digits of the current font, so the minimum width grows with the font size.
    setMinimumWidth(fontMetrics().horizontalAdvance(QString(WidthInDigits, '0')));

    // As high as a field, so that the rows of both groups stay level whether or not it shows.
    btnSteuernummer->setFixedHeight(EditSteuerNr->sizeHint().height());
    EditSteuerNr->setMinimumWidth(fontMetrics().horizontalAdvance(QString(ElsterNumberLength + 2, '0')));
    onAction(cmbBundesLand, &QComboBox::currentIndexChanged, [this] { cmbBundesLandChange(); });
    onAction(cmbFinanzamt, &QComboBox::currentIndexChanged, [this] { cmbFinanzamtChange(); });
}

// Ties a new edit control to one string of `draft`. The length comes from the column description
// of a query whose condition is never true, so no row is read, but the database must be reachable
// when the widget is built. EditSteuerNr calls this from its member initializer; `draft` and
// `fields` therefore have to be declared before it.
QLineEdit* ElsterClubFields::field(const char* name, QString& value, const QString& table, const QString& column)
{
    auto* edit = named<EntryField>(name);
    // The field holds what its column holds, so that a text too long is marked where it is typed, not refused by the
    // database at OK.
    edit->setLengthLimit(
        database().query("SELECT " + column + " FROM " + table + " WHERE 1 = 0").columns().front().maxLength);
    // Captures the string by reference. That holds because it is part of the member `draft`, and
    // assigning a whole club to `draft` changes the string's content, not its place.
    connect(edit, &QLineEdit::textChanged, this, [&value](const QString& text) { value = text; });
    fields.emplace_back(edit, &value);
    return edit;
}

std::vector<LabelledItem> ElsterClubFields::personFields(const PersonNames& names, const QString& table, QString& name,
                                                         QString& firstName, AdresseDTO& address)
{
    // The pointer to member lets one helper bind any text of the address, for the chairperson as
    // well as the adviser.
    const auto inAddress = [this, &address](const char* control, QString AdresseDTO::*member, const char* column) {
        return field(control, address.*member, "ADRESSE", column);
    };
    return {{"Name:", field(names.name, name, table, "NAME")},
            {"Vorname:", field(names.firstName, firstName, table, "VORNAME")},
            {"Straße", inAddress(names.street, &AdresseDTO::STRASSE, "STRASSE")},
            {"Nr.", row({digits(inAddress(names.houseNumber, &AdresseDTO::HAUSENUMMER, "HAUSENUMMER"), 6), "Zusatz Nr.",
                         inAddress(names.addition, &AdresseDTO::HAUSENUMMER_ZUSATZ, "HAUSENUMMER_ZUSATZ")})},
            {"Postleitzahl", row({digits(inAddress(names.postcode, &AdresseDTO::PLZ, "PLZ"), 6), "Ort",
                                  inAddress(names.town, &AdresseDTO::ORT, "ORT")})},
            {"Tel:", row({digits(inAddress(names.areaCode, &AdresseDTO::TELEFON_VORWAHL, "TELEFON_VORWAHL"), 6), "/",
                          inAddress(names.phone, &AdresseDTO::TELEFON_NUMMER, "TELEFON_NUMMER")})},
            {"Email:", inAddress(names.email, &AdresseDTO::EMAIL, "EMAIL")}};
}

QLayout* ElsterClubFields::taxOfficeFields()
{
    // These four are not in `fields`, so setEditable never makes them writable; they only show
    // what the lists and the clock give.
    for (QLineEdit* shown : {editLandesNr, editFinanzamtsNr, editDatum, editZeit})
        setFieldWritable(shown, false);
    // With this policy the width does not follow the longest entry, so loading the offices of
    // another state does not resize the window.
    for (QComboBox* list : {cmbBundesLand, cmbFinanzamt})
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    auto* lists = labelsBeside({{"Bundesland:", cmbBundesLand}, {"Name des Finanzamtes", cmbFinanzamt}});
    auto* numbers = labelsBeside(
        {{"Nummer des Landes:", digits(editLandesNr, 4)}, {"Nummer des  Finanzamtes", digits(editFinanzamtsNr, 4)}});
    return column({row({{lists, 1}, numbers}),
                   row({stretch, "Erstellungsdatum:", digits(editDatum, 10), "Erstellungszeit", digits(editZeit, 8)})});
}

void ElsterClubFields::anzeigen()
{
    // All four copies start equal: nothing counts as changed for speichern, and nothing as stored
    // for takeBack.
    draft = QIRVerein.value();
    opened = draft;
    shown = draft;
    mine = draft;
    // setText triggers the handler that assigns to this very string, so it is given a copy instead
    // of the string itself.
    for (const auto& [edit, value] : fields)
        edit->setText(QString(*value));
    editDatum->setText(formatDate(QDate::currentDate()));
    editZeit->setText(QTime::currentTime().toString("hh:mm:ss"));

    states = ElsterBO::getInstance().getLands();
    fill(*cmbBundesLand, states, draft.Finanzamt.LandNummer);
    // Called by hand because fill blocks the signal; it also loads the offices and selects the
    // club's own.
    cmbBundesLandChange();
    // Shows the stored office number even when the list has no entry for it and cmbFinanzamtChange
    // therefore set nothing.
    editFinanzamtsNr->setText(draft.Finanzamt.Nummer);
}

void ElsterClubFields::setEditable(bool editable)
{
    for (const auto& [edit, value] : fields)
        setFieldWritable(edit, editable);
    cmbBundesLand->setEnabled(editable);
    cmbFinanzamt->setEnabled(editable);
    btnSteuernummer->setVisible(editable);
}

void ElsterClubFields::cmbBundesLandChange()
{
    if (cmbBundesLand->currentIndex() < 0)
        return;
    // fill adds the entries in their order without leaving any out, so the list index is also the
    // index in `states`; the same holds for `offices`.
    const ElsterLandDTO& state = states.at(cmbBundesLand->currentIndex());
    draft.Finanzamt.LandNummer = state.Nummer;
    draft.Finanzamt.LandName = state.Name;
    editLandesNr->setText(state.Nummer);

    offices = ElsterBO::getInstance().getFinanzamts(state.Nummer);
    fill(*cmbFinanzamt, offices, draft.Finanzamt.Nummer);
    // fill has run silently, so the number and name of the office selected in the new list are
    // taken over here.
    cmbFinanzamtChange();
}

void ElsterClubFields::cmbFinanzamtChange()
{
    if (cmbFinanzamt->currentIndex() < 0)
        return;
    const ElsterFinanzamtDTO& office = offices.at(cmbFinanzamt->currentIndex());
    draft.Finanzamt.Nummer = office.Nummer;
    draft.Finanzamt.Bezeichnung = office.Name;
    editFinanzamtsNr->setText(office.Nummer);
}

void ElsterClubFields::btnSteuernummerClick()
{
    const QString answer = ElsterBO::getInstance().getElsterNummer(draft.Stammdaten.SteuerNummer,
                                                                   draft.Finanzamt.LandNummer, draft.Finanzamt.Nummer);
    // A blank answer leaves the number that is already entered untouched.
    if (answer.trimmed().isEmpty())
        return;
    // The answer is either the number or a message for the user, and its length tells which.
    const bool isNumber = answer.size() == ElsterNumberLength;
    // setText also reaches `draft` through the field's handler, so a message clears the number
    // there too and an outdated one cannot be stored.
    EditSteuerNr->setText(isNumber ? answer : QString());
    if (!isNumber)
        showMessage(answer, mtError);
}

bool ElsterClubFields::pruefen()
{
    const auto refuse = [](const QString& message, MessageType type, QWidget* control) {
        showMessage(message, type);
        if (control)
            control->setFocus();
        return false;
    };
    // A stored state that the library does not list counts as none.
    VereinDTO shown = draft;
    // The local `shown` hides the member of that name, so checking changes neither `draft` nor the
    // record of the last store.
    shown.Finanzamt.LandNummer = editLandesNr->text();

    switch (ElsterBO::getInstance().findFault(shown)) {
    case MasterDataFault::TaxNumber:
        return refuse("Steuernummer ist nicht korrekt!\r\rSollten Sie nicht Sicher sein, fragen Sie die Elster "
                      "Steuernummer mit Ihrem Steuerberater oder mit dem Finanzamt.",
                      mtError, EditSteuerNr);
    case MasterDataFault::State: return refuse("Bitte wählen Sie Ihr Bundesland aus!", mtInformation, cmbBundesLand);
    case MasterDataFault::TaxOffice: return refuse("Bitte wählen Sie Ihr Finanzamt aus!", mtInformation, cmbFinanzamt);
    // The fault does not tell which of the sender's fields is empty, so no control gets the focus.
    case MasterDataFault::Sender: return refuse("Angabe des Absenders darf nicht leer sein!", mtInformation, nullptr);
    case MasterDataFault::None: break;
    }
    return true;
}

void ElsterClubFields::speichern(const std::function<void(VereinDTO&)>& more)
{
    // Starts from the club in work, to which the certificate dialog or another window may have written meanwhile. A
    // part that was not changed here since the last store keeps what is there, so that no older entry goes back over
    // it.
    VereinDTO club = QIRVerein.value();
    // If the adviser was edited here while another window stored a new chairperson, `draft` and
    // `shown` differ in the adviser only: that part is copied, and the new chairperson stays in
    // `club`. `mine` notes the copied part for takeBack.
    forEachEntry([&](const auto& part) {
        if (part(draft) != part(shown)) {
            part(club) = part(draft);
            part(mine) = part(draft);
        }
    });
    // Runs after the merge, so it sees the new entries and has the last word over them.
    if (more)
        more(club);
    VereinBO::getInstance().updateVerein(club);
    // Follows the update, so an exception from updateVerein leaves the club in work and `shown` as
    // they were.
    QIRVerein = club;
    // From here on only later edits count as changes; a second store without any copies no part.
    shown = draft;
}

void ElsterClubFields::takeBack()
{
    // Only what this window stored and no other has changed since; what the user stored elsewhere stays.
    VereinDTO club = QIRVerein.value();
    bool changed = false;
    forEachEntry([&](const auto& part) {
        // With adviser A at opening and B stored here, `mine` holds B. While the club in work
        // still has B, A is put back; if another window has stored C since, the comparison fails
        // and C stays.
        if (part(mine) != part(opened) && part(club) == part(mine)) {
            part(club) = part(opened);
            changed = true;
        }
    });
    // Makes a second call find nothing to undo. `draft` and the fields keep the user's entries
    // until anzeigen fills them again.
    mine = opened;
    if (!changed)
        return;
    VereinBO::getInstance().updateVerein(club);
    QIRVerein = club;
}
