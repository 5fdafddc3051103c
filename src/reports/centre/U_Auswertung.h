// The report centre: the menu of all reports, the preview, printing and the export as PDF.
#pragma once

#include "forms/U_BasicForm.h"
#include "platform/print/Viewer.h"
#include "reports/centre/Catalogue.h"

class TfrmAuswertung : public TfrmBasicForm {
public:
    /// Shows a report and waits until the centre is closed.
    static int DoIt(int aKommvon, const TfrmCustomDruckForm& report);

    /// Shows a report beside the window in front, which stays usable and takes the centre with it when it closes.
    /// mrCancel when the report's parameter dialog was cancelled.
    static int DoIt(int aKommvon, const MakeReport& make);
    /// The same for an entry of the menu.
    static int DoIt(int aKommvon, const QString& aCaption, const QString& aParentCaption);

private:
    explicit TfrmAuswertung(int aKommvon);

    void FormShow() override;
    void ShowReportForm(const TfrmCustomDruckForm& report);
    void addMenu(QMenu& menu, const std::vector<CatalogueEntry>& entries);
    QWidget* buildToolbar();
    void setZoom(TQIRSpeedButton* pressed, const std::function<void()>& change);
    void ppvPreviewPageChange();
    void mskPreviewPageEntered();
    void B_PDFClick();

    QString documentName;
    print::Viewer* ppvPreview = named<print::Viewer>("ppvPreview");
    QLineEdit* mskPreviewPercentage = named<QLineEdit>("mskPreviewPercentage");
    QLineEdit* mskPreviewPage = named<QLineEdit>("mskPreviewPage");
    QLabel* stbDrucken = label({}, "stbDrucken");
    TQIRSpeedButton* ZoomFit;
    TQIRSpeedButton* Zoom100;
    TQIRSpeedButton* ZoomToWidth;
};
