/*
 * Checks the about window's layout, captions, keys and lifetime against fixed pixels and texts.
 * Window and Labels build a box on the stack and inspect it without calling exec, while the other
 * tests let it run modally. Those register a callback with OnNextModal first, because exec and
 * ShowAboutBox block until the window closes; the callback acts on the open window, and the code
 * after the blocking call checks the outcome and that the box is gone.
 */
#include "ui/dialogs/ABOUT.h"

#include "DialogChecks.h"
#include "Modal.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace brusvel;
using namespace brusvel::testing;

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void Window()
    {
        TAboutBox box;
        CheckFixedDialog(box, QStringLiteral("AboutBox"), QStringLiteral("Автор"), QSize(363, 442), 13);
        // A failed check inside CheckFixedDialog returns only from that helper, so the test has to
        // stop itself here.
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(box.OKButton->text(), QStringLiteral("OK"));
        QCOMPARE(box.OKButton->geometry(), QRect(148, 414, 65, 20));
        QVERIFY(box.OKButton->isDefault());
        QCOMPARE(box.focusWidget(), box.OKButton);
        QCOMPARE(box.findChild<QPushButton*>("OKButton"), box.OKButton);
    }

    void Labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("text");

        // Without a text argument the row carries an empty string, which tells Labels to require
        // some text but no particular one.
        const auto row = [](const char* name, int left, int top, const char* style, const QString& text = {}) {
            QTest::newRow(name) << QString(name) << left << top << QString(style) << text;
        };
        row("Label1", 8, 8, "underlined");
        row("Label2", 16, 24, "plain");
        row("Label3", 16, 40, "bold");
        row("Label4", 16, 56, "plain");
        row("Label5", 16, 72, "bold");
        row("Label6", 16, 88, "plain");
        row("Label7", 8, 120, "underlined");
        row("Label8", 16, 140, "plain");
        row("Label9", 8, 171, "underlined", QStringLiteral("Клавиши управления:"));
        row("Label10", 16, 188, "plain", QStringLiteral("стрелка влево - передвинуть влево"));
        row("Label11", 16, 204, "plain", QStringLiteral("стрелка вправо - передвинуть вправо"));
        row("Label12", 16, 221, "plain", QStringLiteral("стрелка вверх - вращение"));
        row("Label13", 16, 238, "plain", QStringLiteral("стрелка вниз - опустить вниз на одну клетку"));
        row("Label14", 16, 255, "plain", QStringLiteral("пробел - бросить"));
        row("Label15", 8, 286, "underlined");
        row("Label16", 16, 304, "plain");
        row("Label17", 16, 320, "plain");
        row("Label18", 16, 338, "plain");
        // The last two lines end at the right edge; their left follows from the text.
        row("Label19", -355, 370, "plain");
        row("Label20", -356, 387, "plain");
    }

    void Labels()
    {
        QFETCH(QString, name);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(QString, style);
        QFETCH(QString, text);

        TAboutBox box;
        const auto* label = box.findChild<QLabel*>(name);
        QVERIFY(label != nullptr);
        QVERIFY(!label->text().isEmpty());
        if (!text.isEmpty())
            QCOMPARE(label->text(), text);
        // A negative left holds the right edge instead: for -355 a label 200 wide has to start at
        // 155, which leaves 8 of the window's 363 pixels free on the right.
        if (left >= 0)
            QCOMPARE(label->x(), left);
        else
            QCOMPARE(label->x() + label->width(), -left);
        QCOMPARE(label->y(), top);
        // Sixteen pixels is also the step between the closest rows, such as tops 24 and 40, so a
        // taller label would run into the next one.
        QCOMPARE(label->height(), 16);
        // One whole line: nothing cut off, nothing beyond the window's right edge.
        QVERIFY(label->width() >= label->sizeHint().width());
        QVERIFY(label->x() + label->width() <= 363);
        QCOMPARE(label->font().pixelSize(), 13);
        QCOMPARE(label->font().underline(), style == "underlined");
        QCOMPARE(label->font().bold(), style == "bold");
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }

    void Closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter") << "Enter" << int(QDialog::Accepted);
        QTest::newRow("keypad Enter") << "keypad Enter" << int(QDialog::Accepted);
        QTest::newRow("Space") << "Space" << int(QDialog::Accepted);
        QTest::newRow("click on OK") << "click" << int(QDialog::Accepted);
        QTest::newRow("close box") << "close box" << int(QDialog::Rejected);
    }

    void Closing()
    {
        QFETCH(QString, how);
        QFETCH(int, result);

        // The box lives on the heap because closing it deletes it; the QPointer turns null at that
        // moment, which the check after exec relies on.
        QPointer<TAboutBox> box = new TAboutBox();
        OnNextModal([how](QWidget* modal) {
            auto* about = qobject_cast<TAboutBox*>(modal);
            QVERIFY(about != nullptr);
            if (how == "Enter")
                PressKey(modal, Qt::Key_Return);
            else if (how == "keypad Enter")
                PressKey(modal, Qt::Key_Enter);
            else if (how == "Space")
                PressKey(modal, Qt::Key_Space);
            else if (how == "click")
                QTest::mouseClick(about->OKButton, Qt::LeftButton);
            else
                PressCloseBox(modal);
            // A key that did not close the window is a failure, not a hang.
            if (about->isVisible())
                about->reject();
        });
        // The result still arrives although the box is gone by then. A key that did not close the
        // window was followed by reject, so a row expecting Accepted fails here.
        QCOMPARE(box->exec(), result);
        QCOMPARE(box.data(), nullptr);
        QCOMPARE(LiveWindows<TAboutBox>(), 0);
    }

    void EscapeDoesNothing()
    {
        // Starts false, so a callback that never gets to the Escape check fails the test too.
        bool stayedOpen = false;
        QPointer<TAboutBox> box = new TAboutBox();
        OnNextModal([&stayedOpen](QWidget* modal) {
            stayedOpen = StaysOpenOnEscape(modal);
            PressCloseBox(modal);
        });
        // Rejected alone proves little, since an Escape that closed the box would normally give
        // the same result; stayedOpen tells the two apart.
        QCOMPARE(box->exec(), int(QDialog::Rejected));
        QVERIFY(stayedOpen);
        QCOMPARE(box.data(), nullptr);
    }

    void ShowAboutBoxOpensCentredAndFreesIt()
    {
        QRect place;
        OnNextModal([&place](QWidget* modal) {
            QVERIFY(qobject_cast<TAboutBox*>(modal) != nullptr);
            QVERIFY(modal->parentWidget() == nullptr);
            // Taken while the window is open, since nothing is left to measure once ShowAboutBox
            // returns. The frame is included, so the whole window is centred and not just its
            // contents.
            place = modal->frameGeometry();
            PressKey(modal, Qt::Key_Return);
        });
        ShowAboutBox();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The centres may differ by rounding: one pixel off both ways gives 2 and passes, two
        // across and one down gives 3 and fails.
        QVERIFY2((place.center() - screen.center()).manhattanLength() <= 2,
            qPrintable(QStringLiteral("window at %1,%2").arg(place.x()).arg(place.y())));
        QCoreApplication::processEvents();
        QCOMPARE(LiveWindows<TAboutBox>(), 0);
    }
};

QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
