#include "Modal.h"
#include "translation/Translation.h"
#include "ui/dialogs/ABOUT.h"
#include "ui/dialogs/EditName.h"
#include "ui/dialogs/TableResults.h"
#include "ui/glass/ReplayWindow.h"
#include "ui/history/HistoryWindow.h"
#include "ui/kit/Application.h"
#include "ui/main/SDIMAIN.h"
#include "ui/settings/KeyField.h"
#include "ui/settings/SettingsStore.h"
#include "ui/settings/SettingsWindow.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

using namespace brusvel;

namespace {

// The windows are laid out in pixels for one font's widths. With another font, or the same family at other
// metrics, a caption may no longer fit its control and is cut without a word. Every caption is measured with the
// font its own widget got, against the room the style gives it.
class TCaptions {
public:
    TCaptions(const char* window, QWidget* root) : FWindow(window)
    {
        for (QWidget* control : root->findChildren<QWidget*>()) {
            // Hidden controls show nothing; the menu bar's extension button appears only when an item is hidden,
            // which the menu bar's items report as cut.
            if (!control->isVisibleTo(root))
                continue;
            if (auto* label = qobject_cast<QLabel*>(control))
                MeasureLabel(label);
            else if (auto* button = qobject_cast<QAbstractButton*>(control))
                MeasureButton(button);
            else if (auto* group = qobject_cast<QGroupBox*>(control))
                MeasureGroupBox(group);
            else if (auto* menuBar = qobject_cast<QMenuBar*>(control))
                MeasureMenuBar(menuBar);
        }
        FFamilies.sort();
        qInfo().noquote() << QStringLiteral("Fonts of %1: %2").arg(FWindow, FFamilies.join(QStringLiteral(", ")));
    }

    struct TCaption {
        QString Control;
        QString Text;
        QString Family;
        QSize Needed;
        // A zero height means the height is not measured.
        QSize Room;

        bool Fits() const { return Needed.width() <= Room.width() && Needed.height() <= Room.height(); }
    };

    const QList<TCaption>& Captions() const { return FCaptions; }

    QString Describe(const TCaption& caption) const
    {
        return QStringLiteral("%1 %2 \"%3\" in %4: needs %5x%6, has %7x%8")
            .arg(FWindow, caption.Control, caption.Text, caption.Family)
            .arg(caption.Needed.width())
            .arg(caption.Needed.height())
            .arg(caption.Room.width())
            .arg(caption.Room.height());
    }

private:
    void MeasureLabel(QLabel* label)
    {
        if (label->text().isEmpty())
            return;
        const int margin = label->margin();
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const QFontMetrics metrics = label->fontMetrics();
        if (label->wordWrap()) {
            // A wrapped caption breaks only between words: a word wider than the label sticks out of it, and
            // lines more than the label is high are cut at the bottom.
            const QRect needed = metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text());
            Add(label, label->text(), needed.size(), room.size());
        } else {
            Add(label, label->text(), QSize(metrics.horizontalAdvance(label->text()), 0), QSize(room.width(), 0));
        }
    }

    void MeasureButton(QAbstractButton* button)
    {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents;
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            contents = QStyle::SE_PushButtonContents;
            if (push->autoDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
            if (push->isDefault())
                option.features |= QStyleOptionButton::DefaultButton;
        } else if (qobject_cast<QRadioButton*>(button)) {
            contents = QStyle::SE_RadioButtonContents;
        } else if (qobject_cast<QCheckBox*>(button)) {
            contents = QStyle::SE_CheckBoxContents;
        } else {
            QFAIL(qPrintable(QStringLiteral("%1: %2 is a kind of button this test cannot measure")
                                 .arg(FWindow, button->objectName())));
        }
        // For radio buttons and check boxes the style's contents rect is what is left beside the indicator.
        const QRect room = button->style()->subElementRect(contents, &option, button);
        const QString shown = WithoutMnemonic(button->text());
        Add(button, shown, QSize(button->fontMetrics().horizontalAdvance(shown), 0), QSize(room.width(), 0));
    }

    void MeasureGroupBox(QGroupBox* group)
    {
        const QString shown = WithoutMnemonic(group->title());
        if (shown.isEmpty())
            return;
        Add(group, shown, QSize(group->fontMetrics().horizontalAdvance(shown), 0),
            QSize(group->contentsRect().width(), 0));
    }

    void MeasureMenuBar(QMenuBar* menuBar)
    {
        for (QAction* action : menuBar->actions()) {
            const QString shown = WithoutMnemonic(action->text());
            const QRect item = menuBar->actionGeometry(action);
            // An item that does not fit the bar is hidden behind its extension button.
            const QSize room = menuBar->rect().contains(item) ? item.size() : QSize(0, 0);
            Add(menuBar, shown, QSize(menuBar->fontMetrics().horizontalAdvance(shown), 0), QSize(room.width(), 0),
                action->objectName());
        }
    }

    void Add(const QWidget* control, const QString& text, QSize needed, QSize room, const QString& item = {})
    {
        const QFontInfo got(control->font());
        if (!FFamilies.contains(got.family()))
            FFamilies << got.family();
        QString name = control->objectName();
        if (!item.isEmpty())
            name += u'.' + item;
        FCaptions.append({name, text, QStringLiteral("%1 %2px").arg(got.family()).arg(got.pixelSize()), needed, room});
    }

    // In captions '&' marks the shortcut letter and is not drawn; "&&" draws one '&'.
    static QString WithoutMnemonic(const QString& text)
    {
        QString shown;
        for (qsizetype index = 0; index < text.size(); ++index) {
            if (text[index] == u'&' && ++index == text.size())
                break;
            shown += text[index];
        }
        return shown;
    }

    QString FWindow;
    QStringList FFamilies;
    QList<TCaption> FCaptions;
};

// A control that is sized to its caption, as the about window's labels are, always fits it; a longer caption then
// makes the control run into its neighbour or out of its window instead. Every visible control is checked against
// the others of the same parent and against the parent's edges.
QStringList Collisions(const char* name, QWidget* window)
{
    QStringList found;
    const auto describe = [](const QWidget* control) {
        const QRect place = control->geometry();
        return QStringLiteral("%1 (%2,%3 %4x%5)")
            .arg(control->objectName())
            .arg(place.x())
            .arg(place.y())
            .arg(place.width())
            .arg(place.height());
    };
    QList<QWidget*> parents = window->findChildren<QWidget*>();
    parents << window;
    for (QWidget* parent : parents) {
        QList<QWidget*> controls;
        for (QObject* child : parent->children())
            if (auto* control = qobject_cast<QWidget*>(child);
                control && !control->isWindow() && control->isVisibleTo(window))
                controls << control;
        for (qsizetype first = 0; first < controls.size(); ++first) {
            if (!parent->rect().contains(controls[first]->geometry()))
                found << QStringLiteral("%1: %2 runs out of %3")
                             .arg(name, describe(controls[first]), parent->objectName());
            for (qsizetype second = first + 1; second < controls.size(); ++second)
                if (controls[first]->geometry().intersects(controls[second]->geometry()))
                    found << QStringLiteral("%1: %2 overlaps %3")
                                 .arg(name, describe(controls[first]), describe(controls[second]));
        }
    }
    return found;
}

// Laid out as the player sees it: the style polishes and the menu bar places its items only once a window shows.
// A failure ends only this function: callers return on QTest::currentTestFailed().
void ExpectCaptionsFit(const char* name, QWidget* window)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window, brusvel::testing::EventWaitMs));
    const TCaptions measured(name, window);
    // Every caption that is cut or in the way is named at once, not only the first.
    QStringList cut = Collisions(name, window);
    for (const TCaptions::TCaption& caption : measured.Captions())
        if (!caption.Fits())
            cut << measured.Describe(caption);
    QVERIFY2(cut.isEmpty(), qPrintable(u'\n' + cut.join(u'\n')));
}

} // namespace

class CaptionsFitTest : public QObject {
    Q_OBJECT

private slots:
    // The run in another language must show that language, or it would measure the Russian captions again.
    void SpeaksTheLanguageAskedFor()
    {
        const std::string language = ChooseLanguage(std::getenv, [](const std::string& code) { return code == "en"; });
        qInfo("Language: %s", language.c_str());
        const QString start = QCoreApplication::translate("brusvel::TGlassWindow", "Старт");
        QCOMPARE(start, language == "en" ? QStringLiteral("Start") : QStringLiteral("Старт"));
    }

    void MainWindow()
    {
        QTemporaryDir resultsDirectory;
        TSDIAppForm form(resultsDirectory.path().toStdString());
        QVERIFY(form.FormCreate());
        ExpectCaptionsFit("SDIMAIN", &form);
    }

    // The replay's own captions in the right column, with its longest state: paused at the fastest speed.
    void ReplayWindow()
    {
        TGameRecord record;
        record.DurationMs = 3'599'000;
        record.Replay =
            std::vector<TGameEvent>{{0, TGameEventKind::Tick, true}, {3'599'000, TGameEventKind::Tick, true}};
        TReplayWindow form(record, 100000);
        QVERIFY(form.FormCreate());
        for (int step = 0; step < 3; ++step)
            form.ReplayKey(Qt::Key_Plus);
        form.ReplayKey(Qt::Key_Space);
        ExpectCaptionsFit("SDIMAIN replay", &form);
    }

    // Filled, so that the statistics and the note have their longest lines.
    void HistoryWindow()
    {
        QTemporaryDir resultsDirectory;
        TFormHistory form(resultsDirectory.path().toStdString());
        QTRY_VERIFY_WITH_TIMEOUT(form.Loaded(), brusvel::testing::EventWaitMs);
        ExpectCaptionsFit("History", &form);
    }

    void AboutWindow()
    {
        TAboutBox box;
        ExpectCaptionsFit("ABOUT", &box);
    }

    void NameWindow()
    {
        TFormEditName form;
        ExpectCaptionsFit("EditName", &form);
    }

    void ResultsWindow()
    {
        TFormTableResults form;
        form.RadioGroup1Click();
        ExpectCaptionsFit("TableResults", &form);
    }

    // With a refusal in its line.
    void SettingsWindow()
    {
        QTemporaryDir settingsDirectory;
        TSettingsStore store(settingsDirectory.path().toStdString());
        TFormSettings form(store);
        TKeyField* field = form.KeyFields[static_cast<int>(ActionOf(TMove::Left))][1];
        field->click();
        QTest::keyClick(field, Qt::Key_Right);
        QVERIFY(!form.LabelRefusal->text().isEmpty());
        ExpectCaptionsFit("Settings", &form);
    }
};

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    // In the language the environment asks for, as the game chooses it.
    TTranslation translation;
    translation.Install();
    QCoreApplication::setApplicationName(QCoreApplication::translate("brusvel::TCommandLine", "Брусвель"));
    CaptionsFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CaptionsFitTest.moc"
