// The program's buttons. TQIRButton takes the focus and can end a dialog; TQIRSpeedButton takes no focus and can stay
// down in a group. Both run `OnClick` behind the action boundary.
#pragma once

#include "base/controls/ModalResult.h"
#include "base/controls/QIRButtons.h"

#include <QAbstractButton>
#include <QMenu>
#include <QPointer>

class QIRButtonBase : public QAbstractButton {
public:
    const ButtonFace& face() const { return currentFace; }
    /// Changes the look: `button.changeFace([](ButtonFace& face) { face.Layout = blGlyphTop; })`.
    void changeFace(const std::function<void(ButtonFace&)>& change);
    void setColorStyle(TQIRColorStyle scheme);
    /// A strip of square cells.
    virtual void setGlyph(const QPixmap& strip);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    std::function<void()> OnClick;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseExit;
    QPointer<QMenu> PopupMenu;

protected:
    explicit QIRButtonBase(const QString& caption);

    virtual void Click() = 0;
    /// False when `OnClick` failed.
    bool fireClick();
    void showPopupMenu();
    void paintFace(bool hot, bool down);
    bool event(QEvent* event) override;

private:
    ButtonFace currentFace;
};

class TQIRButton : public QIRButtonBase {
public:
    explicit TQIRButton(const QString& caption = {}) : QIRButtonBase(caption) {}

    TQIRButtonKind Kind() const { return kind; }
    /// Sets caption and modal result to those of a standard button.
    void setKind(TQIRButtonKind kind);

    int ModalResult() const { return modalResult; }
    /// A result other than mrNone ends the button's dialog after `OnClick`.
    void setModalResult(int result);
    void setGlyph(const QPixmap& strip) override;

    /// Presses the button of `window` that stands for this key, if there is one: Enter for `Default`, Escape for
    /// `Cancel`.
    static bool pressByDialogKey(const QWidget& window, const QKeyEvent& key);

    bool Default = false;
    bool Cancel = false;

protected:
    void Click() override;
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    TQIRButtonKind kind = bkCustom;
    int modalResult = mrNone;
};

class TQIRSpeedButton : public QIRButtonBase {
public:
    explicit TQIRSpeedButton(const QString& caption = {});

    /// Whether the button stays down in its group.
    bool Down() const { return staysDown; }
    /// Releases the other buttons of the group.
    void setStaysDown(bool down);

    /// Buttons of one parent with the same index other than 0 exclude each other.
    int GroupIndex = 0;
    bool AllowAllUp = false;

protected:
    void Click() override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool staysDown = false;
};
