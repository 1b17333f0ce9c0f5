/*
 * Checks which language is picked from the environment variables and how the texts on screen
 * follow it: the core's error messages, numbers and dates, Qt's own dialogs and the game's
 * windows. The language choice runs on maps instead of the real environment, and the failure texts
 * come from a save made to fail in a temporary directory. Installing a translation changes the
 * words of the whole application, so the tests that compare texts before and after it collect the
 * untranslated ones first.
 */
#include "translation/Translation.h"
#include "Modal.h"
#include "history/reports/NumberWords.h"
#include "history/reports/TimePhrases.h"
#include "platform/WholeFile.h"
#include "results/FileResults.h"
#include "results/ResultsFile.h"
#include "ui/app/Program.h"
#include "ui/dialogs/ABOUT.h"
#include "ui/dialogs/EditName.h"
#include "ui/dialogs/TableResults.h"
#include "ui/history/HistoryWindow.h"
#include "ui/kit/Application.h"
#include "ui/kit/MessageBoxes.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>

using namespace brusvel;

namespace {

using TEnvironment = std::map<std::string, std::string>;

// Runs ChooseLanguage on a map of variables. The second callback accepts only the bare code "en",
// so ChooseLanguage itself has to cut "en_GB.UTF-8" down to "en" and has to recognise Russian
// without asking.
std::string Chosen(const TEnvironment& environment)
{
    return ChooseLanguage(
        [&](const char* name) {
            // A missing variable gives null and an empty one gives "", so the rows can tell the
            // two apart. The pointer refers into the map, which outlives the call.
            const auto found = environment.find(name);
            return found == environment.end() ? nullptr : found->second.c_str();
        },
        [](const std::string& language) { return language == "en"; });
}

// Answers every request for a dialog at once, so that results can be built and saved in a test
// without a window waiting for the player.
class TNoDialogs : public IResultsDialogs {
public:
    void ShowMalformedFile() override {}
    bool EditName(std::string&) override { return false; }
    int ShowTable(TFileResults&) override { return 0; }
};

// A save that fails in the core, with the core's own words for why.
QString FailedSaveText(const QString& directory)
{
    // A folder where the results file should be: the save cannot replace it.
    QDir(directory).mkdir(QStringLiteral("results.bxr"));
    // Declared before the results that are given it, so it is destroyed after them.
    TNoDialogs dialogs;
    const TFileResults results(directory.toStdString(), dialogs);
    try {
        SaveResultsFile(results, (directory + QStringLiteral("/results.bxr")).toStdString(), TKeepPolicy::Replaced());
    } catch (const std::exception& error) {
        return ErrorText(error);
    }
    // Reached only if the save did not throw; the empty text then fails the caller's comparison
    // with the expected message.
    return {};
}

// The titles and the buttons' captions of the game's own windows, which it words itself.
QStringList WindowWords(const QString& resultsDirectory)
{
    // The windows are built anew on each call, so their words are those of the translation
    // installed at that moment. They are never shown, and they are destroyed on return.
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<TAboutBox>());
    windows.push_back(std::make_unique<TFormEditName>());
    windows.push_back(std::make_unique<TFormTableResults>());
    windows.push_back(std::make_unique<TFormHistory>(resultsDirectory.toStdString()));
    QStringList words;
    for (const std::unique_ptr<QWidget>& window : windows) {
        words << window->windowTitle();
        // The search goes through nested children too, so buttons inside panels and button boxes
        // are included.
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            words << button->text();
    }
    return words;
}

} // namespace

// Qt Test runs the private slots in order of declaration and calls a slot ending in _data first,
// to supply the rows for the test of the same name.
class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void choosesTheLanguageAsTheDesktopDoes_data()
    {
        QTest::addColumn<TEnvironment>("environment");
        QTest::addColumn<QString>("language");
        QTest::newRow("nothing set") << TEnvironment{} << "ru";
        QTest::newRow("an English locale") << TEnvironment{{"LANG", "en_GB.UTF-8"}} << "en";
        QTest::newRow("a Russian locale") << TEnvironment{{"LANG", "ru_RU.UTF-8"}} << "ru";
        QTest::newRow("the C locale") << TEnvironment{{"LANG", "C"}} << "ru";
        QTest::newRow("the C locale in UTF-8") << TEnvironment{{"LANG", "C.UTF-8"}} << "ru";
        // LC_ALL outranks LANG even when it names no real language: POSIX means Russian here, and
        // the English in LANG is not consulted.
        QTest::newRow("POSIX") << TEnvironment{{"LC_ALL", "POSIX"}, {"LANG", "en_US"}} << "ru";
        QTest::newRow("a language without a translation") << TEnvironment{{"LANG", "de_DE.UTF-8"}} << "ru";
        QTest::newRow("LC_ALL before LC_MESSAGES and LANG")
            << TEnvironment{{"LC_ALL", "ru_RU"}, {"LC_MESSAGES", "en_US"}, {"LANG", "en_US"}} << "ru";
        // The territory and the "@euro" modifier must both be dropped before the code is compared
        // with "en".
        QTest::newRow("LC_MESSAGES before LANG")
            << TEnvironment{{"LC_MESSAGES", "en_US@euro"}, {"LANG", "ru_RU"}} << "en";
        QTest::newRow("empty variables are unset")
            << TEnvironment{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "en"}} << "en";
        QTest::newRow("LANGUAGE alone") << TEnvironment{{"LANGUAGE", "en"}} << "en";
        QTest::newRow("LANGUAGE before the locale") << TEnvironment{{"LANGUAGE", "en_US"}, {"LC_ALL", "ru_RU"}} << "en";
        // The list is tried from left to right: "de" and "fr" are refused, "en" is accepted, and
        // "ru" is not reached.
        QTest::newRow("LANGUAGE's first language that the game speaks")
            << TEnvironment{{"LANGUAGE", "de:fr_FR:en:ru"}} << "en";
        // The empty entry between the two colons is passed over rather than ending the search, and
        // "ru" wins because it stands before "en".
        QTest::newRow("Russian ahead of English in LANGUAGE") << TEnvironment{{"LANGUAGE", "de::ru:en"}} << "ru";
        // A LANGUAGE list without a match settles on Russian; it does not fall through to the
        // English in LANG.
        QTest::newRow("LANGUAGE without a language the game speaks")
            << TEnvironment{{"LANGUAGE", "de:fr"}, {"LANG", "en_US"}} << "ru";
    }

    void choosesTheLanguageAsTheDesktopDoes()
    {
        // The alias is needed here: the comma in the map's template arguments would split them
        // into separate macro arguments.
        QFETCH(TEnvironment, environment);
        QFETCH(QString, language);
        QCOMPARE(QString::fromStdString(Chosen(environment)), language);
    }

    // The core words its failures in Russian; the player reads them in the language of the windows, with the file's
    // name as it stands.
    void coreFailuresReachThePlayerInTheirLanguage()
    {
        QTemporaryDir russian;
        const QString russianPath = QDir(russian.path()).filePath(QStringLiteral("results.bxr"));
        QCOMPARE(FailedSaveText(russian.path()),
            QStringLiteral("Не удалось сохранить результаты в файл %1: это не обычный файл").arg(russianPath));

        // The Russian half has to come before this, because FailedSaveText takes no translation
        // and words its result by whatever is installed.
        TTranslation english("en");
        english.Install();
        QTemporaryDir translated;
        const QString englishPath = QDir(translated.path()).filePath(QStringLiteral("results.bxr"));
        QCOMPARE(FailedSaveText(translated.path()),
            QStringLiteral("Could not save the results to the file %1: it is not a regular file").arg(englishPath));
        // If the arguments were parsed as anything but a bad command line, std::get would throw
        // and the test would fail.
        QCOMPARE(QString::fromStdString(std::get<TBadCommandLine>(ParseCommandLine({"--replay", "x"})).Message),
            QStringLiteral("Brusvel: wrong arguments “--replay x”; usage: brusvel (the game) or brusvel --replay "
                           "N|last (the replay of game N of the history, or of the last one)"));
    }

    // Numbers and dates of the history are written once in the core, as each language writes them: the same phrase
    // reads "1 234 567,5" in Russian and "1,234,567.5" in English.
    void numbersAndDatesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("negative");
        QTest::addColumn<QString>("date");
        // Russian groups digits with a no-break space and uses the true minus sign U+2212, while
        // the English row has commas and an ASCII hyphen.
        QTest::newRow("Russian") << "ru" << QStringLiteral("1\u00A0234\u00A0567") << QStringLiteral("1\u00A0234,5")
                                 << QStringLiteral("−42") << QStringLiteral("06.12.2025 05:46");
        QTest::newRow("English") << "en" << QStringLiteral("1,234,567") << QStringLiteral("1,234.5")
                                 << QStringLiteral("-42") << QStringLiteral("2025-12-06 05:46");
    }

    void numbersAndDatesFollowTheLanguage()
    {
        QFETCH(QString, language);
        // This translation is asked directly and never installed, so the test leaves the
        // application's language as it was.
        const TTranslation translation(language.toStdString());
        const auto text = [&](const TPhrase& phrase) { return QString::fromStdString(translation.Text(phrase)); };
        QTEST(text(NumberPhrase(1'234'567)), "number");
        // One decimal is kept and rounded: 1234.46 becomes 1234.5, where cutting it off would give
        // 1234.4.
        QTEST(text(DecimalPhrase(1234.46)), "decimal");
        QTEST(text(NumberPhrase(-42)), "negative");
        QCOMPARE(text(NumberPhrase(999)), QStringLiteral("999"));
        QCOMPARE(text(DecimalPhrase(std::nullopt)), QStringLiteral("—"));
        // The argument is in milliseconds since 1970: 1,765,000,000 seconds fall on 6 December
        // 2025 at 05:46:40 UTC. The seconds are dropped, and the expected text is the UTC time,
        // whatever the machine's time zone.
        QTEST(text(DateTimePhrase(1'765'000'000'000)), "date");
    }

    // Qt's own dialogs and menus, which the game opens but does not word, speak the language of the game's windows;
    // the game's message boxes keep their one button "OK" whatever Qt calls it.
    void qtsOwnWordsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("qtInEnglish");
        QTest::newRow("Russian") << "ru" << false;
        QTest::newRow("English") << "en" << true;
        QTest::newRow("a language without a translation is Russian") << "de" << false;
    }

    void qtsOwnWordsFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, qtInEnglish);
        // Installed before the widgets below are built, since they take their captions when they
        // are created.
        TTranslation translation(language.toStdString());
        translation.Install();

        // The file dialog as the History window asks for the GIF's file, in Qt's own widgets.
        QFileDialog files;
        // A native dialog would have no Qt child widgets for findChild to look into.
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.setAcceptMode(QFileDialog::AcceptSave);
        const auto* buttons = files.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        // Both sides are booleans: the Russian rows pass when the caption is anything other than
        // the English word, so Qt's exact Russian wording is not pinned.
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text() == QStringLiteral("Cancel"), qtInEnglish);
        // This is the object name inside Qt's own dialog, so the check for null comes before the
        // label is used.
        const auto* lookIn = files.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        QVERIFY(lookIn);
        QCOMPARE(lookIn->text() == QStringLiteral("Look in:"), qtInEnglish);

        QLineEdit edit;
        // The caller owns the menu that Qt creates here, hence the unique_ptr.
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QVERIFY(!menu->actions().isEmpty());
        // Only the start is compared, because Qt may append a tab and the shortcut to the caption.
        QCOMPARE(menu->actions().first()->text().startsWith(QStringLiteral("&Undo")), qtInEnglish);

        QStringList boxButtons;
        // Registered before ShowMessage opens the box. If the handler never ran, the list would
        // stay empty and the comparison below would fail.
        brusvel::testing::OnNextModal<QMessageBox>([&](QMessageBox* box) {
            for (const QAbstractButton* button : box->buttons())
                boxButtons << button->text();
        });
        ShowMessage(nullptr, QStringLiteral("Брусвель"), QStringLiteral("Сообщение."), QMessageBox::Information);
        QCOMPARE(boxButtons, QStringList{QStringLiteral("OK")});
    }

    // Qt's Russian words reach only Qt's own dialogs: the game's windows say exactly what they said without them.
    void qtsWordsLeaveTheGamesWindowsAlone()
    {
        QTemporaryDir results;
        // Has to be taken before Install to serve as the reference. Both calls get the same
        // directory, so only the translation differs between them.
        const QStringList asWritten = WindowWords(results.path());
        TTranslation russian("ru");
        russian.Install();
        QCOMPARE(WindowWords(results.path()), asWritten);
    }

    // A language the game has no words for leaves every text as written.
    void anUnknownLanguageLeavesTheRussian()
    {
        TTranslation unknown("de");
        unknown.Install();
        // Asks the object itself; the next check goes through Qt, which returns the source text
        // when no installed translator knows it.
        QCOMPARE(unknown.Translate("brusvel::TGlassWindow", "Старт"), QStringLiteral("Старт"));
        QCOMPARE(QCoreApplication::translate("brusvel::TGlassWindow", "Старт"), QStringLiteral("Старт"));
    }
};

// Written out instead of QTEST_MAIN so that the tests run under the game's TApplication. It must
// exist before the first widget and outlive the tests; the result of qExec becomes the exit code,
// nonzero on failure.
int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    TranslationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TranslationTest.moc"
