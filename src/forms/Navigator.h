// The ways from a window to windows of later layers. The application fills them in at its start.
#pragma once

#include "domain/Zeitraum.h"

#include <QString>

#include <functional>

/// The lists of the account picker.
enum class AccountKind { Vat = 7, InputVat = 8, Counter = 11, Nominal = 12 };

struct Navigator {
    std::function<void()> showBackupDialog;
    std::function<void()> showJournalExport;
    std::function<void()> showReportChooser;
    /// The report centre with the report of that caption, within the menu entry `parentCaption`.
    std::function<void(int kommvon, const QString& caption, const QString& parentCaption)> showReport;
    /// The report centre, modal, with the printed VAT pre-return.
    std::function<void(const Zeitraum& period, bool pBerichtigt)> showVatReturn;
    std::function<void()> showEuerNotice;
    /// The account picker; returns its modal result.
    std::function<int(AccountKind kind, int& pKontoNr)> chooseAccount;
};

inline Navigator navigator;
