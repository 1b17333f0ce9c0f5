/*
 * Checks the results window: its fixed layout, how it lists the two results tables, when it
 * refreshes the list and how it closes. The tests share one FResults, which is cleared before each
 * of them, and fill its tables directly in memory. A form reads them through its Results pointer,
 * which has to be set before the list is filled, and it builds the list anew on every choice in
 * the radio group. Shown then turns the list into lines of text that are compared as a whole.
 */
#include "ui/dialogs/TableResults.h"

#include "DialogChecks.h"
#include "Modal.h"
#include "results/FileResults.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>

#include <initializer_list>

using namespace brusvel;
using namespace brusvel::testing;

// Lets the entries travel through QVariant as test data. The macro has to stand outside any
// namespace, so the type is named in full.
Q_DECLARE_METATYPE(brusvel::TRecFileResult)

namespace {

// The window only reads the tables: any question to the dialogs would be a fault.
class TNoDialogs : public IResultsDialogs {
public:
    // QFAIL returns without a value, so it fits only this method. The other two return a result
    // and use qFatal, which ends the whole run.
    void ShowMalformedFile() override { QFAIL("unexpected message box"); }
    bool EditName(std::string&) override
    {
        qFatal("unexpected name window");
        return false;
    }
    int ShowTable(TFileResults&) override
    {
        qFatal("unexpected results window");
        return 0;
    }
};

void Fill(TResultsTable& table, std::initializer_list<TRecFileResult> entries)
{
    // Entries are numbered from 1. Only as many as are given get overwritten; any further ones
    // keep what they held.
    std::int32_t number = 1;
    for (const TRecFileResult& entry : entries)
        table[number++] = entry;
}

// The list as "rows|balls|name" lines, to compare whole lists at once.
QStringList Shown(const TFormTableResults& form)
{
    QStringList lines;
    for (int row = 0; row < form.ListView1->rowCount(); ++row) {
        QStringList cells;
        // Expects an item in all three cells of a row, an empty name included.
        for (int column = 0; column < 3; ++column)
            cells << form.ListView1->item(row, column)->text();
        lines << cells.join('|');
    }
    return lines;
}

} // namespace

class TableResultsTest : public QObject {
    Q_OBJECT

private:
    TNoDialogs FDialogs;
    // Declared after FDialogs, which it is given when it is constructed. The directory does not
    // exist, so no results from disk can get into the tests.
    TFileResults FResults{"/nonexistent-results-directory", FDialogs};

    QRadioButton* Item(TFormTableResults& form, int index)
    {
        // The buttons are found by object name, RadioGroup1Item0 and RadioGroup1Item1.
        return form.RadioGroup1->findChild<QRadioButton*>(QStringLiteral("RadioGroup1Item%1").arg(index));
    }

private slots:
    void init() { FResults.Clear(); }

    void Window()
    {
        TFormTableResults form;
        CheckFixedDialog(
            form, QStringLiteral("FormTableResults"), QStringLiteral("Таблица результатов"), QSize(563, 407), 16);
        // A failed check inside the helper returns only from the helper, so the test has to stop
        // by itself.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(form.findChildren<QPushButton*>().isEmpty());

        QTableWidget* list = form.ListView1;
        QCOMPARE(list->objectName(), QStringLiteral("ListView1"));
        QCOMPARE(list->geometry(), QRect(8, 71, 547, 325));
        QCOMPARE(list->columnCount(), 3);
        const QString headers[] = {QStringLiteral("Ряды"), QStringLiteral("Баллы"), QStringLiteral("Имя")};
        const int widths[] = {100, 100, 300};
        for (int column = 0; column < 3; ++column) {
            QCOMPARE(list->horizontalHeaderItem(column)->text(), headers[column]);
            QCOMPARE(list->columnWidth(column), widths[column]);
        }
        QVERIFY(!list->horizontalHeader()->sectionsClickable());
        // The form has not been shown, so isVisible would be false for any widget. isVisibleTo
        // tells whether the header would appear together with the form.
        QVERIFY(!list->verticalHeader()->isVisibleTo(&form));
        QVERIFY(list->showGrid());
        QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
        // The selected row keeps its colour when the window is not the active one.
        QCOMPARE(list->palette().color(QPalette::Inactive, QPalette::Highlight),
            list->palette().color(QPalette::Active, QPalette::Highlight));
        QCOMPARE(form.focusWidget(), list);
        // Nothing is listed yet: Results is not set and no choice has been made.
        QCOMPARE(list->rowCount(), 0);

        QCOMPARE(form.RadioGroup1->objectName(), QStringLiteral("RadioGroup1"));
        QCOMPARE(form.RadioGroup1->title(), QStringLiteral("Сортировка"));
        QCOMPARE(form.RadioGroup1->geometry(), QRect(8, 7, 305, 58));
        QCOMPARE(form.RadioGroup1->font().pixelSize(), 13);
        QCOMPARE(Item(form, 0)->text(), QStringLiteral("По количеству убранных рядов"));
        QCOMPARE(Item(form, 1)->text(), QStringLiteral("По количеству набранных баллов"));
        QVERIFY(Item(form, 0)->isChecked());
        QCOMPARE(form.ItemIndex(), 0);
        for (int index = 0; index < 2; ++index)
            QVERIFY(form.RadioGroup1->contentsRect().contains(Item(form, index)->geometry()));
    }

    void Listing_data()
    {
        QTest::addColumn<QList<TRecFileResult>>("entries");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("empty table") << QList<TRecFileResult>{} << QStringList{};
        // Names are kept as single bytes in code page 1251, so the four bytes come out as "Вася".
        // An empty name is still listed.
        QTest::newRow("three used entries")
            << QList<TRecFileResult>{{12, 3400, "\xC2\xE0\xF1\xFF"}, {5, 900, "Bob"}, {1, 80, ""}}
            << QStringList{QStringLiteral("12|3400|Вася"), "5|900|Bob", "1|80|"};
        QTest::newRow("points without rows are listed")
            << QList<TRecFileResult>{{0, 7, "a"}, {0, 1, "b"}} << QStringList{"0|7|a", "0|1|b"};
        QTest::newRow("rows without points are listed") << QList<TRecFileResult>{{3, 0, "c"}} << QStringList{"3|0|c"};
        // The list stops at the entry with neither rows nor points, even though a used one follows
        // it.
        QTest::newRow("the first empty entry ends the list")
            << QList<TRecFileResult>{{4, 40, "a"}, {0, 0, "gone"}, {3, 30, "hidden"}} << QStringList{"4|40|a"};
        QTest::newRow("negative numbers count as empty")
            << QList<TRecFileResult>{{-1, 0, "x"}, {3, 30, "hidden"}} << QStringList{};
        // Five points are enough to list this entry despite its negative rows, unlike the entry of
        // -1 and 0 above.
        QTest::newRow("negative rows with points") << QList<TRecFileResult>{{-2, 5, "x"}} << QStringList{"-2|5|x"};
        // Markup is shown as typed, not rendered. The byte 98 has no character in code page 1251
        // and becomes the replacement character.
        QTest::newRow("names stay plain text")
            << QList<TRecFileResult>{{1, 1, "<b>\xDF</b> & co"}, {1, 1, "un\x98known"}}
            << QStringList{QStringLiteral("1|1|<b>Я</b> & co"), QStringLiteral("1|1|un\uFFFDknown")};

        QList<TRecFileResult> full;
        QStringList fullShown;
        // The first entry is 20 rows, 999 points and p1, the last 1 row, 980 points and p20.
        for (int i = 1; i <= 20; ++i) {
            full << TRecFileResult{21 - i, 1000 - i, std::string("p").append(std::to_string(i))};
            fullShown << QStringLiteral("%1|%2|p%3").arg(21 - i).arg(1000 - i).arg(i);
        }
        QTest::newRow("all twenty") << full << fullShown;
    }

    void Listing()
    {
        QFETCH(QList<TRecFileResult>, entries);
        QFETCH(QStringList, shown);

        // The same entries in either table: the columns are the same, only the chosen table differs.
        for (const int index : {0, 1}) {
            // Empties the table filled in the previous round, so a form that reads the wrong table
            // cannot find the expected entries there.
            FResults.Clear();
            TResultsTable& table = index == 0 ? FResults.ByRows : FResults.ByBalls;
            for (std::int32_t i = 0; i < entries.size(); ++i)
                table[i + 1] = entries[i];
            TFormTableResults form;
            form.Results = &FResults;
            // For index 0 the button is already checked, so this relies on a click filling the
            // list even when the choice does not change.
            QTest::mouseClick(Item(form, index), Qt::LeftButton);
            QCOMPARE(form.ItemIndex(), index);
            QCOMPARE(Shown(form), shown);
        }
    }

    void EveryClickRebuilds()
    {
        // Both tables hold the same two entries in opposite order, so the order shown tells which
        // table was read.
        Fill(FResults.ByRows, {{9, 100, "r1"}, {8, 900, "r2"}});
        Fill(FResults.ByBalls, {{8, 900, "r2"}, {9, 100, "r1"}});
        TFormTableResults form;
        form.Results = &FResults;
        // Setting Results does not fill the list by itself; this call does it for the choice
        // already made.
        form.RadioGroup1Click();
        QCOMPARE(Shown(form), (QStringList{"9|100|r1", "8|900|r2"}));

        QTest::mouseClick(Item(form, 1), Qt::LeftButton);
        QCOMPARE(Shown(form), (QStringList{"8|900|r2", "9|100|r1"}));
        QTest::mouseClick(Item(form, 0), Qt::LeftButton);
        QCOMPARE(Shown(form), (QStringList{"9|100|r1", "8|900|r2"}));

        // A click on the item already chosen shows the store as it is now.
        Fill(FResults.ByRows, {{10, 5, "new"}, {9, 100, "r1"}, {8, 900, "r2"}});
        QTest::mouseClick(Item(form, 0), Qt::LeftButton);
        QVERIFY(Item(form, 0)->isChecked());
        QCOMPARE(Shown(form), (QStringList{"10|5|new", "9|100|r1", "8|900|r2"}));

        // Arrow keys in the group choose the other item as a click does.
        form.show();
        // The next step needs keyboard focus, which a widget gets only in a window that is on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(&form, brusvel::testing::EventWaitMs));
        Item(form, 0)->setFocus();
        QTest::keyClick(Item(form, 0), Qt::Key_Down);
        QCOMPARE(form.ItemIndex(), 1);
        QCOMPARE(Shown(form), (QStringList{"8|900|r2", "9|100|r1"}));
    }

    void ClosesByCloseBoxOnlyAndFreesItself()
    {
        Fill(FResults.ByRows, {{1, 10, "x"}});
        // The form deletes itself on closing, so there is no delete here. The QPointer turns null
        // at that moment, which is what the check at the end looks for.
        QPointer<TFormTableResults> form = new TFormTableResults();
        form->Results = &FResults;
        form->RadioGroup1Click();
        bool stayedOpen = false;
        QRect place;
        // Queued before exec, which blocks until the form is closed from in here.
        OnNextModal([&stayedOpen, &place](QWidget* modal) {
            auto* table = qobject_cast<TFormTableResults*>(modal);
            QVERIFY(table != nullptr);
            // Copied while the form is open, since it no longer exists after exec.
            place = modal->frameGeometry();
            table->ListView1->selectRow(0);
            // Enter does not close it either: there is no default button.
            PressKey(modal, Qt::Key_Return);
            // Only recorded here and checked after exec; the close box is pressed either way, so
            // exec can come back.
            stayedOpen = StaysOpenOnEscape(modal);
            PressCloseBox(modal);
        });
        QCOMPARE(form->exec(), int(QDialog::Rejected));
        QVERIFY(stayedOpen);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Allows 2 pixels in all for rounding, such as 1 across and 1 down.
        QVERIFY((place.center() - screen.center()).manhattanLength() <= 2);
        QCOMPARE(form.data(), nullptr);
        QCOMPARE(LiveWindows<TFormTableResults>(), 0);
    }
};

QTEST_MAIN(TableResultsTest)
#include "TableResultsTest.moc"
