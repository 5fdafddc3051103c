/*
 * Builds the box for one sphere of a booking and binds its fields to that sphere's columns in the
 * booking's dataset. Control and column names are derived from the sphere, so one constructor
 * serves spheres that differ only in letter, title and flag. Once the layout stands, a watcher on
 * the dataset keeps the tax caption and the weight of the tax figure in step with the booking.
 */
#include "app/booking/SphereGroup.h"

#include "domain/DTOA_Buchung.h"

QString sphereTitle(const Sphere& sphere)
{
    return QString("%1 (%2)")
        .arg(sphere.letter == 'W' ? "W. Geschäftsbetrieb" : sphere.name)
        .arg(sphere.accounts.first);
}

QByteArray controlName(const char* pattern, const Sphere& sphere)
{
    return QString(pattern).arg(sphere.letter).toUtf8();
}

SphereGroup::SphereGroup(const Sphere& own, Dataset& booking) : QGroupBox(sphereTitle(own)), sphere(own)
{
    setObjectName(controlName("grb%1Bereich", sphere));
    const auto value = [&](const char* pattern, const char* column) {
        auto* shown = named<DataLabel>(controlName(pattern, sphere), booking, sphere.column(column).toStdString());
        shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return shown;
    };
    EditANTEIL = named<DataEdit>(controlName("Edit%1ANTEIL", sphere), booking, sphere.column("ANTEIL").toStdString());
    sbtAnteil = speedButton(controlName("sbt%1Anteil", sphere), "Anteil %");
    sbtAnteil->setToolTip("100 % in diesen Bereich");
    DataLabel* dbtSteuer = value("dbt%1Steuer", "STEUER");
    QLabel* lblSteuer = label({}, controlName("lbl%1Steuer", sphere));
    // Ignored keeps the caption's text width out of the layout, so switching to the longer "nicht
    // abzugsfähige" wording cannot widen the box.
    lblSteuer->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    QVBoxLayout* content =
        column({row({sbtAnteil, stretch, digits(EditANTEIL, 7)}), row({"Betrag", {value("dbt%1Betrag", "BETRAG"), 1}}),
                row({"USt./VSt.", {dbtSteuer, 1}}), lblSteuer});
    const std::string flag = QString("IS_%1_ABZUGFAEHIG").arg(sphere.letter).toStdString();
    // Without the flag `chbSteuer` stays null, so code that reaches for the check box must test it
    // first.
    if (sphere.deductibleFlag) {
        chbSteuer = named<DataCheckBox>(controlName("chb%1Steuer", sphere), booking, flag, "USt / VSt berechnen");
        content->addWidget(chbSteuer);
    }
    content->addStretch();
    content->setSpacing(2);
    content->setContentsMargins(8, 4, 8, 4);
    setLayout(content);

    // The handler outlives this constructor: it copies the pointers to the local labels but refers
    // to the dataset, which therefore has to outlive the watch.
    booking.watch(this, [=, this, &booking](const Dataset::Change&) {
        // Under the flat rate an expense deducts nothing, whatever the sphere's flag says.
        const bool counts = sphere.isDeductible(BuchungDTOA::toBuchungDTO(booking));
        lblSteuer->setText(counts ? "abzugsfähige USt / VSt" : "nicht abzugsfähige USt / VSt");
        setBold(dbtSteuer, counts);
    });
}
