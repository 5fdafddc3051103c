/*
 * Holds what two kinds of button share, and where they differ. Mouse, accelerator and dialog key
 * all end in the clicked signal, which calls Click of the kind at hand; that runs OnClick through
 * fireClick. TQIRButton takes the focus and can close its dialog with a result, while
 * TQIRSpeedButton never takes the focus and can stay down within a group. Both paint from
 * currentFace, which is changed through changeFace.
 */
#include "base/controls/QIRButton.h"

#include "platform/widgets/ActionBoundary.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr QSize StandardSize{100, 23};
constexpr QSize Padding{14, 8};

bool isEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

QIRButtonBase::QIRButtonBase(const QString& caption)
{
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
}

void QIRButtonBase::changeFace(const std::function<void(ButtonFace&)>& change)
{
    change(currentFace);
    // The size hints are computed from the face, so the layout has to ask for them again.
    updateGeometry();
    update();
}

void QIRButtonBase::setColorStyle(TQIRColorStyle scheme)
{
    changeFace([&](ButtonFace& face) {
        // Only the colours are replaced; the glyph, alignment and style of the face stay.
        static_cast<ButtonColors&>(face) = GetColorStyleColors(scheme, face);
        if (scheme != lcsCustom && face.Style == bsModern && focusPolicy() == Qt::NoFocus)
            face.Alignment = Qt::AlignHCenter;
    });
}

void QIRButtonBase::setGlyph(const QPixmap& strip)
{
    changeFace([&](ButtonFace& face) {
        face.Glyph = strip;
        // Cells are square, so a strip of 32 by 16 has two. A null pixmap has height 0 and must
        // not reach the division.
        face.NumGlyphs = strip.isNull() ? 0 : strip.width() / strip.height();
    });
}

QSize QIRButtonBase::sizeHint() const
{
    return text().isEmpty() ? minimumSizeHint() : minimumSizeHint().expandedTo(StandardSize);
}

QSize QIRButtonBase::minimumSizeHint() const
{
    const QSize padding = text().isEmpty() ? QSize(Padding.height(), Padding.height()) : Padding;
    // The height never falls below 23, even without a caption; the 0 leaves the width to the
    // content.
    return (buttonContentSize(fontMetrics(), text(), currentFace) + padding).expandedTo({0, StandardSize.height()});
}

// True without a handler, otherwise what runAction returns. TQIRButton::Click goes on only after
// true; TQIRSpeedButton::Click ignores it.
bool QIRButtonBase::fireClick()
{
    // A copy, as the handler may give the button another one.
    return !OnClick || runAction(std::function(OnClick));
}

void QIRButtonBase::showPopupMenu()
{
    if (PopupMenu)
        PopupMenu->popup(mapToGlobal(QPoint(0, height())));
}

void QIRButtonBase::paintFace(bool hot, bool down)
{
    QPainter painter(this);
    PaintButtonFace(painter, size(), text(), currentFace, {isEnabled(), hot, down});
}

bool QIRButtonBase::event(QEvent* event)
{
    if (event->type() == QEvent::Enter && OnMouseEnter)
        runAction(OnMouseEnter);
    if (event->type() == QEvent::Leave && OnMouseExit)
        runAction(OnMouseExit);
    // Qt would wait a tenth of a second, and the keys typed meanwhile would go to the wrong field.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        click();
        // Passing the event on as well would let Qt click a second time.
        return true;
    }
    return QAbstractButton::event(event);
}

// Gives caption and result together. A kind that is not in the table, such as bkCustom, leaves
// both as they are. With mrNone, as for bkHelp and bkClose, a click closes no dialog by itself.
void TQIRButton::setKind(TQIRButtonKind newKind)
{
    static const std::map<TQIRButtonKind, std::pair<const char*, int>> presets{
        {bkOK, {"OK", mrOk}},
        {bkCancel, {"Abbrechen", mrCancel}},
        {bkHelp, {"Hilfe", mrNone}},
        {bkYes, {"Ja", mrYes}},
        {bkNo, {"Nein", mrNo}},
        {bkClose, {"Schließen", mrNone}},
        {bkAbort, {"Abbrechen", mrAbort}},
        {bkRetry, {"Wiederholen", mrRetry}},
        {bkIgnore, {"Ignorieren", mrIgnore}},
        {bkAll, {"Alle", mrAll}},
    };
    kind = newKind;
    if (const auto preset = presets.find(kind); preset != presets.end()) {
        setText(preset->second.first);
        // Assigned directly, as setModalResult would turn the kind back into bkCustom.
        modalResult = preset->second.second;
        changeFace([](ButtonFace& face) { face.NumGlyphs = 2; });
    }
}

// To give a preset button another result, call this after setKind, which would overwrite it.
void TQIRButton::setModalResult(int result)
{
    modalResult = result;
    kind = bkCustom;
}

void TQIRButton::setGlyph(const QPixmap& strip)
{
    QIRButtonBase::setGlyph(strip);
    kind = bkCustom;
}

bool TQIRButton::pressByDialogKey(const QWidget& window, const QKeyEvent& key)
{
    const bool escape = key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier;
    for (QAbstractButton* candidate : window.findChildren<QAbstractButton*>()) {
        auto* button = dynamic_cast<TQIRButton*>(candidate);
        // The search also finds buttons in windows that are children of this one; comparing
        // window() leaves those out. The first match is pressed and ends the search.
        if (button && button->window() == &window && button->isVisible() && button->isEnabled()
            && ((isEnter(key) && button->Default) || (escape && button->Cancel))) {
            button->click();
            return true;
        }
    }
    return false;
}

void TQIRButton::Click()
{
    // The handler runs before the dialog closes, so when fireClick returns false the dialog stays
    // open and its entries are kept.
    if (isHidden() || !fireClick())
        return;
    if (auto* dialog = qobject_cast<QDialog*>(window()); dialog && modalResult != mrNone)
        dialog->done(modalResult);
    showPopupMenu();
}

void TQIRButton::paintEvent(QPaintEvent*)
{
    paintFace(underMouse() || hasFocus(), isDown());
    if (hasFocus() && isEnabled()) {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // The outline reaches one pixel beyond the width given to drawRect, so -4 leaves three
        // pixels free on the right as on the left: at width 100 it runs from 3 to 96.
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void TQIRButton::keyPressEvent(QKeyEvent* event)
{
    // An Enter that is held down walks through the fields, but must not press the button it arrives at.
    if (!isEnter(*event))
        QIRButtonBase::keyPressEvent(event);
    else if (!event->isAutoRepeat())
        setDown(true);
}

void TQIRButton::keyReleaseEvent(QKeyEvent* event)
{
    if (!isEnter(*event))
        return QIRButtonBase::keyReleaseEvent(event);
    // Only a press that began on this button counts: an Enter pressed elsewhere and released here
    // finds it up and does nothing.
    if (isDown() && !event->isAutoRepeat()) {
        setDown(false);
        click();
    }
}

TQIRSpeedButton::TQIRSpeedButton(const QString& caption) : QIRButtonBase(caption)
{
    // Replaces the policy set by the base, so that a click leaves the focus in the field being
    // edited.
    setFocusPolicy(Qt::NoFocus);
    changeFace([](ButtonFace& face) {
        face.Alignment = Qt::AlignLeft;
        face.ShadowColor = Qt::black;
    });
}

void TQIRSpeedButton::setStaysDown(bool down)
{
    // Group 0 means no group. The loop raises this button too, which the assignment below makes
    // good; the inner calls pass false and so go no deeper.
    if (down && GroupIndex != 0 && parentWidget()) {
        for (QObject* sibling : parentWidget()->children()) {
            if (auto* other = dynamic_cast<TQIRSpeedButton*>(sibling); other && other->GroupIndex == GroupIndex)
                other->setStaysDown(false);
        }
    }
    staysDown = down;
    update();
}

void TQIRSpeedButton::Click()
{
    showPopupMenu();
    fireClick();
}

void TQIRSpeedButton::paintEvent(QPaintEvent*)
{
    paintFace(underMouse(), isDown() || staysDown);
}

void TQIRSpeedButton::mousePressEvent(QMouseEvent* event)
{
    if (GroupIndex != 0 && event->button() == Qt::LeftButton)
        setStaysDown(!staysDown || !AllowAllUp);
    QIRButtonBase::mousePressEvent(event);
}
