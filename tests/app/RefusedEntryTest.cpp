#include "app/accounts/U_Kontenplan.h"
#include "modules/costs/U_Kostenstellen.h"
#include "modules/inventory/U_Inventarplan.h"
#include "platform/widgets/EntryField.h"
#include "support/ClubTest.h"
#include "support/Ui.h"

namespace {

using RefusedEntry = ClubTest;

// A text that a field cannot take is left as it was typed, marked with its own reason: what leaving the field would
// propose, check or write from the number behind it does not happen, and saving names that reason.
TEST_F(RefusedEntry, StaysAsTypedWithItsOwnReasonAndNothingFollowsFromIt)
{
    const auto changeAccount = [] {
        int nummer = 610;
        return TfrmKontenplan::DoIt(Dataset::State::Edit, nummer);
    };
    const struct {
        const char *window, *begin, *field, *typed, *reason;
        /// A field beside it, whose text leaving the field must not change.
        const char* beside;
        std::function<int()> open;
        const char *save = "btnSpeichern", *discard = "btnVerwerfen";
    } cases[] = {
        {"frmKostenstellen", "btnNeu", "editKontoNr", "12.5", "\"12.5\" ist keine ganze Zahl", "editKontoBez",
         [] { return TfrmKostenstellen::DoIt(); }},
        {"frmKostenstellen", "btnNeu", "editKontoNr", "1234567890123", "zu viele Stellen", "editKontoBez",
         [] { return TfrmKostenstellen::DoIt(); }},
        {"frmInventarplan", "btnNeu", "editNummer", "1.2.3", "\"1.2.3\" ist keine ganze Zahl", "editAfa",
         [] { return TfrmInventarplan::DoIt(); }},
        {"frmKontenplan", nullptr, "editUSteuerNr", "1e3", "\"1e3\" ist keine ganze Zahl", "editUStPozent",
         changeAccount, "btnOK", "btnAbbrechen"},
        {"frmKontenplan", nullptr, "editVStNr", "-", "\"-\" ist keine ganze Zahl", "editVstPozent", changeAccount,
         "btnOK", "btnAbbrechen"},
    };
    for (const auto& wrong : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(wrong.window, wrong.field, wrong.typed).toStdString());
        expectWindow(wrong.window, [&] {
            if (wrong.begin)
                click(wrong.begin);
            const QString beside = textOf(wrong.beside);
            enter(wrong.field, QString(wrong.typed) + '\t');
            EXPECT_EQ(textOf(wrong.field), wrong.typed);
            EXPECT_THAT(markOf(&control(wrong.field)), HasText(wrong.reason));
            EXPECT_EQ(textOf(wrong.beside), beside);
            expectMessage(wrong.reason);
            click(wrong.save);
            EXPECT_EQ(focusedName(), wrong.field);
            EXPECT_THAT(markOf(&control(wrong.field)), HasText(wrong.reason));
            click(wrong.discard);
        });
        wrong.open();
    }
}

} // namespace
