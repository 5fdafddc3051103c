/*
 * Shows and edits how a booking is shared out among cost centres. The first line can be edited,
 * while the further ones only display what is stored. The callback supplies the booking as it is
 * being typed; withEntry adds the first line to it, and keepsAllocations then tells whether the
 * stored further lines still count. The proposals and checks of the first amount build on that.
 * The cost centre in force is iKostenstelle and not the text of the field, so a typed number
 * counts only once setCostCentre has looked it up.
 */
#include "app/booking/AllocationGroup.h"

#include "domain/ClubInWork.h"
#include "modules/costs/U_BKontoAuswaehlen.h"
#include "platform/Decimal.h"
#include "platform/Error.h"
#include "platform/GermanFormat.h"
#include "rules/BO_BetriebWirtschaft.h"

#include <QRegularExpressionValidator>

namespace {

void allowOnly(QLineEdit* edit, const QString& pattern)
{
    // The field is the validator's parent and deletes it along with itself.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
}

double sumOf(std::span<const AbrechnungDTO> lines)
{
    double sum = 0;
    for (const AbrechnungDTO& line : lines)
        sum += line.Betrag;
    return sum;
}

} // namespace

bool AllocationAmountEdit::showsZero() const
{
    // Unreadable text yields no value, and an empty optional never equals 0.0, so such text does
    // not count as zero.
    return readEnteredNumber(text()).value == 0.0;
}

AllocationGroup::AllocationGroup(std::function<BookingChange()> enteredBooking)
    : QGroupBox("betriebswirtschaftl. Abrechnung "), entered(std::move(enteredBooking))
{
    allowOnly(mseKostenstelleNummer, R"(\d{0,2})");
    editAbrechnungBetrag->setAlignment(Qt::AlignRight);
    sbtKostenstelle = chooserButton("sbtKostenstelle", mseKostenstelleNummer, {});

    QHBoxLayout* content = row({"1. Kostenstelle", digits(mseKostenstelleNummer, 3), sbtKostenstelle,
                                digits(lblKostenstelleBezeichnung, 22), digits(editAbrechnungBetrag, 12)});
    // The first pass builds the names with suffix 2 and the caption "2. Kostenstelle"; the
    // increment inside the caption moves on to 3, so the suffix must be made before it.
    for (int ordinal = 2; FurtherLine & line : furtherLines) {
        const QByteArray suffix = QByteArray::number(ordinal);
        line.number = bold(label({}, "sttAkonto" + suffix));
        line.amount = label({}, "sttABetrag" + suffix);
        line.whole = panel("panKostenstelle" + suffix,
                           row({label(QString("%1. Kostenstelle").arg(ordinal++)), line.number, line.amount}));
        content->addSpacing(8);
        content->addWidget(line.whole);
    }
    content->addStretch();
    content->setContentsMargins(8, 4, 8, 6);
    setLayout(content);
}

void AllocationGroup::showAllocationsOf(const BuchungDTO& booking)
{
    Abrechnungsliste = BetriebWirtschaftBO::getInstance().getAbrechnungListByBuchungID(booking.VereinID, booking.ID);
    // Lines fresh from the database are taken as fitting; followChange reacts only to a departure
    // from this state.
    linesFit = true;
    showFirstLine();
    // Index 0 belongs to the editable line. With two stored lines the first label row shows index
    // 1 and the others are hidden.
    for (std::size_t at = 1; const FurtherLine& line : furtherLines) {
        line.whole->setVisible(at < Abrechnungsliste.size());
        if (at < Abrechnungsliste.size()) {
            line.number->setNum(Abrechnungsliste[at].KostenstelleNummer);
            line.amount->setText(formatSignedAmount(Abrechnungsliste[at].Betrag));
        }
        ++at;
    }
}

void AllocationGroup::showFirstLine()
{
    resetEntry();
    if (!Abrechnungsliste.empty()) {
        setCostCentre(Abrechnungsliste.front().KostenstelleNummer);
        editAbrechnungBetrag->setText(formatSignedAmount(Abrechnungsliste.front().Betrag));
    }
}

void AllocationGroup::followChange()
{
    const bool fit = Abrechnungsliste.empty() || withEntry().keepsAllocations();
    // exchange stores the new state and returns the old one, so the entry is touched only when the
    // state flips and not at every keystroke.
    if (fit == std::exchange(linesFit, fit))
        return;
    if (!fit)
        resetEntry();
    else if (!allocation())
        showFirstLine();
}

QString AllocationGroup::remainderText(double bookingAmount) const
{
    const QString left = "Betriebsw. Bereich noch zu verteilen: %1%";
    if (Abrechnungsliste.empty())
        return left.arg(100);
    // Shares that add up to 75 percent leave 25. The comparison is made in cents, so a tiny
    // rounding remainder below zero is not reported as exceeding the total.
    const double rest = 100 - shareOf(sumOf(Abrechnungsliste), bookingAmount);
    return compareCents(rest, 0) >= 0 ? left.arg(formatFixed(rest))
                                      : "Die Verteilungsprozente 100 % im Betriebsw. Bereich wurden überschritten !";
}

void AllocationGroup::resetEntry()
{
    iKostenstelle.reset();
    lblKostenstelleBezeichnung->clear();
    mseKostenstelleNummer->setText("00");
    editAbrechnungBetrag->setText("0,00");
    MarkEditError(mseKostenstelleNummer, {});
    MarkEditError(editAbrechnungBetrag, {});
}

double AllocationGroup::amount() const
{
    const EnteredNumber entered = readEnteredNumber(editAbrechnungBetrag->text());
    // Unreadable text throws here. Handlers that want to mark the field instead ask amountRefusal
    // first.
    if (!entered.value)
        throw Error(entered.refusal);
    return *entered.value;
}

QString AllocationGroup::amountRefusal() const
{
    return readEnteredNumber(editAbrechnungBetrag->text()).refusal;
}

std::optional<CostCentrePart> AllocationGroup::allocation() const
{
    // No allocation exists without a known cost centre or with an amount of zero cents. Without a
    // cost centre the amount is not even read, so unreadable text does not throw in that case.
    if (!iKostenstelle || isZeroCents(amount()))
        return {};
    return CostCentrePart{iKostenstelle->Nummer, amount()};
}

void AllocationGroup::setCostCentre(int number)
{
    // An unknown number empties iKostenstelle but stays visible in the field, padded to two
    // digits: 7 becomes 07.
    iKostenstelle = BetriebWirtschaftBO::getInstance().getKostenstelleByNummer(QIRVerein->ID, number);
    mseKostenstelleNummer->setText(QString("%1").arg(number, 2, 10, QChar('0')));
    lblKostenstelleBezeichnung->setText(iKostenstelle ? iKostenstelle->Bezeichnung : QString());
    // Clears an old mark, so a caller that checks the number has to set its own mark after this
    // call.
    MarkEditError(mseKostenstelleNummer, {});
}

void AllocationGroup::sbtKostenstelleClick()
{
    int number = mseKostenstelleNummer->text().toInt();
    if (TfrmBKontoAuswaehlen::DoIt(TfrmBKontoAuswaehlen::WithEditor, number) != mrOk)
        return;
    setCostCentre(number);
    // An amount that is already entered survives a choice from the list; only a zero amount is
    // replaced.
    if (isZeroCents(amount()))
        proposeAmount();
}

void AllocationGroup::mseKostenstelleNummerExit()
{
    // Copied before setCostCentre overwrites it, as the comparison below needs the earlier cost
    // centre.
    const std::optional<KostenstelleDTO> before = iKostenstelle;
    setCostCentre(mseKostenstelleNummer->text().toInt());
    MarkEditError(mseKostenstelleNummer, checkKostenstelle());
    // Merely passing the field must not turn a part of the booking into all of it.
    if (iKostenstelle && (iKostenstelle != before || isZeroCents(amount())))
        proposeAmount();
}

void AllocationGroup::editAbrechnungBetragExit()
{
    if (const QString refusal = amountRefusal(); !refusal.isEmpty())
        return MarkEditError(editAbrechnungBetrag, refusal);
    editAbrechnungBetrag->setText(formatSignedAmount(amount()));
    MarkEditError(editAbrechnungBetrag, checkKostenstelleBetrag());
    // The number is checked again because its rule depends on the amount: going from zero to 50
    // makes a cost centre necessary.
    MarkEditError(mseKostenstelleNummer, checkKostenstelle());
}

QString AllocationGroup::checkKostenstelle() const
{
    // A zero amount allocates nothing and therefore needs no cost centre. Otherwise a number
    // outside the range and an unknown one inside it get different messages.
    if (iKostenstelle || isZeroCents(amount()))
        return {};
    if (!Accounts::CostCentres.contains(mseKostenstelleNummer->text().toInt()))
        return "Unkorrekte Kontonummer! Sie müssen ein Konto zwischen 1 und 99 wählen.";
    return QString("Auf diesem Konto \"%1\" wurde bisher nicht gebucht.").arg(mseKostenstelleNummer->text());
}

QString AllocationGroup::checkKostenstelleBetrag() const
{
    if (const QString refusal = amountRefusal(); !refusal.isEmpty())
        return refusal;
    return firstLine().checkSignedAmount(amount());
}

BookingChange AllocationGroup::withEntry() const
{
    BookingChange change = entered();
    change.allocation = allocation();
    return change;
}

Allocation AllocationGroup::firstLine() const
{
    const BookingChange change = withEntry();
    const bool othersStay = !Abrechnungsliste.empty() && change.keepsAllocations();
    // The other lines reduce the room only if they stay. With a booking of 100 and stored lines of
    // 40, 35 and 25 the pair is 100 and 60; if they do not stay, it is 100 and 0. subspan(1) needs
    // a non-empty list, which othersStay guarantees.
    return {change.booking.Betrag, othersStay ? sumOf(std::span(Abrechnungsliste).subspan(1)) : 0};
}

void AllocationGroup::proposeAmount()
{
    editAbrechnungBetrag->setText(formatSignedAmount(firstLine().remainder()));
    MarkEditError(editAbrechnungBetrag, {});
    // If the user is already in the field, the proposal is selected so that typing replaces it.
    if (editAbrechnungBetrag->hasFocus())
        editAbrechnungBetrag->selectAll();
}
