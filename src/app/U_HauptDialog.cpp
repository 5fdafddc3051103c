/*
 * Shows the main menu, from which the user picks the club and year in work and opens all other
 * windows. Buttons and club list act through runAndRefresh, which calls aktualisieren afterwards,
 * so list, caption and status line follow whatever the action changed in the books. The club in
 * work is the global QIRVerein; aktualisieren makes sure there is one or closes the window.
 * Switching clubs goes through switchTo, and closing through FormCloseQuery, which writes an
 * automatic backup first.
 */
#include "app/U_HauptDialog.h"

#include "app/U_Info.h"
#include "app/UpdateCheck.h"
#include "app/club/ClubYears.h"
#include "app/club/U_NeuerVerein.h"
#include "app/club/U_VereinsdatenVerwalten.h"
#include "app/data/U_Daten.h"
#include "app/data/U_DatenSichern.h"
#include "base/ProgramPaths.h"
#include "platform/Log.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/Shell.h"
#include "reports/centre/U_Drucken.h"
#include "reports/charts/U_KontenplanPDF.h"
#include "rules/BO_Verein.h"

#include <QScreen>

namespace {

constexpr QSize MenuButtonSize{200, 48};
constexpr int MenuGlyphSize = 26;
constexpr int MenuSpacing = 12;

/// An address of the support, red under the mouse and yellow otherwise. Hidden while it is not set.
class SupportLink : public QLabel {
public:
    SupportLink(const QString& address, const QUrl& link) : QLabel(address), link(link)
    {
        setCursor(Qt::PointingHandCursor);
        setMargin(4);
        setBackground(this, palette().color(QPalette::Highlight).darker());
        setColor(clYellow);
        if (address.isEmpty())
            hide();
    }

private:
    void enterEvent(QEnterEvent*) override { setColor(clRed); }
    void leaveEvent(QEvent*) override { setColor(clYellow); }
    void mousePressEvent(QMouseEvent*) override
    {
        runAction([this] { openLink(link); });
    }

    void setColor(const QColor& color)
    {
        // Starts from the current palette, so the background set in the constructor is kept.
        QPalette colors = palette();
        colors.setColor(QPalette::WindowText, color);
        setPalette(colors);
    }

    QUrl link;
};

QLayout* supportLinks()
{
    // fromUserInput completes a web address that was entered without a scheme.
    return row({named<SupportLink>("lblEmail", gSettings.supportEmail, QUrl("mailto:" + gSettings.supportEmail)),
                stretch,
                named<SupportLink>("lblWeb", gSettings.supportWeb, QUrl::fromUserInput(gSettings.supportWeb))});
}

void logClubInWork()
{
    // QIRVerein must be set here. The four texts go into one arg() call, so a percent sign and
    // digit in a club's name are not taken for a placeholder.
    Log::debug(QString("QIRVerein<< name: %1, nummer: %2, register jahr: %3, type: %4 >>")
                   .arg(QIRVerein->Name, QIRVerein->Nummer, QString::number(QIRVerein->RegisterJahr),
                        QIRVerein->VereinType.Bezeichnung));
}

} // namespace

TfrmHauptDialog::TfrmHauptDialog() : TfrmBasicForm("frmHauptDialog", "Hauptmenue", nullptr)
{
    imgHinterground->setLayout(column({buildClubChoice(), {stretch}, buildMenu(), {stretch}, supportLinks()}));
    imgHinterground->layout()->setContentsMargins(16, 12, 16, 12);
    setLayout(column({{imgHinterground, 1}, stbHauptmenue}));
    layout()->setContentsMargins(0, 0, 0, 0);
    layout()->setSpacing(0);
    stbHauptmenue->setContentsMargins(8, 0, 8, 2);

    // A dialog by default; this flag makes it an ordinary top-level window. The geometry below is
    // what it falls back to when it is no longer maximized.
    setWindowFlags(Qt::Window);
    setGeometry(screen()->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

QLayout* TfrmHauptDialog::buildClubChoice()
{
    // activated is sent only for a choice by the user. aktualisieren refills the list and sets its
    // index, which would call this again with a signal for every index change.
    onAction(cmbVerein, &QComboBox::activated, [this] { runAndRefresh([this] { cmbVereinChange(); }); });
    QLabel* lblVerein = bold(label("Ve&rein und Buchungsjahr", "lblVerein"));
    lblVerein->setBuddy(cmbVerein);
    TQIRButton* btnupdate = button(
        "btnupdate", {}, [] { checkForUpdate(UpdateCheck::OnRequest); }, "update");
    btnupdate->setToolTip("Internet Update");
    btnupdate->setAccessibleName(btnupdate->toolTip());
    QLayout* choice = row({stretch, column({lblVerein, row({digits(cmbVerein, 52), btnupdate}), lblVereinsType})});
    if (gSettings.updateHost.isEmpty())
        btnupdate->hide();
    return choice;
}

QLayout* TfrmHauptDialog::buildMenu()
{
    using namespace ModulCode;
    // All these buttons share the one chain object, so a cost centre chosen in one run is still
    // known in the next.
    const auto chainFrom = [this](int code) { return [this, code] { chain.run(code); }; };
    // clang-format off
    TQIRButton* btnBuchhaltung =
        menuButton("btnBuchhaltung",   "     &Buchhaltung    ",    "journal",   chainFrom(mcBuchhaltung));
    QLayout* left = column({
        btnBuchhaltung,
        menuButton("btnAbrechnung",    "Betriebs&wirtschaft ",     "costs",     chainFrom(mcAbrechnung)),
        menuButton("btnInventar",      "&Inventar verwalten",      "inventory", chainFrom(mcInventar)),
        menuButton("btnSpend",         "&Spenden verwalten",       "donation",  chainFrom(mcSpenden)),
        menuButton("btnAuswertung",    "&Auswertung           ",   "report",    TfrmDrucken::DoIt),
        menuButton("btnElster",        "      &Elster            ", "send",     runElsterMenu)});
    QLayout* right = column({
        menuButton("btnStammdaten",    "Sta&mmdaten          ",    "club",      chainFrom(mcStammdaten)),
        menuButton("btnJahrverwalten", "&Vereine verwalten ",      "people",    [this] { btnJahrverwaltenClick(); }),
        menuButton("btnSicherung",     "&Daten verwalten   ",      "backup",    runDataMenu),
        menuButton("btnKontenplaene",  "   &Kontenpläne         ", "accounts",  TfrmKontenplanPDF::DoIt),
        menuButton("btnHilfe",         "Programm&hilfe       ",    "help",      showHelp),
        menuButton("btnBeenden",       "Bee&nden",                 "exit",      [this] { reject(); })});
    // clang-format on
    btnBuchhaltung->changeFace([](ButtonFace& face) { face.Color = clSkyBlue; });

    auto* bvlCenter = named<QFrame>("bvlCenter");
    bvlCenter->setFrameShape(QFrame::StyledPanel);
    bvlCenter->setLayout(programPlate(imglogo));
    bvlCenter->layout()->setContentsMargins(36, 12, 36, 12);
    setBackground(bvlCenter, palette().color(QPalette::AlternateBase));
    imglogo->setToolTip("Ein Doppelklick zeigt die Änderungen am Programm.");
    // The logo's events pass through eventFilter below, which picks out the double click.
    imglogo->installEventFilter(this);

    QLayout* menu = row({stretch, left, bvlCenter, right, stretch});
    left->setSpacing(MenuSpacing);
    right->setSpacing(MenuSpacing);
    menu->setSpacing(2 * MenuSpacing);
    return menu;
}

TQIRButton* TfrmHauptDialog::menuButton(const char* name, const QString& caption, const char* glyphName,
                                        std::function<void()> open)
{
    // Every menu action goes through runAndRefresh, because it may have changed, added or deleted
    // clubs.
    TQIRButton* made = button(name, caption, [this, open = std::move(open)] { runAndRefresh(open); });
    QFont large = made->font();
    large.setPointSizeF(large.pointSizeF() * 1.35);
    made->setFont(large);
    made->setGlyph(glyph(glyphName, MenuGlyphSize));
    made->changeFace([](ButtonFace& face) { face.Alignment = Qt::AlignLeft; });
    // Comes after font and glyph, since both affect the size hint. The larger value counts in each
    // direction: a hint of 180 x 52 gives 200 x 52.
    made->setMinimumSize(made->minimumSizeHint().expandedTo(MenuButtonSize));
    return made;
}

bool TfrmHauptDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only a double click on the logo is handled and consumed; everything else goes to the base
    // class.
    if (watched != imglogo || event->type() != QEvent::MouseButtonDblClick)
        return TfrmBasicForm::eventFilter(watched, event);
    runAction([] { openDocument(ProgramPaths::inProgramFolder("Änderungen.txt")); });
    return true;
}

void TfrmHauptDialog::bringToFront()
{
    // Clears just the minimized bit, so a maximized window comes back maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    // If another window is open in front of this one, it has to end up on top and take the input.
    if (QWidget* front = frontWindow()) {
        front->raise();
        front->activateWindow();
    }
}

void TfrmHauptDialog::FormShow()
{
    checkForUpdate(UpdateCheck::AtStart);
    gIsNeuInstallation = false;
    aktualisieren();
    // Not the list of clubs, where a stray cursor key would change the books.
    focus(findChild<QWidget*>("btnBuchhaltung"));
}

void TfrmHauptDialog::aktualisieren()
{
    std::vector<VereinDTO> clubs = VereinBO::getInstance().getVereinList();
    if (clubs.empty()) {
        Log::info("kein verein wird in qir vorta gefunden.");
        QIRVerein.reset();
        // Without any club the menu has nothing to work on, so creating one is compulsory:
        // cancelling closes the window. QIRVerein is already empty then, which lets FormCloseQuery
        // pass without a question.
        if (int created = 0; TfrmNeuerVerein::DoIt(created) != mrOk) {
            Log::info("qir vorta wird ohne verein beendet.");
            return done(mrCancel);
        }
        // Read again, so that the list holds the club just created and at(0) below finds an entry.
        clubs = VereinBO::getInstance().getVereinList();
    }
    Log::info(QString("%1 vereinen werden in qir vorta gefunden ").arg(clubs.size()));
    // Empty when the club named by the INI file was not found at the start, or when the last club
    // has been deleted.
    if (!QIRVerein) {
        Log::debug("QIRVerein ist nil, das erst verein in der list wird als QIRVerein definiert.");
        QIRVerein = clubs.at(0);
    }
    logClubInWork();

    cmbVerein->clear();
    for (const VereinDTO& club : clubs)
        cmbVerein->addItem(club.listText(), club.ID);
    // The only entry without an ID, which is how cmbVereinChange recognizes it.
    cmbVerein->addItem("Neuer Verein");
    cmbVerein->setCurrentIndex(cmbVerein->findData(QIRVerein->ID));
    lblVereinsType->setText(QIRVerein->VereinType.Bezeichnung);
    updateCaption();
    stbHauptmenue->showIdle();
    imgHinterground->update();
}

void TfrmHauptDialog::runAndRefresh(const std::function<void()>& action)
{
    runAction(action);
    // The action may have closed the window, as btnBeenden does. A refresh would then be pointless
    // and could even ask for a new club.
    if (isVisible())
        aktualisieren();
}

void TfrmHauptDialog::cmbVereinChange()
{
    const bool isNew = !cmbVerein->currentData().isValid();
    int chosen = cmbVerein->currentData().toInt();
    // For an existing club the dialog is skipped; for a new one it fills in the ID. After a cancel
    // nothing is switched, and the refresh in runAndRefresh sets the list back to the club in
    // work.
    if (!isNew || TfrmNeuerVerein::DoIt(chosen) == mrOk)
        switchTo(chosen, "Vereinsdaten werden geladen...", "Vereinsdaten wurden erfolgreich geladen");
}

void TfrmHauptDialog::btnJahrverwaltenClick()
{
    // OK alone is not enough, as the window can be confirmed without a club having been chosen.
    if (std::optional<VereinDTO> chosen; TfrmVereinsverwalten::DoIt(chosen) == mrOk && chosen)
        switchTo(chosen->ID, "Vereinsdaten wird geladen...", "Vereinsdaten wird erfolgreich geladen");
}

void TfrmHauptDialog::switchTo(int pVereinID, const QString& during, const QString& after)
{
    // Choosing the current club again does not reload it.
    if (isClubInWork(pVereinID))
        return;
    stbHauptmenue->setText(during);
    // If the switch does not succeed, the idle text replaces the loading message.
    if (switchClub(pVereinID, *stbHauptmenue->gauge))
        stbHauptmenue->setText(after);
    else
        stbHauptmenue->showIdle();
}

// Decides whether the window may close: false keeps it open. Without a club there is nothing to
// save, and it closes at once.
bool TfrmHauptDialog::FormCloseQuery()
{
    if (!QIRVerein)
        return true;
    const int answer = StyledMessageDialog("Das Programm wird beendet!\r\rWollen Sie eine Datensicherung  erstellen?",
                                           mtConfirmation, {mbYes, mbNo, mbCancel});
    if (answer == mrCancel)
        return false;
    // Yes opens the backup dialog in addition. The automatic backup below is written after Yes and
    // No alike, whatever became of the dialog.
    if (answer == mrYes)
        runAction(TfrmDatenSichern::DoIt);

    stbHauptmenue->setText("Das QIR Vereins-Vorta wird geschloß...");
    // runAction tells whether the save went through. follow passes its percentages to the gauge
    // and resets it afterwards, also after an error.
    const bool saved = runAction([this] {
        stbHauptmenue->gauge->follow(
            [](const auto& progress) { VereinBO::getInstance().saveToFile(QIRVerein->ID, progress); });
    });
    stbHauptmenue->showIdle();
    // The question appears only when the save failed, so a disk that cannot be written to does not
    // keep the user from leaving.
    return saved
           || askYesNo("Die automatische Sicherung konnte nicht erstellt werden.\r\r"
                       "Wollen Sie das Programm trotzdem beenden?",
                       mtWarning);
}
