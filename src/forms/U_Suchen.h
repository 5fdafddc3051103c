// Asks what to search for in a list of numbered entries.
#pragma once

#include "forms/U_CustomDialog.h"

#include <QRadioButton>

struct SearchRequest {
    bool nachKontoNr = false;
    bool nachKontoBez = false;
    int kontoNr = 0;
    /// Matches the beginning of a name, in the same letter case.
    QString kontoBez;
};

class TfrmSuchen : public TfrmCustomDialog {
public:
    /// `aUeberschrift` is what is searched, such as "Konto".
    static int DoIt(const QString& aUeberschrift, SearchRequest& request);

private:
    explicit TfrmSuchen(const QString& aUeberschrift);

    QRadioButton* rbtKontoNr = named<QRadioButton>("rbtKontoNr", "Konto Nr.");
    QRadioButton* rbtKontoBez = named<QRadioButton>("rbtKontoBez", "Konto Bezeichnung");
    QLineEdit* editKontoNr = named<QLineEdit>("editKontoNr");
    QLineEdit* editKontoBez = named<QLineEdit>("editKontoBez");
};
