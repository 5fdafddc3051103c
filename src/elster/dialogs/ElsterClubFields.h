// The club's data that every filing needs, as the master-data dialog and the VAT pre-return dialog show them: tax
// office, tax number, sender and adviser. They edit a copy, so the club in work changes only when it is stored, and a
// window that is cancelled can take back what it stored on the way.
#pragma once

#include "domain/DTO_Verein.h"
#include "forms/Widgets.h"

class ElsterClubFields : public QWidget {
public:
    ElsterClubFields();

    /// Fills the fields from the club in work.
    void anzeigen();
    void setEditable(bool editable);
    /// True when the club could file with these entries; otherwise the user has been told what is wrong.
    bool pruefen();
    /// Stores the entries with the club in work, together with what `more` changes.
    void speichern(const std::function<void(VereinDTO&)>& more = {});
    /// Puts back what the club held when the fields were filled, where they were stored since and no other window has
    /// changed them after.
    void takeBack();

private:
    /// The object names of a person's fields.
    struct PersonNames {
        const char *name, *firstName, *street, *houseNumber, *addition, *postcode, *town, *areaCode, *phone, *email;
    };

    /// A field that edits `value`, and holds as many characters as the column of that table.
    QLineEdit* field(const char* name, QString& value, const QString& table, const QString& column);
    /// The fields of a person whose names lie in that table.
    std::vector<LabelledItem> personFields(const PersonNames& names, const QString& table, QString& name,
                                           QString& firstName, AdresseDTO& address);
    QLayout* taxOfficeFields();
    void cmbBundesLandChange();
    void cmbFinanzamtChange();
    void btnSteuernummerClick();

    VereinDTO draft;
    /// The club in work when the fields were filled; the entries as they were shown at the last store; and the
    /// entries as the club had them when filled, with those that were stored from here since.
    VereinDTO opened, shown, mine;
    /// Each field with the text of `draft` that it edits.
    std::vector<std::pair<QLineEdit*, QString*>> fields;
    std::vector<ElsterLandDTO> states;
    std::vector<ElsterFinanzamtDTO> offices;

    QComboBox* cmbBundesLand = named<QComboBox>("cmbBundesLand");
    QComboBox* cmbFinanzamt = named<QComboBox>("cmbFinanzamt");
    QLineEdit* editLandesNr = named<QLineEdit>("editLandesNr");
    QLineEdit* editFinanzamtsNr = named<QLineEdit>("editFinanzamtsNr");
    QLineEdit* editDatum = named<QLineEdit>("editDatum");
    QLineEdit* editZeit = named<QLineEdit>("editZeit");
    QLineEdit* EditSteuerNr =
        field("EditSteuerNr", draft.Stammdaten.ElsterSteuerNummer, "STAMMDATEN", "ELSTERSTEUERNUMMER");
    TQIRButton* btnSteuernummer = button("btnSteuernummer", "Er&mitteln", [this] { btnSteuernummerClick(); });
};
