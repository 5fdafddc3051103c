// The index of the PDF documents that come with the program.
#pragma once

#include "forms/U_CustomDialog.h"

class TfrmKontenplanPDF : public TfrmCustomDialog {
public:
    static int DoIt() { return TfrmKontenplanPDF().ShowModal(); }

private:
    TfrmKontenplanPDF();
};
