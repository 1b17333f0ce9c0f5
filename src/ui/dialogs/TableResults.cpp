/*
 * The window shows one results table at a time as text, in a three-column list below two radio
 * buttons. The constructor builds the controls but adds no rows, so the opener sets Results and
 * then calls RadioGroup1Click for the first fill. After that the same method runs from the
 * buttons, reading the chosen table afresh each time. The cells hold copies, so nothing done in
 * the list reaches the store.
 */
#include "ui/dialogs/TableResults.h"

#include "platform/Text.h"
#include "results/FileResults.h"
#include "results/TableWords.h"
#include "translation/Translation.h"
#include "ui/kit/TextEdge.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableWidget>

namespace brusvel {

namespace {

QTableWidgetItem* ReadOnlyItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // These flags replace the default set, which includes editing, so a cell can be selected but
    // not changed.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

TFormTableResults::TFormTableResults(QWidget* parent)
    : TFixedDialog("FormTableResults", tr("Таблица результатов"), QSize(563, 407), 16, TPlace::CentredOnScreen, parent)
{
    // ListView1 comes first, so it is first in the tab order.
    ListView1 = new QTableWidget(0, 3, this);
    ListView1->setObjectName("ListView1");
    ListView1->setGeometry(8, 71, 547, 325);
    ListView1->setHorizontalHeaderLabels(
        {PhraseText(TableRowsHeading), PhraseText(TablePointsHeading), PhraseText(TableNameHeading)});
    // The columns take 500 of the 547 pixels, which leaves room for the frame and a vertical
    // scroll bar.
    ListView1->setColumnWidth(0, 100);
    ListView1->setColumnWidth(1, 100);
    ListView1->setColumnWidth(2, 300);
    ListView1->horizontalHeader()->setSectionsClickable(false);
    ListView1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListView1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ListView1->verticalHeader()->hide();
    ListView1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The row height follows the font: a font 18 pixels high gives rows of 22.
    ListView1->verticalHeader()->setDefaultSectionSize(ListView1->fontMetrics().height() + 4);
    ListView1->setShowGrid(true);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setWordWrap(false);
    // The chosen row stays as visible while the radio group has the focus.
    QPalette colours = ListView1->palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Highlight));
    colours.setColor(
        QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::Active, QPalette::HighlightedText));
    ListView1->setPalette(colours);
    ListView1->setAccessibleName(tr("Результаты"));
    ListView1->setAccessibleDescription(tr("Ряды, баллы и имя каждого игрока"));

    RadioGroup1 = new QGroupBox(tr("Сортировка"), this);
    RadioGroup1->setObjectName("RadioGroup1");
    RadioGroup1->setGeometry(8, 7, 305, 58);
    QFont smaller = font();
    smaller.setPixelSize(13);
    // The font is set before contentsRect is read, because the title's height decides where the
    // group's inside begins. The radio buttons inherit it as children.
    RadioGroup1->setFont(smaller);
    FItems = new QButtonGroup(RadioGroup1);
    const QString captions[] = {PhraseText(TableByRowsTitle), PhraseText(TableByBallsTitle)};
    // The items share the group's inside in equal slices, one under the other.
    const QRect inside = RadioGroup1->contentsRect().adjusted(5, 0, -5, 0);
    // The division drops a remainder: a height of 41 gives two slices of 20 and one unused pixel
    // at the bottom.
    const int slice = inside.height() / 2;
    for (int index = 0; index < 2; ++index) {
        auto* item = new QRadioButton(captions[index], RadioGroup1);
        item->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(index));
        item->setGeometry(inside.x(), inside.y() + slice * index, inside.width(), slice);
        // The id given here is what ItemIndex returns, so the order of the captions must match the
        // choice of table in RadioGroup1Click.
        FItems->addButton(item, index);
    }
    FItems->button(0)->setChecked(true);
    // idClicked, unlike a change of the checked item, also comes when the chosen item is clicked again.
    connect(FItems, &QButtonGroup::idClicked, this, &TFormTableResults::RadioGroup1Click);

    ListView1->setFocus();
}

int TFormTableResults::ItemIndex() const
{
    return FItems->checkedId();
}

void TFormTableResults::RadioGroup1Click()
{
    // Dropping the rows also frees their items, which the list owns. It comes before the check, so
    // a window without a store shows an empty list.
    ListView1->setRowCount(0);
    if (!Results)
        return;
    const TResultsTable& table = ItemIndex() == 0 ? Results->ByRows : Results->ByBalls;
    // Entries count from 1 and list rows from 0, so entry 1 lands in row 0; an empty table leaves
    // no rows.
    for (std::int32_t number = 1; number <= table.UsedEntries(); ++number) {
        const TRecFileResult& entry = table[number];
        const int row = ListView1->rowCount();
        ListView1->insertRow(row);
        ListView1->setItem(row, 0, ReadOnlyItem(QString::fromStdString(IntToStr(entry.Rows))));
        ListView1->setItem(row, 1, ReadOnlyItem(QString::fromStdString(IntToStr(entry.Balls))));
        ListView1->setItem(row, 2, ReadOnlyItem(FromCp1251(entry.Name)));
    }
}

} // namespace brusvel
