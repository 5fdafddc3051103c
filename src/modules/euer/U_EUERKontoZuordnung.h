// Moves accounts between an EÜR line and the club's other accounts. Nothing is stored before OK.
#pragma once

#include "forms/U_CustomDialog.h"

#include <QListWidget>

class TfrmEUERKontoZuordnung : public TfrmCustomDialog {
public:
    static int DoIt(const QString& pKennzahl);

private:
    explicit TfrmEUERKontoZuordnung(EUERKontoDTO line);

    void fillZuordnung();
    TQIRSpeedButton* moveButton(const char* name, const QString& caption, QListWidget* from, QListWidget* to);
    void btnOKClick() override;

    const EUERKontoDTO iEUERKonto;
    QListWidget* listAndereKonten = named<QListWidget>("listAndereKonten");
    QListWidget* listZugeordnetKonten = named<QListWidget>("listZugeordnetKonten");
};

/// Kennzahl and name of a line, as the head of its dialogs.
QHBoxLayout* euerLineHeader(const EUERKontoDTO& line);
