// The booking window of a new club whose cash account holds 1.000,00.
#pragma once

#include "app/booking/U_Buchung.h"
#include "rules/BO_Buchung.h"
#include "support/ClubTest.h"
#include "support/Ui.h"

class BookingWindow : public ClubTest {
protected:
    BookingWindow() { openAccount(100, 1000); }

    static void inJournal(std::function<void()> drive, int account = 100)
    {
        expectWindow("frmBuchung", std::move(drive));
        int caller = 0;
        TfrmBuchung::DoIt(caller, account);
    }

    /// Starts a booking, and types up to its counter account.
    static void begin(const QString& date, const QString& amount, const QString& counter)
    {
        click("btnNeu");
        type("7\n" + date + '\n' + amount + '\n' + counter + '\n');
    }

    static void expectConfirmation(std::function<void()> check = [] {})
    {
        expectWindow("frmBuchungInfo", [=] {
            check();
            type("\n");
        });
    }

    /// `after` says what is to open after the confirmation.
    static void save(const std::function<void()>& after = [] {})
    {
        expectConfirmation();
        after();
        click("btnSpeichern");
    }

    static void remove(const std::function<void()>& after = [] {})
    {
        expectMessage("Wollen Sie die gewählte Buchung löschen ?", mrYes);
        after();
        click("btnLoeschen");
    }

    /// In the order of their IDs, without the opening balances.
    std::vector<BuchungDTO> bookings() const
    {
        std::vector<BuchungDTO> all = BuchungBO::getInstance().getBuchungList(clubID);
        std::erase_if(all, [](const BuchungDTO& booking) { return booking.GKontoNr == Accounts::OpeningBalance; });
        return all;
    }

    static bool isEditing() { return control("btnVerwerfen").isEnabled(); }
};
