// Runs on an offscreen screen too low for a cell of one pixel.

#include "ui/app/Program.h"
#include "ui/kit/Application.h"
#include "ui/main/SDIMAIN.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace brusvel;

class SmallScreenTest : public QObject {
    Q_OBJECT

private slots:
    void noCellSizeFitsEndsTheProgramWithoutAWindow()
    {
        // Guards the setup: on a screen of normal height the program would not stop at the message
        // box.
        QVERIFY(QGuiApplication::primaryScreen()->geometry().height() < 200);
        QTemporaryDir resultsDir;
        bool boxSeen = false;
        bool windowHidden = false;
        // RunProgram blocks while its box is open, so the checks are queued first and run from the
        // box's own event loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            QCOMPARE(box->text(),
                QStringLiteral("Не удаётся вычислить размер стороны квадрата фигуры. Выполнение прервано."));
            QCOMPARE(box->windowTitle(), QStringLiteral("Брусвель"));
            QCOMPARE(box->icon(), QMessageBox::Critical);
            QCOMPARE(box->buttons().size(), 1);
            // The box belongs to the main form, which already exists but was never shown and has
            // neither Glass nor FileResults yet.
            auto* form = qobject_cast<TSDIAppForm*>(box->parentWidget());
            QVERIFY(form != nullptr);
            windowHidden = !form->isVisible() && !form->Glass && !form->FileResults;
            boxSeen = true;
            box->button(QMessageBox::Ok)->click();
        });
        QCOMPARE(RunProgram(resultsDir.path().toStdString()), 1);
        QVERIFY(boxSeen);
        QVERIFY(windowHidden);
        // Ending this early must leave no files in the results directory.
        QVERIFY(QDir(resultsDir.path()).isEmpty());
    }
};

int main(int argc, char** argv)
{
    // QTEST_MAIN would create a plain QApplication, so main is written out to use TApplication.
    TApplication application(argc, argv);
    SmallScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SmallScreenTest.moc"
