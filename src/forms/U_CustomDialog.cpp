/*
 * Lays a dialog out in two halves: help button, title and explanation in `panLeft`, and on the
 * right the content above a bar of buttons. The constructor places the still empty `content` and
 * `ownButtons` layouts, and derived dialogs fill them afterwards through the add methods. A dialog
 * ends through done(), whose result ShowModal() hands to the caller.
 */
#include "forms/U_CustomDialog.h"

namespace {

constexpr int ExplanationDigits = 34;
constexpr QSize MenuButtonSize{260, 36};
constexpr QColor ContentColor{214, 229, 248};

} // namespace

TfrmCustomDialog::TfrmCustomDialog(const char* name, const Texts& texts) : TfrmBasicForm(name, texts.caption)
{
    sbtHilfe->setColorStyle(lcsAqua);
    sbtHilfe->setGlyph(glyph("help"));
    sbtHilfe->setToolTip("Hilfe (F1)");
    sbtHilfe->setShortcut(Qt::Key_F1);
    sbtHilfe->OnClick = showHelp;
    btnAbbrechen->Cancel = true;

    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    lblTitel->setFont(titleFont);
    lblTitel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The texts mark line breaks with '\r', while a label breaks at '\n'.
    lblTitel->setText(QString(texts.title).replace('\r', '\n'));
    lblInhalt->setText(QString(texts.explanation).replace('\r', '\n'));

    panLeft =
        digits(panel("panLeft", column({row({stretch, sbtHilfe}), lblTitel, lblInhalt, stretch})), ExplanationDigits);
    // Has to follow panel(), which sets the margins of its layout to zero.
    panLeft->layout()->setContentsMargins(12, 8, 12, 12);
    panLeft->layout()->setSpacing(10);

    panBottom = panel("panBottom", row({ownButtons, stretch, btnOK, btnAbbrechen}));
    panRight = panel("panRight", column({{content, 1}, panBottom}));
    panRight->layout()->setContentsMargins(12, 12, 12, 12);
    panRight->layout()->setSpacing(12);
    setBackground(panRight, ContentColor);

    setLayout(row({panLeft, {panRight, 1}}));
    layout()->setContentsMargins(0, 0, 0, 0);
    layout()->setSpacing(0);
}

void TfrmCustomDialog::addContent(const LayoutItem& item)
{
    // The wrapping column lets a widget, a layout and a stretch be added alike, and the item's
    // share becomes the share of the wrapper.
    content->addLayout(column({item}), item.share);
}

void TfrmCustomDialog::addAllButton(bool& all)
{
    // The button keeps a reference to `all`, so the variable must live as long as the button can
    // be clicked.
    addButtons({button(
        "btnAlle", "A&lle",
        [this, &all] {
            all = true;
            done(mrOk);
        },
        "accounts")});
}

void TfrmCustomDialog::addButtons(const QWidgetList& buttons)
{
    for (QWidget* added : buttons)
        ownButtons->addWidget(added);
}

void TfrmCustomDialog::addMenu(const std::vector<TQIRButton*>& choices)
{
    QVBoxLayout* menu = column({});
    for (TQIRButton* choice : choices) {
        // Takes btnOK out of the bar where it is one of the choices; for a button that is not in
        // the bar this does nothing.
        panBottom->layout()->removeWidget(choice);
        choice->changeFace([](ButtonFace& face) { face.Alignment = Qt::AlignLeft; });
        // A button whose caption needs 300 x 30 gets 300 x 36, so long captions widen it and short
        // ones keep the common size.
        choice->setMinimumSize(choice->minimumSizeHint().expandedTo(MenuButtonSize));
        menu->addWidget(choice);
    }
    addContent(menu);
    addContent(stretch);
}
