/*
 * Opens the name dialog and checks its layout, its opening position and the std::string the caller
 * lends it through NameTarget. Since exec() does not return until the dialog is closed, each test
 * that calls it first hands OnNextModal a callback, which acts on the open window; the checks
 * after exec() then look at the result code and the target. Those dialogs are created with new and
 * watched through a QPointer, so the tests can see that they are gone afterwards.
 */
#include "ui/dialogs/EditName.h"

#include "DialogChecks.h"
#include "Modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>

using namespace brusvel;
using namespace brusvel::testing;

// Makes std::string known to the metatype system, through which addColumn and QFETCH carry the
// stored column.
Q_DECLARE_METATYPE(std::string)

class EditNameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Брусвель")); }

    void Window()
    {
        TFormEditName form;
        CheckFixedDialog(form, QStringLiteral("FormEditName"), QStringLiteral("Брусвель"), QSize(411, 92), 16);
        // A failed check inside CheckFixedDialog returns only from that helper, so the test has to
        // stop itself here.
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(form.Label1->text(), QStringLiteral("Имя"));
        QCOMPARE(form.Label1->geometry(), QRect(8, 24, 32, 18));
        QCOMPARE(form.Edit1->geometry(), QRect(46, 21, 355, 26));
        QVERIFY(form.Edit1->text().isEmpty());
        QCOMPARE(form.Button1->text(), QStringLiteral("Сохранить"));
        QCOMPARE(form.Button1->geometry(), QRect(314, 62, 89, 20));
        QVERIFY(form.Button1->isDefault());
        QCOMPARE(form.focusWidget(), form.Edit1);
        QCOMPARE(form.findChild<QLineEdit*>("Edit1"), form.Edit1);
        QCOMPARE(form.findChild<QPushButton*>("Button1"), form.Button1);
        QCOMPARE(form.findChild<QLabel*>("Label1"), form.Label1);
    }

    void OpensAtTopLeftCorner()
    {
        QPointer<TFormEditName> form = new TFormEditName();
        // Starts off the expected (0, 0), so a callback that never ran cannot pass for a window in
        // the corner.
        QPoint place(-1, -1);
        OnNextModal([&place](QWidget* modal) { place = modal->pos(); });
        form->exec();
        QCOMPARE(place, QPoint(0, 0));
    }

    // The name is stored as the file keeps it: code page 1251 bytes, without blanks at either end.
    void Confirming_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");
        QTest::addColumn<std::string>("stored");

        QTest::newRow("typed, Enter") << QStringLiteral("Вася") << "type, Enter" << std::string("\xC2\xE0\xF1\xFF");
        // The tab goes with the outer blanks while the blank between the words stays. Ё is 0xA8,
        // apart from the run 0xC0 to 0xFF that holds А to я.
        QTest::newRow("blanks around") << QStringLiteral("  Ёж Петров \t ") << "Enter"
                                       << std::string("\xA8\xE6 \xCF\xE5\xF2\xF0\xEE\xE2");
        QTest::newRow("blanks only") << QStringLiteral("   ") << "Enter" << std::string();
        QTest::newRow("nothing typed") << QString() << "click" << std::string();
        // ë and 中 have no code in 1251 and become one question mark each; the dash and № have one.
        // The literal is split before the 1 because \xB91 would be read as a single escape.
        QTest::newRow("not in 1251") << QStringLiteral("Zoë — 中 №1") << "click"
                                     << std::string("Zo? \x97 ? \xB9"
                                                    "1");
        // The emoji takes two UTF-16 units in the QString, yet must give one question mark, not
        // two.
        QTest::newRow("outside the basic plane")
            << QString::fromUtf8("a\xF0\x9F\x98\x80z") << "Enter" << std::string("a?z");
        QTest::newRow("looks like HTML") << QStringLiteral("<b>Я</b>") << "Enter" << std::string("<b>\xDF</b>");
        QTest::newRow("long") << QString(300, QChar(u'ж')) << "Enter" << std::string(300, '\xE6');
        // QLineEdit would cut a name at 32767 characters; the name has no limit.
        QTest::newRow("longer than Qt's usual limit")
            << QString(40000, QChar(u'ж')) << "click" << std::string(40000, '\xE6');
    }

    void Confirming()
    {
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(std::string, stored);

        // Not empty, so the rows that expect an empty name also prove that the target was written.
        std::string target = "before";
        QPointer<TFormEditName> form = new TFormEditName();
        form->NameTarget = &target;
        OnNextModal([&typed, &how](QWidget* modal) {
            auto* name = qobject_cast<TFormEditName*>(modal);
            QVERIFY(name != nullptr);
            if (how.startsWith("type"))
                Type(name->Edit1, typed);
            else
                name->Edit1->setText(typed);
            // Checked before confirming: a name cut short by the edit, such as the one of 40000
            // characters, fails here and not only in the stored bytes.
            QCOMPARE(name->Edit1->text(), typed);
            if (how.endsWith("Enter"))
                PressKey(modal, Qt::Key_Return);
            else
                QTest::mouseClick(name->Button1, Qt::LeftButton);
        });
        QCOMPARE(form->exec(), int(QDialog::Accepted));
        QCOMPARE(target, stored);
        // The dialog has deleted itself by the time exec() returns, which clears the QPointer;
        // form must not be dereferenced from here on.
        QCOMPARE(form.data(), nullptr);
        QCOMPARE(LiveWindows<TFormEditName>(), 0);
    }

    void CloseBoxCancelsAndEscapeDoesNothing()
    {
        std::string target = "before";
        bool stayedOpen = false;
        QPointer<TFormEditName> form = new TFormEditName();
        form->NameTarget = &target;
        OnNextModal([&stayedOpen](QWidget* modal) {
            auto* name = qobject_cast<TFormEditName*>(modal);
            QVERIFY(name != nullptr);
            Type(name->Edit1, QStringLiteral("Петя"));
            // Escape comes before the close box, while the dialog still has typed text to lose.
            // The answer is carried out in a flag and checked after exec().
            stayedOpen = StaysOpenOnEscape(modal);
            PressCloseBox(modal);
        });
        QCOMPARE(form->exec(), int(QDialog::Rejected));
        QVERIFY(stayedOpen);
        QCOMPARE(target, std::string("before"));
        QCOMPARE(form.data(), nullptr);
        QCOMPARE(LiveWindows<TFormEditName>(), 0);
    }
};

QTEST_MAIN(EditNameTest)
#include "EditNameTest.moc"
