// Short ways to make named controls and to lay them out, so that a window's code mirrors its screen:
//
//     group("grbKonto", "Konto", labelsAbove({{"Konto Nr.", digits(editKontoNr, 4)}, {"Bezeichnung", editKontobez}}))
//
// What is made here has no parent until it is put into a layout.
#pragma once

#include "base/controls/FieldMarks.h"
#include "base/controls/Look.h"
#include "base/controls/MessageDialog.h"
#include "base/controls/QIRButton.h"
#include "base/controls/QIREdit.h"
#include "platform/widgets/ActionBoundary.h"
#include "platform/widgets/DataControls.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>

#include <variant>

template <class Widget, class... Arguments>
Widget* named(const char* name, Arguments&&... arguments)
{
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

/// A button in the program's colours; `glyphName` as for glyph().
TQIRButton* button(const char* name, const QString& caption, std::function<void()> onClick = {},
                   const char* glyphName = nullptr);
/// The same, but it leaves the focus where it is.
TQIRSpeedButton* speedButton(const char* name, const QString& caption, std::function<void()> onClick = {});
/// The small button beside a field that opens a list to choose from. F4 in the field presses it.
TQIRSpeedButton* chooserButton(const char* name, QWidget* field, std::function<void()> onClick,
                               const char* glyphName = "search");

/// Plain text, in which a carriage return breaks the line.
QLabel* label(const QString& text = {}, const char* name = "");
/// The same, wrapped to the width it gets.
QLabel* paragraph(const QString& text = {}, const char* name = "");

/// The name behind a number, such as an account's. A long one is cut off rather than widening the window.
DataLabel* nameLabel(const char* name, Dataset& dataset, const std::string& field);

void setDigitWidth(QWidget* widget, int count);
/// Keeps the controls around it from jumping when it is hidden.
QWidget* keepRoomWhenHidden(QWidget* widget);
void setBold(QWidget* widget, bool bold = true);

/// Makes a field as wide as that many digits.
template <class Widget>
Widget* digits(Widget* widget, int count)
{
    setDigitWidth(widget, count);
    return widget;
}

template <class Widget>
Widget* bold(Widget* widget)
{
    setBold(widget);
    return widget;
}

/// Room that grows.
constexpr struct Stretch {
} stretch;

/// What a layout can hold: a control, a layout, a fixed text or a stretch. `{grid, 1}` takes a share of the spare room.
struct LayoutItem {
    LayoutItem(QWidget* widget, int share = 0) : content(widget), share(share) {}
    LayoutItem(QLayout* layout, int share = 0) : content(layout), share(share) {}
    LayoutItem(const char* text) : content(label(text)) {}
    LayoutItem(Stretch) : share(1) {}

    std::variant<std::monostate, QWidget*, QLayout*> content;
    int share = 0;
};

struct LabelledItem {
    QString caption;
    LayoutItem item;
};

QHBoxLayout* row(const std::vector<LayoutItem>& items);
QVBoxLayout* column(const std::vector<LayoutItem>& items);
/// One field below the other, each with its label at the left.
QGridLayout* labelsBeside(const std::vector<LabelledItem>& fields);
/// One field beside the other, each with its label above.
QGridLayout* labelsAbove(const std::vector<LabelledItem>& fields);

QGroupBox* group(const char* name, const QString& title, QLayout* content);
/// A plain container, to show, hide or enable several controls at once.
QWidget* panel(const char* name, QLayout* content);
/// Gives a container a background of its own.
void setBackground(QWidget* container, const QColor& color);
