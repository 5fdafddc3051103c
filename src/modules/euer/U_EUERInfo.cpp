/*
 * Shows the notice and lets the user choose which spheres the EÜR counts. The switches start from
 * the master data of the club in work, and OK compares the choice with them. An unchanged choice
 * just closes the window; a changed one is confirmed, stored and followed by a reset of the EÜR.
 * Master data in memory and in the database have to stay alike on every way out of btnOKClick.
 */
#include "modules/euer/U_EUERInfo.h"

#include "base/controls/MessageDialog.h"
#include "rules/BO_EUER.h"
#include "rules/BO_Verein.h"

#include <QScopeGuard>

namespace {

constexpr int NoticeWidth = 720;

/// As rich text, one paragraph each.
const QStringList Notice{
    "<b>Sehr geehrter Anwender, wir bitten um Ihre Mitarbeit.</b>",
    "In der neuen Version 2013 erhalten Sie erstmalig die neue Einnahmenüberschußrechnung 2013 (EÜR)",
    "Die Programmierung und die Herstellung dieser Auswertung war sehr aufwändig und wir bitten Sie, alle Berechnungen "
    "und Eintragungen zu überprüfen und das neue Programm und Ihre Kontierungen auf Richtigkeit zu testen.",
    "Bitte teilen Sie uns alle Probleme, die Sie mit dieser neuen Auswertung haben, zeitnah mit. Nur so können wir Ihnen "
    "dann eine möglichst fehlerfreie EÜR Erstellung ermöglichen und zur Übertragung ans Finanzamt freigeben.",
    "In der neuen Version kann die Berechnung noch nicht an die Finanzverwaltung versendet werden.Diesen Zugang haben wir "
    "zur Zeit noch gesperrt.<br>Alle anderen Funktionen und Berechnungen sind für Sie zum Testen freigeschaltet.",
    "Damit die Buchungen und somit auch die Eintragungen im Programm EÜR 2013 an die richtige Stelle gelangen, ist es "
    "wichtig, dass Sie die KontierungsÄnderungen, die wir Ihnen am Jahresanfang 2013 mitgeteilt haben, von Ihnen auch "
    "umgesetzt wurden.",
    "<b>Richtige Kontierungen beachten</b><br>"
    "Sollten Sie Falscheintragungen in der EÜR 2013 feststellen, bitten wir Sie, prüfen und ändern Sie zuerst Ihre "
    "Kontierungen.",
    "<b>Anwendung, Prüfungs- und Änderungsmöglichkeiten in der EÜR</b><br>"
    "Rufen Sie die EÜR im Menü Elster mit dem Aufruf&nbsp; \"EÜR - Einnahmenüberschußrechnung\" auf.<br>"
    "In der vorliegenden EÜR sind <b><u>alle gebuchten Umsätze des Kalenderjahres</u></b> mitgerechnet.<br>"
    "In der oberen Spalte können von Ihnen die Seiten EÜR – Seite 801, 802,-803, und das EÜR Anlageverzeichnis aufgerufen "
    "und ausgedruckt werden.<br>"
    "Auf der rechten Seite, neben der Beitragspalte, befinden sich kleine <b>Taschenrechner.</b>",
    "<b>Welche Vereinsbereiche I – V – Z –W sind in der EÜR mitgerechnet</b><br>"
    "Nach dem Klick auf diese Taschenrechner, öffnet sich ein Fenster. In diesem Fenster sind die Kontierungsnummern "
    "sichtbar, die dieser Zeile in der EÜR zugeordnet sind.<br>"
    "Nach einem Klick, unten in der Mitte auf <b>“Ändern“</b>, werden die Bereiche&nbsp; “Zuordnung der Vereinsbereiche "
    "I – V – Z –W“ zur Änderung freigegeben. Ist in einem der Vereinsbereiche I – V – Z –W der Haken gesetzt, wird in der "
    "geöffneten EÜR dieser Bereich mitgerechnet. Ist kein Haken gesetzt, fehlt der entsprechende Vereinsbereich in der "
    "geöffneten EÜR.",
    "<b>Hier können Sie selber entscheiden, für welche Vereinsbereiche I – V – Z –W, eine EÜR erstellt wird.</b>",
    "<b>Klicken Sie bitte auf Zuordnung ändern</b><br>"
    "Im neuen Fenster stehen rechts alle Konten des Kontenplanes und links alle Konten, die dieser Zeile zugeordnet "
    "sind<br>"
    "Hier können Sie <b><u>mit Klick auf den Pfeil in der Mitte</u></b> der EÜR, weitere Konten hinzufügen oder Konten "
    "herausnehmen."};

} // namespace

TfrmEUERInfo::TfrmEUERInfo()
    : TfrmCustomDialog("frmEUERInfo",
                       {.caption = "EÜR Info",
                        .title = "EÜR Info",
                        .explanation = "Wählen Sie unten die Vereinsbereiche, die in der EÜR mitgerechnet werden.\r\r"
                                       "Eine andere Auswahl setzt die EÜR zurück: Eingetragene Beträge und eigene "
                                       "Zuordnungen von Konten gehen verloren."})
{
    QLabel* notice = paragraph("<p>" + Notice.join("</p><p>") + "</p>", "lblNotice");
    notice->setTextFormat(Qt::RichText);
    // The height a wrapped text needs depends on its width, so it is asked for at exactly the
    // minimum width. The text format is set before, because the tags would otherwise be able to
    // count as text.
    notice->setMinimumSize(NoticeWidth, notice->heightForWidth(NoticeWidth));
    addContent({notice, 1});
    // Without a configured address the line is left out, as it would end in the middle of the
    // sentence.
    if (!gSettings.supportEmail.isEmpty())
        addContent(label("Sollten Sie Fragen haben, erreichen Sie uns unter " + gSettings.supportEmail, "lblSupport"));
    addContent(group("grbBereiche", "Vereinsbereiche in der EÜR", sphereSwitches()));
    btnAbbrechen->hide();
    btnOK->setFocus();
}

QLayout* TfrmEUERInfo::sphereSwitches()
{
    // The captions stand in the order of Sphere::index(), which also picks the place in switches.
    // Changing the order here would put a caption on the switch of another sphere.
    constexpr PerSphere<const char*> Captions{"Iideeller Vereinsbereich", "Vermögensverwaltung", "Zweckbetrieb",
                                              "wirtschaftlicher Geschäftsbetrieb"};
    QHBoxLayout* boxes = row({});
    for (const Sphere& sphere : Spheres) {
        auto* box = named<QCheckBox>(QByteArray("chb") + sphere.letter + "Bereich", Captions[sphere.index()]);
        // Only a stored 1 counts as chosen, the same test that the EÜR window uses for its notice
        // about missing spheres.
        box->setChecked(QIRVerein->Stammdaten.*sphere.inEuer == 1);
        boxes->addWidget(switches[sphere.index()] = box);
    }
    return boxes;
}

void TfrmEUERInfo::btnOKClick()
{
    // A full copy, used both to find out whether anything changed and to go back after No or a
    // failure.
    const StammdatenDTO before = QIRVerein->Stammdaten;
    // The choice is written into the club in memory at once, before the question. Every exit that
    // does not store it must therefore put the copy back.
    for (const Sphere& sphere : Spheres)
        QIRVerein->Stammdaten.*sphere.inEuer = switches[sphere.index()]->isChecked();
    if (QIRVerein->Stammdaten != before) {
        // The reset clears what the treasurer entered, so No leaves the notice open and the books as they were.
        if (!askYesNo(EuerBO::getInstance().zuruecksetzenQuestion(
                "Wollen Sie die Vereinsbereiche der EÜR ändern?\r\rDie EÜR wird dabei zurückgesetzt: Jede Zeile "
                "erhält die gewählten Bereiche."))) {
            // Only the master data go back. The switches keep the new choice, and since done() is
            // not called the user can correct it or press OK again.
            QIRVerein->Stammdaten = before;
            return;
        }
        // If storing throws, this puts the old master data back on the way out. It is declared
        // before the transaction and so runs after the transaction has been destroyed.
        QScopeGuard takeBack([&] { QIRVerein->Stammdaten = before; });
        // Begun only after the question is answered, so that no transaction stays open while the
        // user thinks. It covers both steps: new spheres without the reset would leave the lines
        // with the old ones.
        sql::Transaction transaction(database());
        // The club is stored before the reset, because the reset gives each line the spheres of
        // the master data.
        VereinBO::getInstance().updateVerein(*QIRVerein);
        EuerBO::getInstance().zuruecksetzen();
        transaction.commit();
        // Comes after the commit, so that a commit that throws still restores the memory.
        takeBack.dismiss();
    }
    done(mrOk);
}
