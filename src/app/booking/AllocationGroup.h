// The cost centres of the booking being shown. The first allocation can be entered here; three more are listed.
#pragma once

#include "domain/DTO_Kostenstelle.h"
#include "forms/Widgets.h"
#include "platform/widgets/EntryField.h"
#include "rules/CostAccounting.h"
#include "rules/booking/Posting.h"

/// The amount of the first allocation, shown with its sign.
class AllocationAmountEdit final : public EntryField {
protected:
    bool showsZero() const override;
};

class AllocationGroup final : public QGroupBox {
public:
    /// `entered` gives the booking as it stands in the window.
    explicit AllocationGroup(std::function<BookingChange()> entered);

    void showAllocationsOf(const BuchungDTO& booking);
    /// After the amount or the counter account changed: the entry shows the first line while the lines stay with the
    /// booking, and is emptied once they do not, as saving then deletes them. A line typed into it is kept while they
    /// stay.
    void followChange();
    /// For the status bar: what the stored allocations leave of this amount.
    QString remainderText(double bookingAmount) const;
    void resetEntry();

    const std::optional<KostenstelleDTO>& costCentre() const { return iKostenstelle; }
    /// Throws with the reason when the amount's text is no amount.
    double amount() const;
    /// Why the amount's text is no amount; empty when it is one.
    QString amountRefusal() const;
    /// None without a cost centre or without an amount.
    std::optional<CostCentrePart> allocation() const;
    QString checkKostenstelleBetrag() const;

    void mseKostenstelleNummerExit();
    void editAbrechnungBetragExit();
    void sbtKostenstelleClick();

    QLineEdit* mseKostenstelleNummer = named<QLineEdit>("mseKostenstelleNummer");
    AllocationAmountEdit* editAbrechnungBetrag = named<AllocationAmountEdit>("editAbrechnungBetrag");
    TQIRSpeedButton* sbtKostenstelle;

private:
    struct FurtherLine {
        QWidget* whole;
        QLabel* number;
        QLabel* amount;
    };

    void setCostCentre(int number);
    void showFirstLine();
    QString checkKostenstelle() const;
    /// The change as saving would store it, with the first line as it is entered.
    BookingChange withEntry() const;
    /// The booking as its first allocation sees it. The others count only if they outlive the change.
    Allocation firstLine() const;
    void proposeAmount();

    std::function<BookingChange()> entered;
    std::vector<AbrechnungDTO> Abrechnungsliste;
    std::optional<KostenstelleDTO> iKostenstelle;
    bool linesFit = true;

    QLabel* lblKostenstelleBezeichnung = label({}, "lblKostenstelleBezeichnung");
    std::array<FurtherLine, 3> furtherLines;
};
