/*
 * Builds a window without any input: the application is a fixed text, so build needs nothing but
 * the test marker. Preview, test and send run through the base class, which calls build when it
 * needs the document. Printing opens a report instead, and OK builds once under the test marker to
 * decide whether the window may close.
 */
#include "elster/dialogs/U_ElsterDauerfristverlaengerung.h"

#include "elster/XDBA_Dauerfristverlaengerung.h"
#include "elster/bindings/XDB_Elster.h"
#include "forms/Navigator.h"

namespace {

// Changes only the size in a copy of the label's present font, so a weight set before is kept. A
// 10 point font becomes 13 points with factor 1.3. The font must be sized in points, since
// pointSizeF gives -1 for one sized in pixels.
QLabel* scaled(QLabel* text, double factor)
{
    QFont font = text->font();
    font.setPointSizeF(font.pointSizeF() * factor);
    text->setFont(font);
    return text;
}

} // namespace

TfrmElsterDauerfristverlaengerung::TfrmElsterDauerfristverlaengerung()
    : TfrmElsterFiling(
        "frmElsterDauerfristverlaengerung",
        {.title = "Dauerfristverlängerung",
         .explanation =
             "Das Finanzamt kann dem Unternehmer auf Antrag die Fristen für die Abgabe der Voranmeldungen und für "
             "die Entrichtung einer  Vorauszahlungen (§ 18 Abs. 1, 2 und 2a des Gesetzes) um einen Monat  "
             "verlängern.\r\r Das Finanzamt hat den Antrag abzulehnen oder eine bereits gewährte "
             "Fristverlängerung zu widerrufen,wenn der Steueranspruch gefährdet erscheint."},
        {.pdfName = "Dauerfristverlaengerung",
         .keepQuestion = "Wollen Sie die Elster Dauerfristverläungerung speichern?"})
{
    QVBoxLayout* application = column(
        {scaled(bold(label("Antrag auf Dauerfristverlängerung")), 1.3),
         scaled(
             paragraph(
                 "(Dieser Antrag muss nicht gestellt werden, wenn eine Dauerfristverlängerung bereits gewährt wurde. )"),
             0.9),
         paragraph(
             "Ich beantrage, die Fristen für die Abgabe der Umsatzsteuer-Voranmeldungen und für die Entrichtung der "
             "Umsatzsteuer-Voranmeldungen um einen Monat zu verlängern"),
         stretch});
    application->setSpacing(fontMetrics().height());
    addContent({group("Panel1", {}, application), 1});
    addButtons({btnSeitenansicht, BtnTest, btnSend, btnDrucken});
}

QByteArray TfrmElsterDauerfristverlaengerung::build(const QString& pTestmerker)
{
    // An empty result means that no document came about. The base then shows its failure text
    // without a reason of its own, and btnOKClick keeps the window open.
    return DauerfristverlaengerungXDBA::newDauerfristverlaengerung(pTestmerker);
}

void TfrmElsterDauerfristverlaengerung::btnDruckenClick()
{
    // Bypasses the base's run, so printing asks for neither master data nor a certificate.
    navigator.showReport(ModulCode::mcDauerfristverlaengerung, "Dauerfristverlängerung", {});
}

void TfrmElsterDauerfristverlaengerung::btnOKClick()
{
    // Only whether a document came back matters here; its content is dropped. On failure the
    // window stays open, so the user can try again or cancel.
    if (build(Testmerker::Test).isEmpty())
        showMessage("Der Antrag konnte nicht gespeichert werden.", mtError);
    else
        done(mrOk);
}
