/*
 * Works the results dialogs as a player would, through modal windows that block the test that
 * opened them. A test arms OnNextModal first and only then makes the blocking call; the armed
 * check runs in the dialog's own event loop, reads or fills the window and closes it, which lets
 * the call return. What a check saw goes into locals captured by reference, to be compared
 * afterwards. Every test gets a fresh main window and TResultsDialogs from init.
 */
#include "ui/dialogs/ResultsDialogs.h"

#include "Modal.h"
#include "ui/dialogs/EditName.h"
#include "ui/dialogs/TableResults.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include <memory>
#include <string>
#include <vector>

using namespace brusvel;
using namespace brusvel::testing;

class ResultsDialogsTest : public QObject {
    Q_OBJECT

private:
    // Declared before FDialogs, which is given a raw pointer to it, so that it is also destroyed
    // after FDialogs.
    std::unique_ptr<QWidget> FMainWindow;
    std::unique_ptr<TResultsDialogs> FDialogs;

    // Copies of the box's properties, taken while it is open, so that they can be compared after
    // the call has returned.
    struct TSeenBox {
        QString Text;
        QString Title;
        QMessageBox::Icon Icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons Buttons;
        Qt::TextFormat Format = Qt::AutoText;
        QWidget* Parent = nullptr;
        QPoint Centre;
    };

    // A failed check inside the lambda leaves only the lambda: the box is then closed by
    // OnNextModal, and the defaults returned here make the caller's comparisons fail as well.
    TSeenBox ShowMalformedFile()
    {
        TSeenBox seen;
        OnNextModal([&seen](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            seen = {box->text(), box->windowTitle(), box->icon(), box->standardButtons(), box->textFormat(),
                box->parentWidget(), box->geometry().center()};
            // Comes after the reading, since Return dismisses the box.
            PressKey(modal, Qt::Key_Return);
        });
        FDialogs->ShowMalformedFile();
        return seen;
    }

private slots:
    void init()
    {
        FMainWindow = std::make_unique<QWidget>();
        FMainWindow->setWindowTitle(QStringLiteral("Брусвель"));
        FMainWindow->resize(300, 200);
        FDialogs = std::make_unique<TResultsDialogs>(FMainWindow.get());
    }

    void cleanup()
    {
        // The dialogs go first, while the main window they were given still exists.
        FDialogs.reset();
        FMainWindow.reset();
    }

    void MalformedFileBoxBeforeTheMainWindowIsShown()
    {
        const TSeenBox seen = ShowMalformedFile();
        QCOMPARE(seen.Text, QStringLiteral("Файл результатов имеет неверный формат"));
        QCOMPARE(seen.Title, QStringLiteral("Брусвель"));
        QCOMPARE(seen.Icon, QMessageBox::Information);
        QCOMPARE(seen.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(seen.Format, Qt::PlainText);
        QCOMPARE(seen.Parent, FMainWindow.get());
        const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
        // The distance is the sum of both offsets: 25 across and 15 down still pass, 25 and 16 do
        // not. The slack leaves room for window frames and rounding.
        QVERIFY2((seen.Centre - screenCentre).manhattanLength() <= 40,
            qPrintable(QStringLiteral("box centre %1,%2").arg(seen.Centre.x()).arg(seen.Centre.y())));
    }

    void MalformedFileBoxOverTheShownMainWindow()
    {
        // Placed away from the middle of the screen, so that a box centred on the screen would be
        // noticed. The centre asked for is (189, 159); on an 800 by 600 screen the middle is some
        // 350 away by the same measure.
        FMainWindow->setGeometry(40, 60, 300, 200);
        FMainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(FMainWindow.get(), brusvel::testing::EventWaitMs));
        const TSeenBox seen = ShowMalformedFile();
        QCOMPARE(seen.Title, QStringLiteral("Брусвель"));
        QVERIFY2((seen.Centre - FMainWindow->geometry().center()).manhattanLength() <= 40,
            qPrintable(QStringLiteral("box centre %1,%2").arg(seen.Centre.x()).arg(seen.Centre.y())));
    }

    void EditNameConfirmed()
    {
        std::string name = "old";
        std::vector<std::string> confirmed;
        FDialogs->NameConfirmed = [&](const std::string& entered) { confirmed.push_back(entered); };
        OnNextModal([](QWidget* modal) {
            auto* form = qobject_cast<TFormEditName*>(modal);
            QVERIFY(form != nullptr);
            QVERIFY(form->parentWidget() == nullptr);
            // The spaces around the name must be gone from both the stored and the announced name.
            Type(form->Edit1, QStringLiteral(" Маша "));
            PressKey(modal, Qt::Key_Return);
        });
        QVERIFY(FDialogs->EditName(name));
        // One byte for each of the four letters: the name comes back in a single-byte Cyrillic
        // encoding, not in UTF-8.
        QCOMPARE(name, std::string("\xCC\xE0\xF8\xE0"));
        // The history hears of the confirmed name once, before the store goes on with it.
        QCOMPARE(confirmed, std::vector<std::string>{"\xCC\xE0\xF8\xE0"});
        QCoreApplication::processEvents();
        QCOMPARE(LiveWindows<TFormEditName>(), 0);
    }

    void EditNameClosed()
    {
        std::string name = "old";
        bool confirmed = false;
        FDialogs->NameConfirmed = [&](const std::string&) { confirmed = true; };
        OnNextModal([](QWidget* modal) {
            auto* form = qobject_cast<TFormEditName*>(modal);
            QVERIFY(form != nullptr);
            Type(form->Edit1, QStringLiteral("Маша"));
            PressCloseBox(modal);
        });
        // Closing the form discards the typed text: the caller's string stays as it was and
        // NameConfirmed is not called.
        QVERIFY(!FDialogs->EditName(name));
        QCOMPARE(name, std::string("old"));
        QVERIFY(!confirmed);
        QCOMPARE(LiveWindows<TFormEditName>(), 0);
    }

    void ShowTableListsByRowsAtOnce()
    {
        TFileResults results("/nonexistent-results-directory", *FDialogs);
        // The two tables hold different entries, so the row on show tells which one was listed: 7,
        // 70 and the Cyrillic name come from ByRows, while 1, 900 and b would betray ByBalls.
        results.ByRows[1] = {7, 70, "\xCC\xE0\xF8\xE0"};
        results.ByBalls[1] = {1, 900, "b"};
        QStringList firstRow;
        OnNextModal([&firstRow](QWidget* modal) {
            auto* form = qobject_cast<TFormTableResults*>(modal);
            QVERIFY(form != nullptr);
            QVERIFY(form->parentWidget() == nullptr);
            QCOMPARE(form->ListView1->rowCount(), 1);
            // The texts are copied while the form is open. Should an earlier check fail, firstRow
            // stays empty and the comparison after the call fails too.
            for (int column = 0; column < 3; ++column)
                firstRow << form->ListView1->item(0, column)->text();
            PressCloseBox(modal);
        });
        QCOMPARE(FDialogs->ShowTable(results), int(QDialog::Rejected));
        QCOMPARE(firstRow, (QStringList{"7", "70", QStringLiteral("Маша")}));
        QCOMPARE(LiveWindows<TFormTableResults>(), 0);
    }
};

QTEST_MAIN(ResultsDialogsTest)
#include "ResultsDialogsTest.moc"
