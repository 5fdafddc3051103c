// The boxes in which the VAT forms name the tax office and the club in work.
#pragma once

#include "domain/ClubInWork.h"
#include "reports/TaxFormPage.h"

/// As on the notice, not in its ELSTER form.
inline FormField taxNumberBox()
{
    return {"Steuernummer", QIRVerein->Stammdaten.SteuerNummer};
}

/// `contact` are the lines that stand between the club's name and its address.
inline std::vector<FormField> addressBoxes(const QStringList& contact, QChar phoneSeparator)
{
    const auto lines = [](const AdresseDTO& a) {
        return QStringList{a.STRASSE + ' ' + a.HAUSENUMMER + ' ' + a.HAUSENUMMER_ZUSATZ, a.PLZ + ' ' + a.ORT};
    };
    const FinanzamtDTO& office = QIRVerein->Finanzamt;
    const AdresseDTO& chair = QIRVerein->Vorsetzende.Adresse;
    const QStringList club = QStringList{QIRVerein->Name} + contact + lines(chair)
                             << chair.TELEFON_VORWAHL + phoneSeparator + chair.TELEFON_NUMMER << chair.EMAIL;
    return {{"Finanzamt", (QStringList{office.Bezeichnung} + lines(office.Adresse)).join('\n')},
            {"Unternehmer – Anschrift – Telefon – E-Mail-Adresse", club.join('\n')}};
}
