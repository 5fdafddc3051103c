/*
 * Checks the three cost reports, settlement, comparison with the plan and budget plan, against one
 * small set of figures. The fixture stores two bookings, their allocations to two cost centres and
 * plans for two years, and each test derives its expected sums from them.
 */
#include "reports/costs/CostEntries.h"
#include "reports/costs/UD_Abrechnung.h"
#include "reports/costs/UD_AbrechnungVergleich.h"
#include "reports/costs/UD_Haushaltplanung.h"
#include "support/CostsTest.h"
#include "support/Pdf.h"
#include "support/Ui.h"

namespace {

using testing::AllOf;

class CostReports : public CostsTest {
protected:
    CostReports()
    {
        // The 200,00 are split completely, 120,00 to centre 1 and 80,00 to centre 2.
        const int expense = book(-200, Expense);
        allocate(expense, 1, -120, "Getränke");
        allocate(expense, 2, -80);
        allocate(book(500, Income), 1, 500);
        // Two plans for the same account and year add up: 300,00 + 150,00 = 450,00, and less the
        // 25,00 on 610 the plan for 2013 is 425,00.
        plan(1, 2013, Income, 300);
        plan(1, 2013, Income, 150);
        plan(1, 2013, 610, -25);
        plan(1, 2014, Expense, -150);
    }
};

TEST_F(CostReports, TheSettlementSumsEachCostCentre)
{
    // Centre 1 ends with 500,00 - 120,00 = 380,00, centre 2 with -80,00.
    EXPECT_THAT(pdfText(TfdAbrechnung(TfdAbrechnung::SortArt::Beleg, -1).GetDruckReport(), "costs-settlement"),
                AllOf(HasText("Getränke -120,00"), HasText("Einkauf -80,00"), HasText("zugeteilte Einnahmen +500,00"),
                      HasText("zugeteilte Ausgaben -120,00"), HasText("Überschuss +380,00"),
                      HasText("Überschuss -80,00")));

    const TfdAbrechnung byAccount(TfdAbrechnung::SortArt::Gegenkonto, 1);
    EXPECT_EQ(byAccount.FTitel, "Betriebswirtschaftliche Abrechnung Kostenstelle 01 Gartenfest");
    // Only the two allocations to centre 1 remain; sorted by counter account, the income, booked
    // second, comes first.
    ASSERT_EQ(byAccount.lines.size(), 2);
    EXPECT_EQ(byAccount.lines[0].beleg, 2);
}

TEST_F(CostReports, TheComparisonCountsEverySettlementOnce)
{
    // The income is planned twice, the expense only for another year, and 610 has no settlement.
    EXPECT_THAT(pdfText(TfdAbrechnungVergleich(-1).GetDruckReport(), "costs-comparison"),
                AllOf(HasText("+500,00 +450,00 +50,00"), HasText("-120,00 - -120,00"), HasText("- -25,00 +25,00"),
                      HasText("Summen 01 Gartenfest +380,00 +425,00"), HasText("Abweichung -45,00")));
}

TEST_F(CostReports, EachChosenPlanYearHasItsPage)
{
    const QStringList pages = pdfPages(TfdHaushaltplanung(-1, {}).GetDruckReport(), "costs-plans");
    ASSERT_EQ(pages.size(), 2);
    EXPECT_THAT(pages[0], AllOf(HasText("+450,00 -25,00"), HasText("in dem Jahr 2013 +425,00")));

    expectWindow("frmHaushaltplanungAuswahl", [] {
        // With nothing chosen, OK only brings the message and the dialog stays open for the steps
        // below.
        expectMessage("Bitte wählen Sie zuerst die Kostenstelle und das Jahr aus");
        click("btnOK");
        control("ListAvailableJahre").setFocus();
        press(Qt::Key_Down);
        click("sbtAddOne");
        screenshot("costs-plan-choice");
        click("btnOK");
    });
    // Opens the dialog answered above; the one chosen plan yields a single page.
    EXPECT_THAT(pdfPages(chooseBudgetPlans()->GetDruckReport()), ElementsAre(HasText("in dem Jahr 2014 -150,00")));
}

} // namespace
