/*
 * Lets the user move accounts between two lists, those of one EÜR line and the others of the club.
 * Each item remembers the list it was filled into, and moving it changes nothing but its place. On
 * OK the items whose present list differs from the remembered one are the changes, and only these
 * go to EuerBO. Cancelling therefore has nothing to undo.
 */
#include "modules/euer/U_EUERKontoZuordnung.h"

#include "rules/BO_EUER.h"

#include <QShortcut>

namespace {

// The number is kept beside the shown text, so that nobody has to read it back out of "1200 :
// Bank".
constexpr int NumberRole = Qt::UserRole;
/// The list in which the account stood when the dialog opened.
constexpr int OriginRole = Qt::UserRole + 1;
constexpr QSize ListSize{300, 380};

// Uses the object name of the list as the origin, so the two lists must have different names and
// be named before they are filled.
void fill(QListWidget* list, const std::vector<KontoDTO>& accounts)
{
    for (const KontoDTO& konto : accounts) {
        auto* item = new QListWidgetItem(QString::number(konto.Nummer) + " : " + konto.Bezeichnung);
        item->setData(NumberRole, konto.Nummer);
        item->setData(OriginRole, list->objectName());
        list->addItem(item);
    }
}

// Collects the accounts that were not in this list at the start. Account 1200 moved from
// listAndereKonten to listZugeordnetKonten is reported by the second list; moved back, it matches
// its origin again and is reported by neither.
std::vector<EUERKontoMapDTO> movedInto(const QListWidget* list, const EUERKontoDTO& line)
{
    std::vector<EUERKontoMapDTO> moved;
    for (int i = 0; i < list->count(); ++i) {
        if (const QListWidgetItem* item = list->item(i); item->data(OriginRole).toString() != list->objectName())
            moved.push_back({line.Kennzahl, item->data(NumberRole).toInt(), line.VereinId});
    }
    return moved;
}

} // namespace

QHBoxLayout* euerLineHeader(const EUERKontoDTO& line)
{
    auto* kennzahl = digits(named<QLineEdit>("editEuerKontoKennzahl", line.Kennzahl), 8);
    setFieldWritable(kennzahl, false);
    QLabel* name = bold(paragraph(line.Bezeichnung, "lblEuerKontoBez"));
    name->setAlignment(Qt::AlignVCenter);
    return row({"Kennzahl", kennzahl, {name, 1}});
}

int TfrmEUERKontoZuordnung::DoIt(const QString& pKennzahl)
{
    return TfrmEUERKontoZuordnung(EuerBO::getInstance().getEuerKonto(pKennzahl).value()).ShowModal();
}

TfrmEUERKontoZuordnung::TfrmEUERKontoZuordnung(EUERKontoDTO line)
    : TfrmCustomDialog("frmEUERKontoZuordnung",
                       {.caption = "EÜR Kontenzuordnung",
                        .title = "Konten zuordnen",
                        .explanation =
                            "Ein Doppelklick oder die Leertaste bringt ein Konto in die andere Liste.\r\r"
                            "Ein Konto zählt auf einer einzigen Einnahmen- und einer einzigen Ausgabenzeile: Hier "
                            "zugeordnet, verlässt es die Zeile derselben Art, auf der es stand. Ausgaben auf Konten, "
                            "die keiner Ausgabenzeile zugeordnet sind, stehen unter den übrigen Betriebsausgaben."}),
      iEUERKonto(std::move(line))
{
    addContent(euerLineHeader(iEUERKonto));
    addContent({row({{labelsAbove({{"Andere Konten", listAndereKonten}}), 1},
                     column({stretch, moveButton("sbtAddOne", ">", listAndereKonten, listZugeordnetKonten),
                             moveButton("sbtRemoveOne", "<", listZugeordnetKonten, listAndereKonten), stretch}),
                     {labelsAbove({{"Zugeordnete Konten", listZugeordnetKonten}}), 1}}),
                1});
    fillZuordnung();
}

void TfrmEUERKontoZuordnung::fillZuordnung()
{
    EuerBO& euer = EuerBO::getInstance();
    fill(listAndereKonten, euer.getGegenMapKontoList(iEUERKonto.Kennzahl));
    fill(listZugeordnetKonten, euer.getMapKontoList(iEUERKonto.Kennzahl));
    for (QListWidget* list : {listAndereKonten, listZugeordnetKonten}) {
        list->setMinimumSize(ListSize);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Switched on after filling, so the list is sorted once. From then on addItem puts a moved
        // account in its sorted place, and row 0 is chosen only when the order is final.
        list->setSortingEnabled(true);
        list->sortItems();
        list->setCurrentRow(0);
    }
}

// Button, double-click and space bar all end in the same OnClick, so an account moves in the same
// way whichever is used.
TQIRSpeedButton* TfrmEUERKontoZuordnung::moveButton(const char* name, const QString& caption, QListWidget* from,
                                                    QListWidget* to)
{
    auto* made = named<TQIRSpeedButton>(name, caption);
    made->setColorStyle(lcsAqua);
    made->changeFace([](ButtonFace& face) { face.Alignment = Qt::AlignHCenter; });
    made->setFixedSize(30, 26);
    made->OnClick = [from, to] {
        // takeItem hands the item over to the caller, and addItem gives it to the other list with
        // its number and origin intact. With no current row, as in an empty list, it returns null
        // and nothing happens.
        if (QListWidgetItem* item = from->takeItem(from->currentRow())) {
            to->addItem(item);
            to->setCurrentItem(item);
        }
    };
    connect(from, &QListWidget::doubleClicked, made, &QAbstractButton::click);
    // The shortcut works only while its own list has the focus. That decides the direction; with a
    // wider scope the space bar would be ambiguous between the two lists.
    auto* key = new QShortcut(Qt::Key_Space, from, nullptr, nullptr, Qt::WidgetShortcut);
    connect(key, &QShortcut::activated, made, &QAbstractButton::click);
    return made;
}

void TfrmEUERKontoZuordnung::btnOKClick()
{
    // The accounts that left the line come first, those that joined it second. Both arguments have
    // the same type, so the compiler would not notice a swap.
    EuerBO::getInstance().changeAssignments(iEUERKonto, movedInto(listAndereKonten, iEUERKonto),
                                            movedInto(listZugeordnetKonten, iEUERKonto));
    done(mrOk);
}
