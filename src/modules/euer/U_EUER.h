// The income-surplus statement of the club in work: its three pages and the asset register. Lines are changed here,
// and the EÜR is printed, previewed and tested; it is never sent.
#pragma once

#include "elster/dialogs/U_ElsterFiling.h"
#include "rules/EuerForm.h"

#include <QScrollArea>
#include <QTabBar>

#include <deque>

class TfrmEUER : public TfrmElsterFiling {
public:
    static int DoIt();

private:
    /// The controls of one amount. Only a field kept by hand has all three buttons.
    struct Field {
        QString kennzahl;
        TQIREdit* edit;
        TQIRButton* btnAendern = nullptr;
        TQIRButton* btnSpeichern = nullptr;
        TQIRButton* btnVerwerfen = nullptr;

        bool isEditing() const { return !edit->isReadOnly(); }
    };

    TfrmEUER();

    QLayout* formPage(const QString& page);
    QLayout* buttonsOf(Field& field, const EuerField& onForm);
    void addPage(const char* name, const QString& caption, QLayout* content);
    void addPageKeys();

    void TabEuerChange();
    /// Shows the current amounts in all fields that are not being edited.
    void refreshPanels();
    void setEditing(const Field& field, bool on);
    void endEditing(const Field& field);

    void btnAendernClick(const Field& field);
    void btnSpeichernClick(const Field& field);
    void btnzuruecksetzenClick();
    void btnDruckenClick() override;
    QByteArray build(const QString& pTestmerker) override;
    bool prepareFiling() override;
    void FormShow() override;
    void keyPressEvent(QKeyEvent* event) override;

    /// The buttons refer to their fields, so these must not move.
    std::deque<Field> fields;
    QWidgetList pages;
    QTabBar* TabEuer = named<QTabBar>("TabEuer");
    /// Where the depreciation is not shared over the spheres in full.
    QLabel* lblAfaVerteilung = named<QLabel>("lblAfaVerteilung");
    QLabel* lblKeinBereich = named<QLabel>("lblKeinBereich");
    QScrollArea* scbEUER;
};
