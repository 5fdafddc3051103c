// The about box, which also says whether the program is up to date.
#pragma once

#include "forms/U_CustomDialog.h"

/// The logo above the program's name, purpose, year and version, as the about box and the main window show them.
QLayout* programPlate(QLabel* imglogo);

class TfrmInfo : public TfrmCustomDialog {
public:
    static int DoIt(bool pIsNeu) { return TfrmInfo(pIsNeu).ShowModal(); }

private:
    explicit TfrmInfo(bool iIsNeu);
};
