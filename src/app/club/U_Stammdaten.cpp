/*
 * Shows and edits the master data of the club in work: tax office, chair, certificate and logo.
 * Aktualisieren reads the rows and fills the controls that are not bound to them; speichern
 * gathers rows, the working copy `finanzamt` and the PIN into one VereinDTO and stores that. State
 * and tax office are changed in the working copy first, so discarding needs no undoing in the club
 * itself. The function buttons lead to backups, club years and charts, after which the page is
 * read again or closed where its data may have changed.
 */
#include "app/club/U_Stammdaten.h"

#include "app/StatusLine.h"
#include "app/accounts/U_Kontenplan.h"
#include "app/accounts/U_Kontenverwalten.h"
#include "app/club/ClubYears.h"
#include "app/club/U_VereinsdatenVerwalten.h"
#include "app/data/U_Daten.h"
#include "domain/DTOA_Stammdaten.h"
#include "elster/BO_Elster.h"
#include "modules/costs/U_Kostenstellen.h"
#include "modules/inventory/U_Inventarplan.h"
#include "platform/GermanFormat.h"
#include "platform/widgets/FileDialogs.h"
#include "rules/BO_Verein.h"

#include <QDir>
#include <QScrollArea>
#include <QTextDocument>

namespace {

constexpr int WidestPage = 1200;

// Captures table and id by value because the query runs after this call has returned. The club is
// looked up at each run, so the same query follows a change of club. The table name becomes part
// of the SQL text and must be a fixed name, as it is in the constructor.
void selectRow(Dataset& dataset, const QString& table, int id)
{
    dataset.setQuery([=] {
        return sql::Query{"SELECT * FROM " + table + " WHERE VEREIN_ID = ? AND ID = ?", {QIRVerein->ID, id}};
    });
}

/// Lists states or tax offices, with the one of that number selected. One that is not listed shows its stored name.
void offer(QComboBox* list, const auto& entries, const QString& number, const QString& storedName)
{
    list->clear();
    list->setPlaceholderText(storedName);
    for (const auto& entry : entries)
        list->addItem(elsterListText(entry), entry.Nummer);
    // findData gives -1 for a number that is not listed; index -1 selects nothing, and the
    // placeholder with the stored name shows.
    list->setCurrentIndex(list->findData(number));
}

} // namespace

// Has three results: no value when the text is not a date, a value holding an empty date when the
// field is blank, and a value holding the date otherwise.
std::optional<std::optional<QDate>> OptionalDateField::entered() const
{
    // The inner type is spelled out on purpose: "return {}" would give the empty outer optional
    // and turn a blank field into an unreadable one.
    if (text().trimmed().isEmpty())
        return std::optional<QDate>();
    if (const std::optional<QDate> date = readEnteredDate(text()))
        return date;
    return {};
}

// A blank field counts as a proper entry and clears an earlier refusal.
void OptionalDateField::finishEntry()
{
    showRefusal(entered() ? QString() : dateRefusal(text(), *this));
}

int TfrmStammdaten::DoIt(int& akommvon)
{
    TfrmStammdaten form;
    // Takes over where the caller came from and leaves mcStammdaten in its variable, so the next
    // window sees this one as its origin.
    form.kommvon = std::exchange(akommvon, ModulCode::mcStammdaten);
    return form.ShowModal();
}

TfrmStammdaten::TfrmStammdaten() : TfrmCustomMainForm("frmStammdaten", "Stammdaten verwalten")
{
    selectRow(cdsDaten, "STAMMDATEN", FixedIDs::SubRecord);
    selectRow(cdsFinanzamtAdresse, "ADRESSE", FixedIDs::TaxOfficeAddress);
    selectRow(cdsVorsitzende, "VORSITZENDE", FixedIDs::SubRecord);
    selectRow(cdsVorsitzendeAdresse, "ADRESSE", FixedIDs::ChairAddress);

    // A restore changes the master data, and so may a VAT return filed from the reports. Saving must not undo that.
    const auto thenReread = [this](std::function<void()> open) {
        // runAction deals with a failure of the action itself, so the page is read again even if
        // the action broke off halfway.
        return [this, open = std::move(open)] {
            runAction(open);
            Aktualisieren();
        };
    };
    // Wraps the handler that the button already has, so the base constructor must have set it
    // before.
    btnAuswertung->OnClick = thenReread(btnAuswertung->OnClick);
    setFunction(btnFunction1, "Daten\rver&walten", "backup", thenReread(runDataMenu));
    setFunction(btnFunction2, "&Vereinsdaten\rverwalten", "people", [this] { manageClubs(); });
    setFunction(btnFunction3, "&Kontenpläne\rverwalten", "accounts", manageCharts);
    // The function buttons come first and keep their letters.
    btnAbrechnung->setText("Betriebs-\rwir&tschaft");
    btnVerwerfen->setText("Verwer&fen");
    for (QWidget* unused : QWidgetList{btnStammdaten, btnNeu, btnLoeschen, fraGrid})
        unused->hide();

    page = panel("panStammdaten", buildPage());
    // In a wide window the page stops growing here and is centred by the scroll area; in a
    // narrower one it follows the width.
    page->setMaximumWidth(WidestPage);
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setAlignment(Qt::AlignHCenter);
    scroller->setWidgetResizable(true);
    scroller->setWidget(page);
    middle->addWidget(scroller, 1);
}

void TfrmStammdaten::FormShow()
{
    TfrmCustomMainForm::FormShow();
    cmbRechtsform->setChoices(database().list("SELECT * FROM RECHTSFORMS ORDER BY ID", {}, [](const Row& form) {
        return std::pair(form.value("ID"), form.text("BEZEICHNUNG"));
    }));
    DisableEdit();
    Aktualisieren();
}

// The first call opens the rows, later ones refresh them. This comes before the rest because the
// certificate is read from cdsDaten. `finanzamt` is reset to the stored tax office, which drops
// choices that were not saved.
void TfrmStammdaten::Aktualisieren()
{
    TfrmCustomMainForm::Aktualisieren();
    for (Dataset* dataset : rows)
        dataset->isActive() ? dataset->refresh() : dataset->open();
    finanzamt = QIRVerein->Finanzamt;
    states = ElsterBO::getInstance().getLands();
    offer(cmbBundesLand, states, finanzamt.LandNummer, finanzamt.LandName);
    showTaxOffices();
    logo->reload();
    showCertificate();
    editZertifikatPin->setText(chbPinSpeichert->isChecked() ? QIRVerein->Stammdaten.ElsterZertifikatPasswort
                                                            : QString());
}

// Without a listed state there are no offices to offer, and the list just shows the stored name.
void TfrmStammdaten::showTaxOffices()
{
    offices.clear();
    if (cmbBundesLand->currentIndex() >= 0)
        offices = ElsterBO::getInstance().getFinanzamts(finanzamt.LandNummer);
    offer(cmbFinanzamt, offices, finanzamt.Nummer, finanzamt.Bezeichnung);
}

// Backslashes become slashes so that the last part is found either way: "C:\certs\club.pfx" shows
// as "club.pfx". The full path stays in the dataset and in the tooltip.
void TfrmStammdaten::showCertificate()
{
    const QString path = cdsDaten.text("ZERTIFIKAT_PFAD");
    // A restored backup may bring a Windows path.
    EditZertifikat->setText(QString(path).replace('\\', '/').section('/', -1));
    // A tooltip may be taken for rich text, so characters such as "&" and "<" in a path are
    // escaped. An empty path stays empty and gives no tooltip.
    EditZertifikat->setToolTip(path.isEmpty() ? path : Qt::convertFromPlainText(path));
}

void TfrmStammdaten::EnableEdit()
{
    TfrmCustomMainForm::EnableEdit();
    setPageEditable(true);
}

void TfrmStammdaten::DisableEdit()
{
    setPageEditable(false);
    TfrmCustomMainForm::DisableEdit();
}

void TfrmStammdaten::setPageEditable(bool editable)
{
    const FocusFreeze freeze(*this);
    // Treats the page as a whole, so the exceptions below must come after it; otherwise the fixed
    // fields would become writable again.
    editable ? enableEdit(page) : disableEdit(page);
    // What is typed into these would never be saved.
    for (QLineEdit* fixed : {editVereinsName, editNummer, editRegisterJahr, editVereinsart, EditZertifikat})
        setFieldWritable(fixed, false);
    for (QWidget* list : QWidgetList{cmbBundesLand, cmbFinanzamt, cmbSchlecht, cmbRechtsform})
        list->setEnabled(editable);
    vatDefaults->setEditing(editable);
    logo->setEditing(editable);
    btnSteuernummer->setVisible(editable);
    BtnZertifikat->setVisible(editable);
    // Each date has two controls, a masked one for entry and a plain one for display, of which one
    // is visible. The text is reset from the dataset in both directions, and finishEntry then
    // removes a refusal left over from an earlier entry.
    for (const DateField& date : dates) {
        date.masked->setText(cdsDaten.displayText(date.field));
        date.masked->finishEntry();
        date.masked->setVisible(editable);
        date.shown->setVisible(!editable);
    }
}

void TfrmStammdaten::btnAendernClick()
{
    EnableEdit();
    beginEntry(page, [this] { aenderen(); });
}

// The datasets go into editing together, because their fields stand on one page and are saved in
// one go.
void TfrmStammdaten::aenderen()
{
    for (Dataset* dataset : rows)
        dataset->edit();
}

// Moves a typed date into the dataset. An unreadable one is marked and left standing for
// correction, and the dataset keeps its value.
void TfrmStammdaten::takeDate(OptionalDateField* masked, const char* field)
{
    if (!editing)
        return;
    masked->finishEntry();
    const auto entered = masked->entered();
    if (!entered)
        return;
    // The outer optional is known to be set here; an empty inner one stores NULL, which deletes
    // the date.
    cdsDaten.set(field, *entered ? Value(**entered) : Value());
    // Writes the date back in the dataset's own format, whatever accepted form was typed.
    masked->setText(cdsDaten.displayText(field));
}

void TfrmStammdaten::cmbBundesLandChange()
{
    // offer() fills the list in the order of `states`, so one index serves both. This must run
    // only with an entry selected, since -1 lies outside the list; the same holds for the tax
    // offices below.
    const ElsterLandDTO& state = states.at(cmbBundesLand->currentIndex());
    finanzamt.LandNummer = state.Nummer;
    finanzamt.LandName = state.Name;
    showTaxOffices();
}

void TfrmStammdaten::cmbFinanzamtChange()
{
    const ElsterFinanzamtDTO& office = offices.at(cmbFinanzamt->currentIndex());
    finanzamt.Nummer = office.Nummer;
    finanzamt.Bezeichnung = office.Name;
}

void TfrmStammdaten::btnSteuernummerClick()
{
    // Uses the state and office selected on the page, even if they are not saved yet. The answer
    // is either the number or a message, told apart by its length.
    const QString answer =
        ElsterBO::getInstance().getElsterNummer(cdsDaten.text("STEUERNUMMER"), finanzamt.LandNummer, finanzamt.Nummer);
    // A blank answer leaves the number as it was.
    if (answer.trimmed().isEmpty())
        return;
    const bool isNumber = answer.size() == ElsterNumberLength;
    // A message means that there is no valid number, so the previous one is emptied rather than
    // kept beside a tax number it may not match.
    cdsDaten.set("ELSTERSTEUERNUMMER", isNumber ? answer : QString(""));
    if (!isNumber)
        showMessage(answer, mtError);
}

void TfrmStammdaten::BtnZertifikatClick()
{
    const QString file = chooseFileToOpen("Elster Zertifikat", "Zertifikat (*.pfx)", QDir::homePath());
    if (file.isEmpty())
        return;
    cdsDaten.set("ZERTIFIKAT_PFAD", file);
    showCertificate();
}

// An empty field stands for the stored PIN, so it need not be typed again.
QString TfrmStammdaten::pin() const
{
    return editZertifikatPin->text().isEmpty() ? QIRVerein->Stammdaten.ElsterZertifikatPasswort
                                               : editZertifikatPin->text();
}

// The certificate is checked only if the PIN is to be stored and a path is given; otherwise there
// is nothing to check and saving may go on.
bool TfrmStammdaten::requitedField()
{
    const QString path = cdsDaten.text("ZERTIFIKAT_PFAD");
    if (!chbPinSpeichert->isChecked() || path.isEmpty())
        return true;
    const CertificateCheck check = ElsterBO::getInstance().checkCertificate(path, pin());
    if (check == CertificateCheck::NoCertificate)
        showMessage(path + " ist keinen gültigen Zertifikat Pfad", mtError);
    if (check == CertificateCheck::WrongPin)
        showMessage("Zertifikat Pin ist nicht richtig.", mtError);
    return check == CertificateCheck::Ok;
}

bool TfrmStammdaten::speichern()
{
    // Starts from the club in work, so values that this page does not show are stored unchanged.
    VereinDTO club = *QIRVerein;
    club.Finanzamt = finanzamt;
    // Must follow the assignment of the whole tax office, which would overwrite the address. The
    // chair and its address below depend on the same order.
    club.Finanzamt.Adresse = AdresseDTOA::toAdresseDTO(cdsFinanzamtAdresse);
    club.Stammdaten = StammdatenDTOA::toStammdatenDTO(cdsDaten);
    // Clearing the check box removes a PIN stored earlier.
    club.Stammdaten.ElsterZertifikatPasswort = chbPinSpeichert->isChecked() ? pin() : QString();
    club.Vorsetzende = VorsitzendeDTOA::toVorsitzendeDTO(cdsVorsitzende);
    club.Vorsetzende.Adresse = AdresseDTOA::toAdresseDTO(cdsVorsitzendeAdresse);
    // A new club shows the first salutation without anyone having chosen it.
    if (club.Vorsetzende.Geschlecht != QIRVerein->Vorsetzende.Geschlecht || club.Vorsetzende.NameVorsatz.isEmpty())
        club.Vorsetzende.NameVorsatz = cmbSchlecht->currentText();

    VereinBO::getInstance().updateVerein(club);
    // Brings the club in work up to the stored state, on which the next Aktualisieren and pin()
    // rely. The logo comes last, so it is not touched if storing the data throws.
    reloadClubInWork();
    logo->save();
    return true;
}

void TfrmStammdaten::manageClubs()
{
    std::optional<VereinDTO> chosen;
    if (TfrmVereinsverwalten::DoIt(chosen) != mrOk)
        return;
    // The dialog can end with mrOk without a choice; then the club stays and only this window
    // closes.
    if (chosen) {
        Gauge unseen;
        // Switching writes a backup of the old club first and needs a gauge for its progress; this
        // one is never put on the screen.
        switchClub(chosen->ID, unseen);
    }
    done(mrOk);
}

void TfrmStammdaten::manageCharts()
{
    int aPlanNr = 0;
    if (TfrmKontenverwalten::DoIt(aPlanNr) != mrOk)
        return;
    // The number comes from the dialog; one that matches no case, such as the initial 0, opens
    // nothing.
    switch (aPlanNr) {
    case ModulCode::mcKontenplan: TfrmKontenplan::DoIt(); break;
    case ModulCode::mcInventarplan: TfrmInventarplan::DoIt(); break;
    case ModulCode::mcKostenstellenplan: TfrmKostenstellen::DoIt(); break;
    }
}
