#include "Entered.h"

#include "rules/booking/Checks.h"

namespace {

KontoDTO account(int number)
{
    return {.Nummer = number,
            .Bezeichnung = "Konto",
            .IAnteil = 30,
            .VAnteil = 5,
            .WAnteil = 15,
            .ZAnteil = 50,
            .USTKonto = 911,
            .USTProzent = 7,
            .VSTKonto = 930,
            .VSTProzent = 19};
}

std::vector<Finding::Remedy> remedies(const std::vector<Finding>& findings)
{
    std::vector<Finding::Remedy> list;
    for (const Finding& finding : findings)
        list.push_back(finding.remedy);
    return list;
}

TEST(BookingEntry, ProposalsByCounterAccount)
{
    struct Case {
        int counter;
        double amount;
        int flatRate, taxAccount;
        double rate;
        Shares shares;
        bool taxIsFree;
    };
    // clang-format off
    const Case cases[] = {
        {110, -1, 0,   0,   0, {},              false},
        {200,  1, 0, 925,   0, {100, 0, 0, 0},  true},
        {259, -1, 0, 930,  19, {100, 0, 0, 0},  true},
        {255, -1, 0,   0,   0, {100, 0, 0, 0},  false},
        {260,  1, 0, 925,   0, {0, 100, 0, 0},  true},
        {280,  1, 0, 911,   7, {0, 0, 100, 0},  true},
        // Money back for an expense undoes its input VAT, whatever the sphere's income would be.
        {360,  1, 0, 930,  19, {0, 0, 100, 0},  true},
        {496,  1, 0, 930,  19, {0, 0, 100, 0},  false},
        {550,  1, 1,   0,   0, {0, 0, 0, 100},  true},
        {881,  1, 0, 911,   7, {30, 5, 50, 15}, true},
        // Money paid back on a sale lowers its turnover and VAT, under the flat rate too; where the sphere's VAT does
        // not count, it lowers tax-free income.
        {500, -1, 1, 911,   7, {0, 0, 0, 100},  true},
        {500, -1, 0, 911,   7, {0, 0, 0, 100},  true},
        {280, -1, 1, 911,   7, {0, 0, 100, 0},  true},
        {265, -1, 0, 925,   0, {0, 100, 0, 0},  true},
        {598,  0, 0, 911,   7, {0, 0, 0, 100},  false},
        {675, -1, 0, 930, 100, {30, 5, 50, 15}, false},
        {990, -1, 0, 930,  19, {30, 5, 50, 15}, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        BuchungDTO b = entered(c.amount, 610, 909, 16, {25, 25, 25, 25});
        b.GKontoNr = c.counter;
        b.IsPauschal = c.flatRate;
        proposeForCounterAccount(b, account(c.counter));
        EXPECT_EQ(std::tuple(b.SKontoNR, b.SProzent, sharesOf(b), mayChooseTaxAccount(b, account(c.counter))),
                  std::tuple(c.taxAccount, c.rate, c.shares, c.taxIsFree))
            << c.counter;
    }

    // Turnover that is tax-free under § 4 UStG is declared in Kz 48, also where the sphere's VAT does not count.
    for (const auto& [number, zIsTaxed] : {std::pair{262, 1}, {310, 0}, {310, 1}}) {
        BuchungDTO fee = entered(1, number);
        fee.ISZAbzugfaehig = zIsTaxed;
        proposeForCounterAccount(fee, {.Nummer = number, .USTKonto = 922});
        EXPECT_EQ(std::tuple(fee.SKontoNR, fee.SProzent), std::tuple(922, 0)) << number;
    }

    const KontoDTO untaxed{.Nummer = 630, .VSTKonto = -1, .VSTProzent = 19};
    BuchungDTO b = entered(-1, 630);
    proposeForCounterAccount(b, untaxed);
    EXPECT_EQ(std::tuple(b.SKontoNR, b.SProzent, mayChooseTaxAccount(b, untaxed)), std::tuple(-1, 0, false));
}

TEST(BookingEntry, ADateOfAnotherYearIsRefused)
{
    EXPECT_EQ(checkYear({.Datum = {2013, 3, 1}}, 2013), "");
    EXPECT_THAT(checkYear({.Datum = {2012, 3, 1}}, 2013), HasText("liegt nicht im aktuellen Jahr."));
    EXPECT_EQ(sameDayIn(2013, {2024, 2, 29}), QDate(2013, 2, 28));
    EXPECT_EQ(sameDayIn(2012, {2024, 2, 29}), QDate(2012, 2, 29));
}

TEST(BookingEntry, CounterAccountFindings)
{
    using enum Finding::Remedy;
    const auto check = [](const KontoDTO& counter, bool isStoredOpening = false) {
        return remedies(checkCounterAccount(entered(1, counter.Nummer), counter, isStoredOpening));
    };
    for (const int fine : {110, 200, 898, 990})
        EXPECT_THAT(check(account(fine)), IsEmpty()) << fine;
    for (const int invalid : {99, 899, 910, 999})
        EXPECT_THAT(check(account(invalid)), ElementsAre(ChooseCounterAccount)) << invalid;
    EXPECT_THAT(check(account(999), true), IsEmpty());
    EXPECT_THAT(checkCounterAccount(entered(1, 0), std::nullopt, false),
                ElementsAre(testing::Field(&Finding::hint, HasText("Feld Gegenkonto darf nicht leer sein"))))
        << "an empty field is no account to create";
    EXPECT_THAT(check({.Nummer = 100, .Status = StatusNichtEroeffnet}),
                ElementsAre(OpenCounterAccount, CorrectCounterAccount));
}

TEST(BookingEntry, TaxAccountFindings)
{
    using enum Finding::Remedy;
    struct Case {
        std::vector<int> accounts;
        double amount, rate;
        std::vector<Finding::Remedy> expected;
        const char* text = "";
    };
    const Case cases[] = {
        {{0, -1, 912, 913, 916, 930, 933, 934, 937, 938, 939, 940}, -1, 19, {}},
        {{909, 915, 917, 919, 922, 925, 926, 944, 954}, 1, 16, {}},
        // Money paid back on a sale, also one free of VAT or without VAT of the club's own, where no input VAT is in
        // doubt; a purchase under § 13b UStG, where it is.
        {{909, 917, 922, 925, 919, 921, 923, 924, 926, 950, 953, 954},
         -1,
         16,
         {Confirm},
         "Änderungen in der Umsatz- Vorsteuerberechnung"},
        {{944, 948}, -1, 19, {Confirm}, "prüfen Sie hier den Vorsteuerabzug"},
        {{930, 932, 933, 934, 936, 937}, 1, 19, {Confirm}, "Berichtigung des Vorsteuerabzuges"},
        // Beside the flat rate the flat-rate account is refused.
        {{935}, 1, 19, {ChooseTaxAccount}, "935 darf nur bei Pauschalierung der Vorsteuer"},
        {{910, 913}, 1, 7, {ChangeRate}, "\" darf der Steuersatz nur 19% betragen!\r\rWollen"},
        {{914}, 1, 19, {ChangeRate}, "auf \"914\" darf der Steuersatz nur 7% betragen!"},
        {{915}, 1, 7, {ChangeRate}, "Auf Konto 915 sind Buchungen mit 7%  und 19% nicht"},
        {{915}, 1, 19, {ChangeRate}, "Ein Steuersatz von 19 % gehört auf das Konto 913, das Konto 915 ist für"},
        // 909 would keep 7 or 19 %, which the return declares on 911 and 910; 911 is set to its 7 % again.
        {{909}, 1, 7, {ChangeRate}, "Ein Steuersatz von 7 % gehört auf das Konto 911, das Konto 909 ist für andere"},
        {{909}, -1, 19, {Confirm, ChangeRate}},
        {{911}, -1, 19, {Confirm, ChangeRateOrKeep}},
        {{918}, -1, 0, {Confirm, EnterVatId}},
        {{200, 927, 929, 941, 949, 955}, 0, 0, {ChooseTaxAccount}, "USt Konto!\r\rÜber die Umsatzsteuerkonten"},
        {{927}, -1, 0, {ChooseTaxAccount}, "VSt Konto!\r\rÜber die Vorsteuerkonten wird die Vorsteuererstattung"},
    };
    for (const Case& c : cases) {
        for (const int number : c.accounts) {
            const auto findings =
                checkTaxAccount({.Betrag = c.amount, .SKontoNR = number, .SProzent = c.rate}, account(number));
            EXPECT_EQ(remedies(findings), c.expected) << number;
            if (!findings.empty()) {
                EXPECT_THAT(findings.front().question, HasText(c.text)) << number;
            }
        }
    }
    EXPECT_THAT(remedies(checkTaxAccount({.SKontoNR = 930}, {})), ElementsAre(ChooseTaxAccount));
    EXPECT_THAT(checkTaxAccount({.SKontoNR = 0}, {}), IsEmpty());
}

TEST(BookingEntry, CautionsSayWhatTheReturnMakesOfTheBooking)
{
    using enum Finding::Remedy;
    struct Case {
        int taxAccount, counter;
        double amount;
        int flatRate;
        std::vector<Finding::Remedy> expected;
        const char* text = "";
        const char* absent = "\x01";
    };
    const Case cases[] = {
        // Money back on a purchase that the tax account makes one: the deduction is corrected, but not under the flat
        // rate, which deducted nothing. On an expense account the window has said so as the amount was typed.
        {930, 500, 119, 0, {Confirm}, "Einnahme mit dem Vorsteuerkonto \"930\""},
        {930, 881, 119, 0, {Confirm}, "Vorsteuerabzug zu Ihren Ungunsten"},
        {936, 990, 119, 1, {Confirm}, "kein Umsatz und ergibt keine pauschale Vorsteuer", "Ungunsten"},
        {930, 610, 119, 0, {}},
        // A tax account of turnover makes a sale, or money paid back on one, against an expense too.
        {910, 610, 119, 0, {}},
        {910, 610, -119, 1, {Confirm}, "Änderungen in der Umsatz- Vorsteuerberechnung"},
        {921, 610, -119, 0, {Confirm}, "Änderungen in der Umsatz- Vorsteuerberechnung", "Vorsteuerabzug!!!"},
        {950, 550, -119, 0, {Confirm}, "Änderungen in der Umsatz- Vorsteuerberechnung", "Vorsteuerabzug!!!"},
        {944, 500, -119, 0, {Confirm}, "prüfen Sie hier den Vorsteuerabzug"},
        {935, 610, -119, 0, {ChooseTaxAccount}, "935 darf nur bei Pauschalierung"},
        {935, 500, 119, 1, {Acknowledge}, "mindestens 5 Jahre"},
    };
    for (const Case& c : cases) {
        const BuchungDTO booking{.Betrag = c.amount,
                                 .GKontoNr = c.counter,
                                 .SKontoNR = c.taxAccount,
                                 .SProzent = 19,
                                 .IsPauschal = c.flatRate};
        const auto findings = checkTaxAccount(booking, account(c.taxAccount));
        EXPECT_EQ(remedies(findings), c.expected) << c.taxAccount << " / " << c.counter;
        if (!findings.empty()) {
            EXPECT_THAT(findings.front().question, testing::AllOf(HasText(c.text), Not(HasText(c.absent))))
                << c.taxAccount << " / " << c.counter;
        }
    }
}

} // namespace
