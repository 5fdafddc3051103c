// Makes earlier years, from an older installation or from a backup file, club years of their own.
#pragma once

#include "app/StatusLine.h"
#include "forms/U_CustomDialog.h"

#include <QListWidget>

class TfrmDatenImportieren : public TfrmCustomDialog {
public:
    static int DoIt() { return TfrmDatenImportieren().ShowModal(); }

private:
    TfrmDatenImportieren();

    void FormShow() override;
    void btnOKClick() override;
    void btnSuchenClick();
    void btnSicherungClick();

    /// Lists the years from `firstYear` on of which the installation has a backup of the club in work.
    void listYears(const QString& programFolder, int firstYear);
    void importFile(const QString& year, const QString& file);

    QString oldProgramFolder;

    QListWidget* lbxJahre = named<QListWidget>("lbxJahre");
    StatusLine* stbBottom = named<StatusLine>("stbBottom", "gagDatenimportieren", "QIR Vereins-Vorta auswählen");
};
