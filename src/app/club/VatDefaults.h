// The part of the master-data page that says which spheres are liable to VAT and whether input VAT is a flat rate.
// Each change is confirmed, since it alters how later bookings are taxed.
#pragma once

#include "platform/dataset/Dataset.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>

class VatDefaults : public QWidget {
public:
    /// Shows the flags of this row of STAMMDATEN, and writes to it while it is being edited.
    explicit VatDefaults(Dataset& stammdaten);

    void setEditing(bool editing) { chkPauschal->setEnabled(editing); }

private:
    QGroupBox* sphereChoice(const char* name, const QString& title, const char* flag, const QString& warning);
    /// Sets the flag if the user agrees; true when it was changed.
    bool confirm(const char* flag, int value, const QString& warning);
    void showFlags();

    Dataset& stammdaten;
    std::vector<std::pair<const char*, QButtonGroup*>> spheres;
    QCheckBox* chkPauschal;
};
