#include "app/Startup.h"

#include "app/accounts/U_Kontenauswaehlen.h"
#include "app/data/U_DatenExportieren.h"
#include "app/data/U_DatenSichern.h"
#include "base/controls/MessageDialog.h"
#include "elster/BO_Elster.h"
#include "forms/Navigator.h"
#include "modules/euer/U_EUERInfo.h"
#include "platform/GermanFormat.h"
#include "platform/SecretStore.h"
#include "reports/centre/U_Auswertung.h"
#include "reports/centre/U_Drucken.h"
#include "reports/vat/UD_USteuerVoranmeldung.h"
#include "rules/BO_Verein.h"
#include "rules/backup/Restore.h"

void connectLayers()
{
    navigator.showBackupDialog = TfrmDatenSichern::DoIt;
    navigator.showJournalExport = TfrmDatenExportieren::DoIt;
    navigator.showReportChooser = TfrmDrucken::DoIt;
    navigator.showReport = [](int kommvon, const QString& caption, const QString& parentCaption) {
        TfrmAuswertung::DoIt(kommvon, caption, parentCaption);
    };
    navigator.showVatReturn = [](const Zeitraum& period, bool pBerichtigt) {
        TfrmAuswertung::DoIt(ModulCode::mcUStVoranmeldung, TfdUSteuerVoranmeldung(pBerichtigt, period));
    };
    navigator.showEuerNotice = TfrmEUERInfo::DOIT;
    navigator.chooseAccount = TfrmKontenauswaehlen::DoIt;
    setYearOfShortDates(yearInWork);
    // The PIN reaches the secret store once its transaction is committed, still within the window where it was typed:
    // the master data, the ELSTER master data or the certificate dialog of a filing, which is told there.
    SecretStore::setNotice([](const QString& text) { showMessage(text); });
    VereinBO::getInstance().findTaxOffice = [](const QString& pLandNummer, const QString& pFinanzamtNummer) {
        return ElsterBO::getInstance().getFinanzamt(pLandNummer, pFinanzamtNummer).Name;
    };
}

void openBooks()
{
    DBXDAOFacotry = std::make_unique<TDBXDAOFacotry>();
    // Until now a change to one of these addresses changed the other: the treasurer checks both.
    if (const QStringList notices = giveEachPartyItsAddress(); !notices.isEmpty())
        showMessage("Beim Start wurden Anschriften getrennt, die sich eine Zeile teilten:\r\r" + notices.join("\r\r")
                        + "\r\rBis jetzt änderte die Änderung der einen auch die andere: Bitte prüfen Sie beide.",
                    mtWarning);
    const ClubKey& last = DBXDAOFacotry->lastClub;
    QIRVerein = VereinBO::getInstance().getVerein(last.nummer, last.vereinTypeID, last.jahr);
}
