/*
 * Builds the program's nameplate and the about box around it. programPlate fills a logo label that
 * the caller supplies and stacks it over centred texts, so the same plate can stand in more than
 * one window. TfrmInfo puts the plate above two version messages and lets the constructor's flag
 * decide which of them is seen.
 */
#include "app/U_Info.h"

#include "base/QIRUtils.h"
#include "forms/Pictures.h"

namespace {

constexpr int LogoSize = 112;

QLabel* centred(QLabel* text, double scale = 1)
{
    // The size is relative to the label's own font: 10 points at a scale of 2.8 become 28.
    QFont font = text->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    text->setFont(font);
    text->setAlignment(Qt::AlignCenter);
    return text;
}

} // namespace

QLayout* programPlate(QLabel* imglogo)
{
    imglogo->setPixmap(programLogo(LogoSize));
    const QString edition = QString("Kalenderjahr %1 (%2)").arg(ProgramYear).arg(GetProgramFileVersion());
    QLayout* plate = column({stretch, row({stretch, imglogo, stretch}), centred(bold(label("Vereins - Vorta")), 2.8),
                             centred(label("Gewinnermittlung nach § 4 Abs. 3 EStG"), 1.3),
                             centred(label(edition, "lblKalenderjahr"), 1.1), stretch});
    plate->setSpacing(10);
    return plate;
}

TfrmInfo::TfrmInfo(bool iIsNeu)
    : TfrmCustomDialog("frmInfo", {.caption = "Über QIR Vereins - Vorta",
                                   .title = "Über QIR Vereins - Vorta",
                                   .explanation = "Die Buchhaltung für gemeinnützige Vereine."})
{
    QLabel* lblAktuelleVersion = label("Der installierte Vereins-Vorta ist aktuell!", "lblAktuelleVersion");
    QLabel* lblNeuVersion =
        label("Für Ihren Vereins - Vorta liegt eine neue Version vor!\rWollen Sie die neue Version jetzt installieren?",
              "lblNeuVersion");
    addContent(group(
        "grbInfo", {},
        column({programPlate(label({}, "imglogo")), centred(bold(lblAktuelleVersion)), centred(bold(lblNeuVersion))})));
    // Both messages are always built, and the flag shows exactly one. Without a new version there
    // is nothing to decline, so the cancel button goes and OK takes over its role.
    lblAktuelleVersion->setVisible(!iIsNeu);
    lblNeuVersion->setVisible(iIsNeu);
    btnAbbrechen->setVisible(iIsNeu);
    btnOK->Cancel = !iIsNeu;
}
