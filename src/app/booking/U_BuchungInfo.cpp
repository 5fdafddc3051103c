/*
 * Shows the worked-out booking for confirmation before it is stored, and returns the user's
 * decision. Most values are fields bound to the dataset, while net amount, taxable part and
 * allocation are fixed texts. The dataset is read once into a row, from which those texts and the
 * choice of optional lines and flags are derived, so the booking has to be fully worked out before
 * the window opens. The window offers nothing to enter: it ends with mrOk or mrCancel, and saving
 * is left to the caller.
 */
#include "app/booking/U_BuchungInfo.h"

#include "app/booking/SphereGroup.h"
#include "platform/Decimal.h"
#include "platform/GermanFormat.h"
#include "rules/booking/Proposals.h"
#include "rules/booking/Split.h"
#include "rules/booking/TaxAccounts.h"

namespace {

constexpr int AmountDigits = 13;

// A width of 0 leaves the field at its natural width, as the remark needs.
DataEdit* field(const char* name, Dataset& booking, const QString& column, int width)
{
    auto* edit = named<DataEdit>(name, booking, column.toStdString());
    return width > 0 ? digits(edit, width) : edit;
}

QLineEdit* fixedText(const char* name, const QString& text, int width, Qt::Alignment alignment = Qt::AlignRight)
{
    QLineEdit* edit = digits(named<QLineEdit>(name, text), width);
    edit->setAlignment(alignment);
    // Setting the cursor to the start keeps the beginning of a long text visible, such as the name
    // of a cost centre.
    edit->setCursorPosition(0);
    return edit;
}

/// Flags a sphere whose tax does not count.
QLabel* marker(const char* name)
{
    const QPixmap strip = glyph("cancel", 12);
    QLabel* image = label({}, name);
    // The glyph is a strip of pictures side by side. Cutting a square as wide as the strip is high
    // takes the first one: from 24 by 12 pixels, the left 12 by 12.
    image->setPixmap(strip.copy(0, 0, strip.height(), strip.height()));
    return image;
}

// Lays out the general part of the booking. The lower row of amounts grows with the booking: the
// taxable part and the deductible input VAT appear only where they tell the user something.
QLayout* bookingFields(Dataset& booking, const BuchungDTO& shown)
{
    std::vector<LabelledItem> amounts{
        {"USt./VSt. %", field("EditSPOZENT", booking, "S_PROZENT", 8)},
        {"USt./VSt.Betrag", field("EditSBETRAG", booking, "S_BETRAG", AmountDigits)},
        {"Netto", fixedText("editNetto", formatWithPlus(netAmount(shown)), AmountDigits)}};
    // Of a sale shared with a sphere whose VAT does not count, the return declares only the other spheres' part.
    const TaxAccount::Declares declares = taxAccount(shown.SKontoNR).declares;
    // Shown only for a sale with a tax account whose taxable base differs from the net amount by
    // at least a cent. With a net of 100 and a base of 60 the line appears; with 100 and 100 it
    // would only repeat the net.
    if ((declares == TaxAccount::ByTrade || declares == TaxAccount::FlatInput) && shown.SKontoNR > Accounts::NoTax
        && Accounts::isSale(tradeOf(shown)) && !sameCents(shown.BemessungsGrundlage, netAmount(shown)))
        amounts.push_back(
            {"davon steuerpflichtig (USt-VA)",
             fixedText("editBemessungsgrundlage", formatWithPlus(shown.BemessungsGrundlage), AmountDigits)});
    if (showsDeductibleInputVat(shown))
        amounts.push_back({"abzugsfähige Vorsteuer", field("EditVStBetrag", booking, "VST_BETRAG", AmountDigits)});

    return column({labelsAbove({{"Beleg Nr.", field("EditBELEGNR", booking, "BELEG_NR", 8)},
                                {"Datum", field("EditDATUM", booking, "DATUM", AmountDigits)},
                                {"Betrag", bold(field("EditBETRAG", booking, "BETRAG", AmountDigits))}}),
                   labelsBeside({{"Gegenkonto", row({field("EditGKONTONR", booking, "G_KONTO_NR", 4),
                                                     {nameLabel("dbtGKontobez", booking, "G_KONTO_BEZ"), 1}})},
                                 {"USt./VSt.Konto", row({field("EditSKONTONR", booking, "S_KONTO_NR", 4),
                                                         {nameLabel("dbtSKontoBez", booking, "S_KONTO_BEZ"), 1}})},
                                 {"Bemerkung", field("EditBEMERKUNG", booking, "BEMERKUNG", 0)}}),
                   labelsAbove(amounts)});
}

/// A sphere is flagged where it holds a share of a booking with a tax account, and that tax does not count there.
bool flagsSphere(const BuchungDTO& booking, const Sphere& sphere)
{
    // Either figure is enough, so a sphere is also recognised when its share or its amount alone
    // rounds to zero.
    const bool holdsShare = !isZeroCents(booking.*sphere.share) || !isZeroCents(booking.*sphere.amount);
    const bool noneCounts =
        booking.SKontoNR == Accounts::TaxFree || booking.SKontoNR == Accounts::NonDeductibleInputVat;
    // With a tax-free or non-deductible tax account every sphere holding a share is flagged; with
    // other tax accounts, just those where the booking is not deductible. Without a tax account
    // there is no flag at all.
    return booking.SKontoNR > Accounts::NoTax && holdsShare && (noneCounts || !sphere.isDeductible(booking));
}

// Builds a grid with the titles in row 0 and each sphere in the row after its index. Column 0
// holds the sphere names, columns 1 to 3 the figures, and column 4 the flags.
QLayout* sphereTable(Dataset& booking, const BuchungDTO& shown)
{
    constexpr std::array<std::pair<const char*, const char*>, 3> Columns{
        {{"Anteil %", "ANTEIL"}, {"Betrag", "BETRAG"}, {"USt./VSt.", "STEUER"}}};

    auto* table = new QGridLayout;
    table->setVerticalSpacing(3);
    table->setColumnStretch(0, 1);
    for (int at = 1; const auto& [title, column] : Columns) {
        table->addWidget(label(title), 0, at, Qt::AlignRight);
        // The same word completes both the control name and the dataset column, so the entries in
        // Columns must match the column names.
        for (const Sphere& sphere : Spheres)
            table->addWidget(field(controlName("Edit%1", sphere) + column, booking, sphere.column(column),
                                   at == 1 ? 8 : AmountDigits),
                             sphere.index() + 1, at);
        ++at;
    }
    bool flagged = false;
    for (const Sphere& sphere : Spheres) {
        table->addWidget(label(sphereTitle(sphere)), sphere.index() + 1, 0);
        if (flagsSphere(shown, sphere)) {
            // Three columns of figures give 4 here, the first free column to their right.
            table->addWidget(marker(controlName("img%1Steuer", sphere)), sphere.index() + 1, Columns.size() + 1);
            flagged = true;
        }
    }
    // The note explains the flag.
    if (!flagged)
        return table;
    // The wording follows the kind of booking: one that takes no input VAT is explained as a
    // tax-free sale, the other as input VAT that cannot be deducted.
    QLabel* note = !takesInputVat(shown) ? label("Steuerfreier Umsatz ohne Vorsteuerabzug!", "lblIUst")
                                         : label("Enthaltene Vorsteuer ist nicht abzugsfähig!", "lblIVst");
    return column({table, row({stretch, marker("imgLegende"), note})});
}

QWidget* allocationPanel(const KostenstelleDTO& centre, double amount)
{
    return panel(
        "panAbrechnung",
        column({row({"Der Betrag ", fixedText("editBBetrag", formatWithPlus(amount), AmountDigits),
                     " wird betriebswirtschaftlich auf die Kostenstelle", stretch}),
                row({fixedText("editBKontoNr", QString::number(centre.Nummer), 3), "-",
                     fixedText("editBKontoBez", centre.Bezeichnung, 40, Qt::AlignLeft), "gebucht!", stretch})}));
}

} // namespace

QString formatWithPlus(double amount)
{
    // The plus is decided in cents, so an amount that comes to zero in cents gets no sign.
    return (compareCents(amount, 0) > 0 ? "+ " : "") + formatAmount(amount);
}

int TfrmBuchungInfo::DoIt(Dataset& booking, const std::optional<KostenstelleDTO>& aBKonto, double aBBetrag)
{
    return TfrmBuchungInfo(booking, aBKonto, aBBetrag).ShowModal();
}

TfrmBuchungInfo::TfrmBuchungInfo(Dataset& booking, const std::optional<KostenstelleDTO>& aBKonto, double aBBetrag)
    : TfrmBasicForm("frmBuchungInfo", "Buchung Information")
{
    // Taken once, before the layout is built, so that all fixed texts describe the same state of
    // the booking.
    const BuchungDTO shown = BuchungDTOA::toBuchungDTO(booking);
    QVBoxLayout* content = column({bold(label("Folgende Werte werden gespeichert")),
                                   group("grbBuchung", {}, bookingFields(booking, shown)),
                                   group("grbBereiche", {}, sphereTable(booking, shown))});
    // Without a cost centre there is no allocation to confirm, and the amount passed along is not
    // used.
    if (aBKonto)
        content->addWidget(allocationPanel(*aBKonto, aBBetrag));

    TQIRButton* btnbuchen = button(
        "btnbuchen", "&Buchen", [this] { done(mrOk); }, "ok");
    // Changing again and cancelling both end with mrCancel, so the caller cannot tell them apart.
    TQIRButton* btnAendern = button(
        "btnAendern", "&nochmals ändern", [this] { done(mrCancel); }, "edit");
    TQIRButton* btnAbbrechen = button(
        "btnAbbrechen", "&Abbrechen", [this] { done(mrCancel); }, "cancel");
    btnAbbrechen->Cancel = true;
    content->addLayout(row({stretch, btnbuchen, btnAendern, btnAbbrechen}));
    setLayout(content);
    // Comes after setLayout, which makes the fields in the layout children of this window; before
    // that they could not be reached through it.
    disableEdit(this);
}
