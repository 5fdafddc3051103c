// The program's only message box.
#pragma once

#include "base/controls/ModalResult.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <set>

enum MessageType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

/// In the order in which they stand in the box.
enum MessageButton {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose
};

/// The message box while it is shown.
inline QPointer<QWidget> gMessageDialog;

/// Shows plain text, in which a carriage return breaks the line. Returns the result of the button pressed, or mrCancel
/// when the box is closed. Return presses the `preferred` button, or else the first.
int StyledMessageDialog(const QString& text, MessageType type, const std::set<MessageButton>& buttons,
                        std::optional<MessageButton> preferred = std::nullopt);

/// A box with only "OK".
void showMessage(const QString& text, MessageType type = mtInformation);
/// A box with "Ja" and "Nein"; true for "Ja". Return answers `preferred`.
bool askYesNo(const QString& text, MessageType type = mtConfirmation, MessageButton preferred = mbYes);
