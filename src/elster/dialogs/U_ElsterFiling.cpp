/*
 * Carries a preview, a test or a send from the button to the kept PDF. run goes through the checks
 * in a fixed order, each of which can end the action, and then hands over to process, which builds
 * the document if needed and calls ElsterBO. Windows take part through transmissionRefusal,
 * prepareFiling and build, and through the texts in Filing. The certificate window leaves path and
 * PIN in QIRVerein, where process picks them up, so it has to come first.
 */
#include "elster/dialogs/U_ElsterFiling.h"

#include "base/controls/SavedDocument.h"
#include "elster/BO_Elster.h"
#include "elster/bindings/XDB_Elster.h"
#include "elster/dialogs/U_ElsterStammdaten.h"
#include "elster/dialogs/U_ZertifikatPasswort.h"
#include "platform/Files.h"
#include "platform/widgets/FileDialogs.h"

#include <QApplication>
#include <QDateTime>
#include <QScopeGuard>

namespace {

/// Whether the action goes on. Incomplete master data end a test or a send; a preview, which sends nothing, goes on
/// with what is there unless the user completes them first. Completing them ends the action either way: the user
/// starts it again with the new data.
bool goesOnWithMasterData(bool isPreview)
{
    const QString fault = ElsterBO::getInstance().checkStammdaten();
    if (fault.isEmpty())
        return true;
    if (askYesNo(fault + "\r\rWollen Sie die Angaben jetzt in \"Einstellungen in Elster\" ergänzen?")) {
        TfrmElsterStammdaten::DoIt();
        return false;
    }
    return isPreview;
}

bool hasManufacturerID()
{
    // Blanks alone count as missing.
    const bool isSet = !gSettings.herstellerID.trimmed().isEmpty();
    if (!isSet) {
        showMessage("Zum Senden fehlt die Hersteller-ID der Finanzverwaltung.\rSie wird in der Datei Vorta2011.INI im "
                    "Abschnitt [Installation] als HerstellerID eingetragen und gilt ab dem nächsten Start.",
                    mtError);
    }
    return isSet;
}

} // namespace

// In the initialiser the name in the brackets is the parameter and the one before them the member.
// In the body the name would mean the parameter, which has been moved from by then.
TfrmElsterFiling::TfrmElsterFiling(const char* name, const Texts& texts, Filing filing)
    : TfrmCustomDialog(name, texts), filing(std::move(filing))
{
    // The panel is a child of the window but in no layout, so showWaitingPanel can place it freely
    // above the content.
    panWarten->setParent(this);
    panWarten->setFrameStyle(QFrame::Box);
    panWarten->setMargin(2 * fontMetrics().height());
    setBold(panWarten);
    setBackground(panWarten, clWindow);
    panWarten->hide();
}

void TfrmElsterFiling::run(Action action)
{
    if (!finishEntry())
        return;
    // Asked before prepareFiling, so a refused test or send stores nothing. A preview goes on
    // despite a refusal.
    if (const QString refusal = transmissionRefusal(); action != Action::Preview && !refusal.isEmpty())
        return showMessage(refusal);
    if (!prepareFiling())
        return;
    // Without a value the document has not been built yet and process builds it; an empty value is
    // a build that failed. Testing has to tell the two apart, or process would build a second
    // time.
    std::optional<QByteArray> document;
    if (action == Action::Test && filing.buildsTestFirst)
        document = build(Testmerker::Test);
    // The order counts: the manufacturer ID is looked at only for a send, and only once the master
    // data let the action go on. A test does without it.
    if (!goesOnWithMasterData(action == Action::Preview) || (action == Action::Send && !hasManufacturerID()))
        return;
    if (action != Action::Preview && TfrmZertifkatPasswort::DoIt() != mrOk)
        return;

    // The optional is set for any failure, even with an empty text inside. A test that fails with
    // reason X shows the failure text, a blank line and X; an empty reason leaves the failure text
    // alone. A success leads to the notice and the question in one message.
    if (const std::optional<QString> failure = process(action, document))
        showMessage(failureText(action) + (failure->isEmpty() ? QString() : "\r\r" + *failure), mtError);
    else if (askYesNo(successNotice(action) + filing.keepQuestion))
        keepPdf();
}

std::optional<QString> TfrmElsterFiling::process(Action action, std::optional<QByteArray> document)
{
    showWaitingPanel();
    // Hides the panel on every way out, the early return for an empty document included.
    const QScopeGuard hidePanel([this] { panWarten->hide(); });
    // Only a test carries the test marker; a preview is built with the real one, like a send.
    if (!document)
        document = build(action == Action::Test ? Testmerker::Test : Testmerker::Real);
    // A document that could not be built has said why already.
    if (document->isEmpty())
        return QString();

    const ElsterBO& elster = ElsterBO::getInstance();
    const StammdatenDTO& stored = QIRVerein->Stammdaten;
    // Both transmitting calls take the same arguments, so a pointer to the member function picks
    // one. For a preview it points to sendAuth but is not called, because the next statement
    // chooses print.
    const auto transmit = action == Action::Test ? &ElsterBO::testAuth : &ElsterBO::sendAuth;
    const EricOutcome outcome = action == Action::Preview ? elster.print(*document)
                                                          : (elster.*transmit)(*document, stored.ElsterZertifikatPfad,
                                                                               stored.ElsterZertifikatPasswort);
    if (outcome == EricOk)
        return std::nullopt;
    return outcome.reason;
}

// User input stays queued while the panel is painted, so a click cannot start a second action in
// between.
void TfrmElsterFiling::showWaitingPanel()
{
    // The size has to be settled before the move, which subtracts half of it. With the centre of
    // panRight at (500, 300), a panel of 200 by 80 has its own centre at (99, 39) and goes to
    // (401, 261).
    panWarten->adjustSize();
    panWarten->move(panRight->geometry().center() - panWarten->rect().center());
    panWarten->show();
    panWarten->raise();
    // The library blocks the event loop, so the panel has to be on the screen before.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString TfrmElsterFiling::failureText(Action action)
{
    // There is no default on purpose of the check: with each action listed, a compiler can warn
    // when a new one is left out. Send leaves the switch for the return below.
    switch (action) {
    case Action::Preview: return "Während Elster Drucken ist einen Fehler aufgetritten!";
    case Action::Test: return "Während Elster Testen ist einen Fehler aufgetritten!";
    case Action::Send: break;
    }
    return "Während Elster Senden ist einen Fehler aufgetritten!";
}

QString TfrmElsterFiling::successNotice(Action action) const
{
    switch (action) {
    case Action::Preview: return {};
    // The tax office does not take a test as a filing; a treasurer who read it as sent would miss the deadline.
    case Action::Test:
        return "Der Test war erfolgreich. Es war nur ein Test: das Finanzamt nimmt ihn nicht an, eingereicht ist "
               "nichts.\r\r";
    // A window that gives no sentNotice shows just its keepQuestion after a send.
    case Action::Send: break;
    }
    return filing.sentNotice;
}

void TfrmElsterFiling::keepPdf() const
{
    // For the year 2011 this gives a name such as Sondervorauszahlung_2011_20110405_0930; the time
    // keeps proposals from different minutes apart.
    const QString proposal = QString("%1_%2_%3")
                                 .arg(filing.pdfName, QString::number(QIRVerein->RegisterJahr),
                                      QDateTime::currentDateTime().toString("yyyyMMdd_hhmm"));
    const QString target =
        chooseFileToSave("PDF speichern", "PDF Datei (*.pdf)", QDir::home().filePath(proposal), ".pdf");
    if (target.isEmpty())
        return;
    // A no ends the saving altogether; the file dialog is not opened again.
    if (QFile::exists(target)
        && !askYesNo("Die Datei \"" + target + "\" existiert bereits.\rWollen Sie die Datei überschreiben?"))
        return;
    // Copies the file at ElsterBO::printFile(), which is why run comes here only after process has
    // succeeded.
    replaceFile(target, readFile(ElsterBO::printFile()));
    openSavedDocument(target);
}
