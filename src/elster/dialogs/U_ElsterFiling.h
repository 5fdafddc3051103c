// The base of the windows that file with ELSTER. It has the one flow of preview, test and send: checks, certificate,
// document, the library's call behind a waiting panel, and the offer to keep the PDF.
#pragma once

#include "forms/U_CustomDialog.h"

class TfrmElsterFiling : public TfrmCustomDialog {
protected:
    struct Filing {
        /// The start of the proposed file name.
        QString pdfName;
        /// "Wollen Sie ... speichern?", and what stands before it after a sending. After a test the same notice
        /// stands before it in every window.
        QString keepQuestion;
        QString sentNotice;
        /// A test leaves its document in the data folder even when the user gives no certificate.
        bool buildsTestFirst = false;
    };

    /// The window adds the four buttons to its bar, in its own order.
    TfrmElsterFiling(const char* name, const Texts& texts, Filing filing);

    /// Why the document cannot be transmitted, or an empty text. It can still be previewed and printed.
    virtual QString transmissionRefusal() const { return {}; }
    /// Runs first in preview, test and send; false ends the action.
    virtual bool prepareFiling() { return true; }
    /// The finished document; empty when the library refused it.
    virtual QByteArray build(const QString& pTestmerker) = 0;
    virtual void btnDruckenClick() = 0;

    // Each button has a letter of its own: two that share one are only stepped through by Alt, none is pressed.
    TQIRButton* btnSeitenansicht = button(
        "btnSeitenansicht", "S&eitenansicht", [this] { run(Action::Preview); }, "search");
    TQIRButton* BtnTest = button("BtnTest", "Senden &testen", [this] { run(Action::Test); });
    TQIRButton* btnSend = button(
        "btnSend", "&Senden", [this] { run(Action::Send); }, "send");
    TQIRButton* btnDrucken = button(
        "btnDrucken", "&Drucken", [this] { btnDruckenClick(); }, "print");

private:
    enum class Action { Preview, Test, Send };

    void run(Action action);
    /// Nothing when the library took the document; else why it did not, empty where that was said already.
    std::optional<QString> process(Action action, std::optional<QByteArray> document);
    void showWaitingPanel();
    static QString failureText(Action action);
    QString successNotice(Action action) const;
    void keepPdf() const;

    const Filing filing;
    QLabel* panWarten = label("Bitte warten Sie ......", "panWarten");
};
