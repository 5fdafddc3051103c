// The inventory list for the tax office: every asset with its year, and the write-downs by sphere.
#pragma once

#include "domain/DTO_Inventar.h"
#include "domain/Sphere.h"
#include "reports/U_CustomDruckHeadFootForm.h"

class TfdInventar : public TfrmCustomDruckHeadFootForm {
public:
    TfdInventar();

    struct Item : InventarDTO {
        QString className;
        QString groupName;
    };
    /// By group, class and part number.
    std::vector<Item> items;
    /// Depreciation, disposals and special depreciation, in all and by sphere.
    double SumAbschreibung = 0;
    PerSphere<double> bySphere{};

private:
    void layout(print::Listing& page) const override;
    void layoutSpheres(print::Listing& page) const;
};
