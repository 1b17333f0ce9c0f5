/*
 * Compares what the windows' controls tell assistive technology, a name and a description, with
 * the expected Russian texts. The tests list controls with their texts and hand them to
 * CheckSpoken, which gets the real values through Read and Qt's accessibility interfaces. A main
 * window is built and shown before each test and destroyed after it. Dialogs run modally, so their
 * checks sit in a callback registered with OnNextModal before exec; the history window is shown
 * without blocking and checked once it has loaded.
 */
#include "Modal.h"
#include "ui/dialogs/ABOUT.h"
#include "ui/dialogs/EditName.h"
#include "ui/dialogs/TableResults.h"
#include "ui/history/HistoryChartView.h"
#include "ui/history/HistoryWindow.h"
#include "ui/kit/ImageView.h"
#include "ui/main/SDIMAIN.h"
#include "ui/settings/KeyField.h"
#include "ui/settings/SettingsStore.h"
#include "ui/settings/SettingsWindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace brusvel;
using brusvel::testing::OnNextModal;

namespace {

// What a screen reader announces for one control.
struct TSpoken {
    // Must not be null: CheckSpoken asks it for its object name before checking anything.
    QWidget* Widget;
    QString Name;
    // Left out, it stays empty, and the control is then required to have no description; it does
    // not mean unchecked.
    QString Description = {};
};

// A widget without an accessible interface yields a marker text instead of a null access, so the
// comparison fails and its message says why.
QString Read(QWidget* widget, QAccessible::Text text)
{
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget);
    return spoken ? spoken->text(text) : QStringLiteral("<no accessible interface>");
}

// A failed comparison ends only this function: callers stop on QTest::currentTestFailed().
void CheckSpoken(const QList<TSpoken>& controls)
{
    for (const TSpoken& control : controls) {
        const QByteArray which = control.Widget->objectName().toUtf8();
        // Guards against a blank expectation: in AboutWindow the expected name is the label's own
        // text, and an empty one would otherwise match an empty spoken name.
        QVERIFY2(!control.Name.isEmpty(), which);
        QCOMPARE(Read(control.Widget, QAccessible::Name), control.Name);
        QCOMPARE(Read(control.Widget, QAccessible::Description), control.Description);
    }
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    QTemporaryDir ResultsDir;
    // Declared after ResultsDir, so even without cleanup it would be destroyed before the
    // directory it was given is removed.
    std::unique_ptr<TSDIAppForm> Form;

private slots:
    void init()
    {
        Form = std::make_unique<TSDIAppForm>(ResultsDir.path().toStdString());
        QVERIFY(Form->FormCreate());
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get(), brusvel::testing::EventWaitMs));
    }

    void cleanup() { Form.reset(); }

    void MainWindowControls()
    {
        CheckSpoken({
            {Form->Button1, QStringLiteral("Старт")},
            {Form->ButtonPause, QStringLiteral("Пауза")},
            {Form->ImageGlass, QStringLiteral("Стакан"), QStringLiteral("Игровое поле: 10 столбцов, 25 рядов")},
            {Form->ImageNext, QStringLiteral("Следующая фигура"),
                QStringLiteral("Фигура, которая войдёт в стакан после падающей")},
            {Form->Label1, QStringLiteral("Следующая фигура")},
            {Form->Label2, QStringLiteral("Убрано рядов:")},
            {Form->LabelCountRow, QStringLiteral("Убрано рядов: 0")},
            {Form->Label3, QStringLiteral("Баллы:")},
            {Form->LabelBalls, QStringLiteral("Баллы: 0")},
        });
        if (QTest::currentTestFailed())
            return;

        // Menu items are not widgets, so CheckSpoken cannot take them; they are read as children
        // of the menu bar's own interface, in the bar's order.
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(Form->menuBar());
        QStringList menuNames;
        for (int index = 0; index < menu->childCount(); ++index)
            menuNames << menu->child(index)->text(QAccessible::Name);
        QCOMPARE(menuNames,
            (QStringList{QStringLiteral("Результаты"), QStringLiteral("История"), QStringLiteral("Настройки"),
                QStringLiteral("Автор")}));
    }

    // The counters speak their meaning and current value, whichever way they change: a row cleared, points
    // scored, a new game setting both back to zero.
    void CountersFollowTheirValues()
    {
        // Values other than zero come first, so the zeros expected after Button1Click prove a
        // reset and not just the starting state.
        Form->Glass->SetCountRow(3);
        Form->Glass->SetBalls(120);
        QCOMPARE(Form->LabelCountRow->text(), QStringLiteral("3"));
        QCOMPARE(Form->LabelBalls->text(), QStringLiteral("120"));
        CheckSpoken({
            {Form->LabelCountRow, QStringLiteral("Убрано рядов: 3")},
            {Form->LabelBalls, QStringLiteral("Баллы: 120")},
        });
        if (QTest::currentTestFailed())
            return;

        Form->Button1Click();
        CheckSpoken({
            {Form->LabelCountRow, QStringLiteral("Убрано рядов: 0")},
            {Form->LabelBalls, QStringLiteral("Баллы: 0")},
        });
    }

    void AboutWindow()
    {
        auto* box = new TAboutBox();
        OnNextModal<TAboutBox>([](TAboutBox* shown) {
            // Every line reads as it shows.
            QList<TSpoken> controls{{shown->OKButton, QStringLiteral("OK")}};
            for (QLabel* label : shown->findChildren<QLabel*>())
                controls.append({label, label->text()});
            // The OK button and twenty labels. Without the count, a search that found no labels
            // would pass with the button alone.
            QCOMPARE(controls.size(), 21);
            CheckSpoken(controls);
        });
        box->exec();
    }

    void NameWindow()
    {
        auto* form = new TFormEditName();
        OnNextModal<TFormEditName>([](TFormEditName* shown) {
            CheckSpoken({
                {shown->Edit1, QStringLiteral("Имя")},
                {shown->Label1, QStringLiteral("Имя")},
                {shown->Button1, QStringLiteral("Сохранить")},
            });
        });
        form->exec();
    }

    void ResultsWindow()
    {
        auto* form = new TFormTableResults();
        OnNextModal<TFormTableResults>([](TFormTableResults* shown) {
            // Looked up by object name: index 0 becomes RadioGroup1Item0. A missing button would
            // give null, which CheckSpoken does not accept.
            const auto item = [shown](int index) {
                return shown->RadioGroup1->findChild<QRadioButton*>(QStringLiteral("RadioGroup1Item%1").arg(index));
            };
            CheckSpoken({
                {shown->ListView1, QStringLiteral("Результаты"), QStringLiteral("Ряды, баллы и имя каждого игрока")},
                {shown->RadioGroup1, QStringLiteral("Сортировка")},
                {item(0), QStringLiteral("По количеству убранных рядов")},
                {item(1), QStringLiteral("По количеству набранных баллов")},
            });
            if (QTest::currentTestFailed())
                return;
            // Column headings are read through the list's table interface and not as controls of
            // their own, so they are gathered here and compared together with their order.
            QAccessibleTableInterface* table =
                QAccessible::queryAccessibleInterface(shown->ListView1)->tableInterface();
            QVERIFY(table != nullptr);
            QStringList columns;
            for (int column = 0; column < table->columnCount(); ++column)
                columns << table->columnDescription(column);
            QCOMPARE(columns, (QStringList{QStringLiteral("Ряды"), QStringLiteral("Баллы"), QStringLiteral("Имя")}));
        });
        form->exec();
    }

    // A key field says its action and which of its keys it is, and the key it holds.
    void SettingsWindow()
    {
        TSettingsStore store(ResultsDir.path().toStdString());
        auto* form = new TFormSettings(store);
        OnNextModal<TFormSettings>([](TFormSettings* shown) {
            // PadCombos is indexed by the enum's numeric value, so the order of TPadButton and of
            // the lists has to agree.
            const auto pad = [shown](TPadButton button) { return shown->PadCombos[static_cast<int>(button)]; };
            const auto button = [shown](auto which) { return shown->Buttons->button(which); };
            // KeyFields is indexed by action and then by key: [0][1] is the second key for moving
            // left. A field holding no key is described by a dash.
            CheckSpoken({
                {shown->GroupKeys, QStringLiteral("Клавиши")},
                {shown->KeyFields[0][0], QStringLiteral("Сдвиг влево, клавиша 1"), TKeyField::KeyName(Qt::Key_Left)},
                {shown->KeyFields[0][1], QStringLiteral("Сдвиг влево, клавиша 2"), QStringLiteral("—")},
                {shown->KeyFields[5][0], QStringLiteral("Пауза, клавиша 1"), QStringLiteral("—")},
                {shown->GroupRepeat, QStringLiteral("Повтор клавиш")},
                {shown->RadioDesktopRepeat, QStringLiteral("Как на рабочем столе")},
                {shown->RadioOwnRepeat, QStringLiteral("Свой повтор")},
                {shown->SpinDelay, QStringLiteral("Задержка, мс")},
                {shown->SpinInterval, QStringLiteral("Интервал, мс"),
                    QStringLiteral("0: фигура сразу сдвигается до упора")},
                {shown->SpinStepDown, QStringLiteral("Шаг вниз, мс"),
                    QStringLiteral("0: фигура сразу опускается до упора, не ложась")},
                {shown->CheckShadow, QStringLiteral("Показывать, куда упадёт фигура")},
                {shown->GroupPad, QStringLiteral("Кнопки геймпада")},
                {button(QDialogButtonBox::RestoreDefaults), QStringLiteral("По умолчанию")},
                {button(QDialogButtonBox::Ok), QStringLiteral("OK")},
                {button(QDialogButtonBox::Cancel), QStringLiteral("Отмена")},
            });
            if (QTest::currentTestFailed())
                return;
            // Here a list says the action it shows, and the label beside it the pad button.
            for (const auto& [which, caption] : {std::pair(TPadButton::DPadLeft, QStringLiteral("Крестовина влево")),
                     std::pair(TPadButton::A, QStringLiteral("A"))}) {
                QStringList labels;
                for (const auto& [label, relation] :
                    QAccessible::queryAccessibleInterface(pad(which))->relations(QAccessible::Label))
                    labels << label->text(QAccessible::Name);
                // More than one label may be related to a list, so the caption only has to be
                // among them; on failure the message shows those found.
                QVERIFY2(labels.contains(caption), qPrintable(labels.join(u',')));
            }
            // Tab visits the keys row by row, then the repeat, the shadow's box, the pad and the window's buttons.
            QList<QWidget*> order;
            // Follows Qt's focus chain instead of pressing Tab, so both buttons of a radio group
            // count. The chain also holds controls that Tab skips, so hidden, disabled and non-Tab
            // ones are passed over until twenty are collected.
            for (QWidget* control = shown->KeyFields[0][0]; order.size() < 20; control = control->nextInFocusChain())
                if (control->focusPolicy() & Qt::TabFocus && control->isEnabled() && control->isVisibleTo(shown))
                    order << control;
            QCOMPARE(order.mid(0, 3),
                (QList<QWidget*>{shown->KeyFields[0][0], shown->KeyFields[0][1], shown->KeyFields[1][0]}));
            // Six actions with two keys each fill places 0 to 11, so the repeat choice starts at
            // 12. No spin box is expected before the shadow's box: the walk counts a control only
            // when it is enabled and visible.
            QCOMPARE(order.mid(12, 4),
                (QList<QWidget*>{
                    shown->RadioDesktopRepeat, shown->RadioOwnRepeat, shown->CheckShadow, pad(TPadButton::DPadLeft)}));
        });
        form->exec();
    }

    // The chart has a text alternative: what a sighted player reads off it at a glance.
    void HistoryWindow()
    {
        // An empty directory gives a history without games, hence the zeros in the chart's
        // description. Declared before the window, it is removed only after the window is gone.
        const QTemporaryDir empty;
        TFormHistory window(empty.path().toStdString());
        window.show();
        // Loading may finish after the window is shown, so the wait keeps events running until it
        // is done and the texts are read only then.
        QTRY_VERIFY_WITH_TIMEOUT(window.Loaded(), brusvel::testing::EventWaitMs);
        CheckSpoken({
            {window.Chart, QStringLiteral("Диаграмма"),
                QStringLiteral("Диаграмма: партий 0, лучший результат 0 баллов")},
            {window.LabelStats, QStringLiteral("Статистика")},
            {window.Table, QStringLiteral("Партии"), QStringLiteral("Каждая партия истории, новые сверху")},
            {window.ButtonWatch, QStringLiteral("Смотреть"), QStringLiteral("Повтор выбранной партии")},
            {window.ButtonGif, QStringLiteral("Сохранить GIF…"), QStringLiteral("Повтор выбранной партии в файл GIF")},
            {window.ButtonClose, QStringLiteral("Закрыть")},
        });
    }
};

// Creates the application object the widgets need and runs the tests; the moc include below is
// needed because a Q_OBJECT class is defined in a source file.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
