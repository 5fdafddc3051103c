/*
 * Creates the controls and layouts from which the windows are put together. Rows and columns go
 * through box(), and the two labelled grids through addLabelled(); both use firstWidget() to tie a
 * label to its field as its buddy. Controls come into being without a place in a window, and get
 * their parent when the layout that holds them is set on a widget, as panel() and group() do.
 */
#include "forms/Widgets.h"

#include <QShortcut>

namespace {

constexpr int Spacing = 6;

/// The control that a label in front of the item belongs to.
QWidget* firstWidget(const LayoutItem& item)
{
    // Looks at the first entry of a layout and no deeper: the result is null if the layout is
    // empty or begins with a stretch or another layout.
    if (auto* const* layout = std::get_if<QLayout*>(&item.content))
        return (*layout)->isEmpty() ? nullptr : (*layout)->itemAt(0)->widget();
    auto* const* widget = std::get_if<QWidget*>(&item.content);
    return widget ? *widget : nullptr;
}

// Pairs a label with the item right behind it. In row({label, edit}) the first pass remembers the
// label and the second makes the edit its buddy. A label that already has a buddy keeps it.
template <class Box>
Box* box(const std::vector<LayoutItem>& items)
{
    auto* layout = new Box;
    layout->setSpacing(Spacing);
    QLabel* caption = nullptr;
    for (const LayoutItem& item : items) {
        // A text in front of a field is its label, and names it where the field refuses what was typed.
        if (auto* field = qobject_cast<QLineEdit*>(firstWidget(item)); field && caption && !caption->buddy())
            caption->setBuddy(field);
        // The cast gives null for anything but a label, so a stretch or another control in between
        // ends the pairing.
        caption = qobject_cast<QLabel*>(firstWidget(item));
        if (auto* const* widget = std::get_if<QWidget*>(&item.content))
            layout->addWidget(*widget, item.share);
        else if (auto* const* inner = std::get_if<QLayout*>(&item.content))
            layout->addLayout(*inner, item.share);
        else
            layout->addStretch(item.share);
    }
    return layout;
}

// True after setFixedWidth(), which sets both limits to the same value, as setDigitWidth() does.
bool hasFixedWidth(const QWidget* widget)
{
    return widget->minimumWidth() == widget->maximumWidth();
}

/// Puts the label at (row, column) and the field one step further down or to the right.
void addLabelled(QGridLayout& grid, const LabelledItem& field, QPoint at, QPoint step)
{
    QLabel* caption = label(field.caption);
    caption->setBuddy(firstWidget(field.item));
    grid.addWidget(caption, at.y(), at.x());

    // In these points x is the column and y the row. For the third field of labelsAbove(), the
    // label is at {2, 0}, and the step {0, 1} puts the field in column 2, row 1.
    at += step;
    // Without an alignment, a widget narrower than its cell would be centred in it; other widgets
    // fill the cell.
    if (auto* const* widget = std::get_if<QWidget*>(&field.item.content))
        grid.addWidget(*widget, at.y(), at.x(), hasFixedWidth(*widget) ? Qt::AlignLeft : Qt::Alignment());
    else if (auto* const* layout = std::get_if<QLayout*>(&field.item.content))
        grid.addLayout(*layout, at.y(), at.x());
}

} // namespace

TQIRButton* button(const char* name, const QString& caption, std::function<void()> onClick, const char* glyphName)
{
    auto* made = named<TQIRButton>(name, caption);
    made->setColorStyle(lcsAqua);
    made->OnClick = std::move(onClick);
    if (glyphName)
        made->setGlyph(glyph(glyphName));
    return made;
}

TQIRSpeedButton* speedButton(const char* name, const QString& caption, std::function<void()> onClick)
{
    auto* made = named<TQIRSpeedButton>(name, caption);
    made->setColorStyle(lcsAqua);
    made->OnClick = std::move(onClick);
    return made;
}

TQIRSpeedButton* chooserButton(const char* name, QWidget* field, std::function<void()> onClick, const char* glyphName)
{
    TQIRSpeedButton* made = speedButton(name, {}, std::move(onClick));
    made->setGlyph(glyph(glyphName, 14));
    made->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    made->setToolTip("Auswählen (F4)");
    // WidgetShortcut limits F4 to the moment when `field` itself has the focus, so several
    // choosers in a window can use the same key. The field owns the shortcut.
    auto* key = new QShortcut(Qt::Key_F4, field, nullptr, nullptr, Qt::WidgetShortcut);
    QObject::connect(key, &QShortcut::activated, made, &QAbstractButton::click);
    return made;
}

QLabel* label(const QString& text, const char* name)
{
    auto* made = named<QLabel>(name);
    // Keeps text that contains angle brackets from being taken for rich text.
    made->setTextFormat(Qt::PlainText);
    made->setText(QString(text).replace('\r', '\n'));
    return made;
}

QLabel* paragraph(const QString& text, const char* name)
{
    QLabel* made = label(text, name);
    made->setWordWrap(true);
    made->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return made;
}

DataLabel* nameLabel(const char* name, Dataset& dataset, const std::string& field)
{
    auto* made = named<DataLabel>(name, dataset, field);
    // A long name from the data then does not widen the window; the label takes the width the
    // layout gives it.
    made->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return made;
}

void setDigitWidth(QWidget* widget, int count)
{
    constexpr int Frame = 14;
    // Measured in the widget's current font, so a later change of font does not adjust the width.
    // With digits 7 pixels wide, a count of 8 gives 8 * 7 + 14 = 70.
    widget->setFixedWidth(widget->fontMetrics().horizontalAdvance(QString(count, '0')) + Frame);
}

QWidget* keepRoomWhenHidden(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    // The layout keeps the widget's place free while it is hidden, so its neighbours do not move.
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
}

void setBold(QWidget* widget, bool bold)
{
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

QHBoxLayout* row(const std::vector<LayoutItem>& items)
{
    return box<QHBoxLayout>(items);
}

QVBoxLayout* column(const std::vector<LayoutItem>& items)
{
    return box<QVBoxLayout>(items);
}

QGridLayout* labelsBeside(const std::vector<LabelledItem>& fields)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(2 * Spacing);
    grid->setVerticalSpacing(Spacing);
    // The field column takes the spare width, and the labels keep the width they need.
    grid->setColumnStretch(1, 1);
    for (int i = 0; i < std::ssize(fields); ++i)
        addLabelled(*grid, fields[i], {0, i}, {1, 0});
    return grid;
}

QGridLayout* labelsAbove(const std::vector<LabelledItem>& fields)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(2 * Spacing);
    grid->setVerticalSpacing(2);
    // Stays false if no column takes a share. An empty column behind the last field then takes the
    // spare width: column 3 for three fields.
    bool grows = false;
    for (int i = 0; i < std::ssize(fields); ++i) {
        addLabelled(*grid, fields[i], {i, 0}, {0, 1});
        const QWidget* widget = firstWidget(fields[i].item);
        // A line edit expands by default, and setFixedWidth() leaves that policy as it is, hence
        // the separate test for a fixed width.
        const bool isText =
            widget && !hasFixedWidth(widget) && widget->sizePolicy().horizontalPolicy() == QSizePolicy::Expanding;
        // A text field without a share gets 1, a given share of 2 stays 2, and a fixed field
        // without a share gets 0.
        const int share = std::max(fields[i].item.share, isText ? 1 : 0);
        grid->setColumnStretch(i, share);
        grows |= share > 0;
    }
    // Fields of fixed width stay together at the left.
    if (!grows)
        grid->setColumnStretch(static_cast<int>(fields.size()), 1);
    return grid;
}

QGroupBox* group(const char* name, const QString& title, QLayout* content)
{
    auto* made = named<QGroupBox>(name, title);
    // Replaces margins the caller has set on the layout; other margins have to be set after this
    // call, and the same goes for panel().
    content->setContentsMargins(8, 6, 8, 8);
    made->setLayout(content);
    return made;
}

QWidget* panel(const char* name, QLayout* content)
{
    auto* made = named<QWidget>(name);
    content->setContentsMargins(0, 0, 0, 0);
    made->setLayout(content);
    return made;
}

void setBackground(QWidget* container, const QColor& color)
{
    QPalette palette = container->palette();
    palette.setColor(QPalette::Window, color);
    container->setPalette(palette);
    // A plain child widget does not paint its palette's window colour unless this is switched on.
    container->setAutoFillBackground(true);
}
