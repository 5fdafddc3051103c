// One sphere's part of the booking being shown or entered: share, amount, tax, and whether that tax counts.
#pragma once

#include "domain/Sphere.h"
#include "forms/Widgets.h"

/// "Ideeller Bereich (200)": short enough for four to stand side by side.
QString sphereTitle(const Sphere& sphere);
/// The name of a sphere's control: "EditIANTEIL" for "Edit%1ANTEIL".
QByteArray controlName(const char* pattern, const Sphere& sphere);

class SphereGroup final : public QGroupBox {
public:
    SphereGroup(const Sphere& sphere, Dataset& booking);

    const Sphere& sphere;
    DataEdit* EditANTEIL;
    /// Gives the whole booking to this sphere; the window says how.
    TQIRSpeedButton* sbtAnteil;
    /// None for W, whose tax always counts.
    DataCheckBox* chbSteuer = nullptr;
};
