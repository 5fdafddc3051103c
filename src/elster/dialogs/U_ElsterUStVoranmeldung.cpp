/*
 * Lets the user choose a month or quarter and files the VAT pre-return for it. ZeitArt and the
 * index of listZeit together give the period, which build and print both take from period(). The
 * club's data are stored before a document is built or printed, since they are not passed along.
 * Preview, test and send arrive through the base class, which asks transmissionRefusal and
 * prepareFiling before build.
 */
#include "elster/dialogs/U_ElsterUStVoranmeldung.h"

#include "elster/XDBA_USTVoranmeldung.h"
#include "elster/dialogs/ElsterTexts.h"
#include "forms/Navigator.h"

TfrmElsterUStVoranmeldung::TfrmElsterUStVoranmeldung(ZeitType aZeitArt, int aZeitNr, bool aBerichtigt)
    : TfrmElsterFiling("frmElsterUStVoranmeldung",
                       {ElsterTexts::SettingsCaption, ElsterTexts::VatReturnTitle, ElsterTexts::VatReturn},
                       {.pdfName = "UmsatzsteuerVoranmeldung",
                        .keepQuestion = "Wollen Sie die Elster Umsatzsteuervoranmeldung speichern?",
                        .sentNotice = "Umsatzsteuervoranmeldung wurde erfolgreich gesendet. \r\r",
                        .buildsTestFirst = true})
{
    addContent(clubFields);
    addContent(group("grbZeitraum", "Voranmeldungszeitraum",
                     row({rbtMonatlich, rbtQuatal, digits(listZeit, 18), stretch, chkBerichtigt})));
    addContent(stretch);
    // This window has names and captions of its own. As Senden takes the letter d here, Drucken
    // moves to r; the preview keeps e from the base.
    BtnTest->setObjectName("btnTest");
    BtnTest->setText("&Test");
    btnSend->setObjectName("btnSenden");
    btnSend->setText("Sen&den");
    btnDrucken->setText("D&rucken");
    addButtons({BtnTest, btnSeitenansicht, btnSend, btnDrucken});

    // The yearly return, to which only the report centre leads, has no button of its own.
    for (const auto& [choice, type] : {std::pair(rbtMonatlich, ZeitType::Month), {rbtQuatal, ZeitType::Quarter}}) {
        // Checked before the signal is connected, so the list is not filled from here. The call
        // after the loop fills it once, for the year too, where neither choice is checked.
        choice->setChecked(type == aZeitArt);
        // Changing the choice raises toggled twice, once for the button going off and once for the
        // one going on. Only the latter counts. The type is copied, as the loop variable is gone
        // when the signal comes.
        connect(choice, &QRadioButton::toggled, this, [this, chosen = type](bool on) {
            if (on)
                setZeitArt(chosen);
        });
    }
    setZeitArt(aZeitArt);
    // Has to follow setZeitArt, which empties the list. Periods count from 1 and entries from 0:
    // March arrives as 3 and selects index 2. The year has a single entry, so its number is not
    // used.
    if (aZeitArt != ZeitType::Year)
        listZeit->setCurrentIndex(aZeitNr - 1);
    chkBerichtigt->setChecked(aBerichtigt);
}

void TfrmElsterUStVoranmeldung::FormShow()
{
    TfrmElsterFiling::FormShow();
    clubFields->anzeigen();
}

void TfrmElsterUStVoranmeldung::setZeitArt(ZeitType type)
{
    // Refilling the list puts the selection back to the first entry, so a change from March to
    // quarters starts at the first quarter.
    ZeitArt = type;
    listZeit->clear();
    listZeit->addItems(type == ZeitType::Year ? QStringList{"ganzes Jahr"} : periodNames(type));
}

Zeitraum TfrmElsterUStVoranmeldung::period() const
{
    // Turns the index back into a number from 1: the second quarter has index 1 and gives 2.
    return ComputeZeitraum(QIRVerein->RegisterJahr, ZeitArt, listZeit->currentIndex() + 1);
}

QString TfrmElsterUStVoranmeldung::transmissionRefusal() const
{
    // Pre-returns are made for a month or a quarter; the year is declared in the annual VAT return.
    if (ZeitArt != ZeitType::Year)
        return {};
    return "Für das ganze Jahr gibt es keine Umsatzsteuervoranmeldung, die getestet oder gesendet werden kann.\r\r"
           "Den Jahreszeitraum können Sie in der Seitenansicht ansehen und drucken. Senden Sie die Voranmeldungen der "
           "Monate oder Quartale.";
}

bool TfrmElsterUStVoranmeldung::prepareFiling()
{
    checkEntries();
    if (!clubFields->pruefen())
        return false;
    // Has to be done before build, which passes on only the period, the correction mark and the
    // test marker.
    clubFields->speichern();
    return true;
}

QByteArray TfrmElsterUStVoranmeldung::build(const QString& pTestmerker)
{
    return USTVoranmeldungXDBA::newUStVoranmeldung(period(), chkBerichtigt->isChecked(), pTestmerker);
}

void TfrmElsterUStVoranmeldung::btnDruckenClick()
{
    // Printing does not go through run, so it finishes the pending entry itself. Unlike
    // prepareFiling it does not ask clubFields->pruefen(), so that check cannot hold up a
    // printout.
    if (!finishEntry())
        return;
    checkEntries();
    clubFields->speichern();
    navigator.showVatReturn(period(), chkBerichtigt->isChecked());
}

void TfrmElsterUStVoranmeldung::btnOKClick()
{
    if (!finishEntry())
        return;
    checkEntries();
    clubFields->speichern();
    done(mrOk);
}

void TfrmElsterUStVoranmeldung::done(int result)
{
    // Preview, test, send and print store the entries on the way; cancelling the window takes them back.
    if (result != mrOk)
        runAction([this] { clubFields->takeBack(); });
    // Comes last because it closes the window; the entries have to be taken back before that.
    TfrmElsterFiling::done(result);
}
