// What the statements and ledgers of the spheres make of a booking's tax, each booking entered as the booking window
// enters it.

#include "reports/AccountSplit.h"
#include "reports/journals/UD_Kostenverteilung.h"
#include "reports/journals/UD_SKontoJournal.h"
#include "reports/statements/UD_GVRrechnung.h"
#include "reports/statements/UD_GewinnErmittlung.h"
#include "reports/statements/UD_Jahresabschluss.h"
#include "reports/statements/UD_Kostenzusammenstellung.h"
#include "rules/booking/Entered.h"
#include "rules/booking/Posting.h"
#include "rules/booking/Split.h"
#include "support/ClubTest.h"

namespace {

class StatementTax : public ClubTest {
protected:
    void post(double amount, int counter, int taxAccount, double rate)
    {
        EXPECT_EQ(storeEntered(entered(amount, counter, taxAccount, rate)), "");
    }
};

TEST_F(StatementTax, OnlyVatOfTheClubsOwnIsTakenAsSuchAndAPurchaseOfAnAssetIsNoExpense)
{
    // Each booking in W alone. The tax that a booking on 940 or 950-954 keeps is its whole amount: VAT paid ahead to
    // the tax office, or turnover on which the customer owes the VAT; neither is input VAT. Money paid back on an asset
    // sold is spent as on any sale; of a purchase of one only the input VAT deducted is spent.
    const struct {
        const char* name;
        int flatRate;
        double amount;
        int counter, taxAccount;
        double rate;
        double income, expenses, vat, inputVat;
    } cases[] = {
        {"special prepayment", 0, -500, 675, 940, 100, 0, -500, 0, 0},
        {"sale of an asset paid back, the customer owed the VAT", 0, -119, 990, 950, 100, 0, -119, 0, 0},
        {"sale paid back free of VAT, from a shared account", 0, -119, 610, 953, 100, 0, -119, 0, 0},
        {"sale of an asset paid back with its VAT", 0, -119, 990, 910, 19, 0, -119, -19, 0},
        {"asset bought", 0, -1'190, 990, 930, 19, 0, -190, 0, -190},
        {"asset bought under the flat rate", 1, -1'190, 990, 930, 19, 0, 0, 0, 0},
        {"sale with VAT", 0, 119, 500, 910, 19, 119, 0, 19, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        database().execute("DELETE FROM BUCHUNG");
        changeStammdaten([&](StammdatenDTO& data) { data.IsPauschal = c.flatRate; });
        post(c.amount, c.counter, c.taxAccount, c.rate);

        const SphereResult annual = TfdJahresabschluss().spheres.back();
        const SphereResult taxed = TfdGewinnErmittlung().spheres.back();
        const auto compilation = TfdKostenzusammenstellung().spheres.back();
        const auto income = TfdGVRrechnung(ZeitType::Year, clubYear()).accounts;
        const AccountSplit ledger = TfdSKontoJournal(-1, false).totals.value();
        const AccountSplit distribution = totalOf(TfdKostenverteilung().accounts);
        const auto money = std::tuple(c.income, c.expenses);
        EXPECT_EQ(std::tuple(annual.EINNAHME, annual.AUSGABE), money);
        EXPECT_EQ(std::tuple(taxed.EINNAHME, taxed.AUSGABE), money);
        EXPECT_EQ(std::tuple(compilation.income(), compilation.expenses()), money);
        EXPECT_EQ(std::tuple(sumOf(income, &TfdGVRrechnung::Account::einnahme),
                             sumOf(income, &TfdGVRrechnung::Account::ausgabe)),
                  money);
        for (const AccountSplit& split : {ledger, distribution}) {
            EXPECT_EQ(
                std::tuple(split.einnahme.back(), split.ausgabe.back(), split.uSteuer.back(), split.vSteuer.back()),
                std::tuple(c.income, c.expenses, c.vat, c.inputVat));
        }
    }
}

} // namespace
