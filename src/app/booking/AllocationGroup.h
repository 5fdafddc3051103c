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
    QString checkKostenstelle() const;
    /// The booking as its first allocation sees it. The others count only if they outlive the change.
    Allocation firstLine() const;
    void proposeAmount();

    std::function<BookingChange()> entered;
    std::vector<AbrechnungDTO> Abrechnungsliste;
    std::optional<KostenstelleDTO> iKostenstelle;

    QLabel* lblKostenstelleBezeichnung = label({}, "lblKostenstelleBezeichnung");
    std::array<FurtherLine, 3> furtherLines;
};
