#include "ui/app/Program.h"

#include "history/file/GameNumber.h"
#include "history/file/HistoryFile.h"
#include "history/reports/HistoryPhrases.h"
#include "platform/FileLocations.h"
#include "translation/Translation.h"
#include "ui/app/GamepadPlay.h"
#include "ui/glass/ReplayWindow.h"
#include "ui/input/Gamepad.h"
#include "ui/main/GameKeeping.h"
#include "ui/main/SDIMAIN.h"
#include "ui/settings/SettingsStore.h"

#include <QApplication>

#include <exception>
#include <iostream>

namespace brusvel {

namespace {

// The game's words on the command line; the windows' words come with their windows.
struct TCommandLine {
    Q_DECLARE_TR_FUNCTIONS(brusvel::TCommandLine)
};

// Digits alone; a number too long to hold stands for a game past the end of any history.
std::optional<std::size_t> GameNumber(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    for (const QChar character : text)
        if (character < u'0' || character > u'9')
            return std::nullopt;
    if (text.size() > 18)
        return SIZE_MAX;
    return std::size_t(text.toULongLong());
}

// A window of the game with the controllers and the message loop. When the window cannot be made, its message box
// has told the player; the status tells a launcher or a script that it did not open.
template <typename TWindow>
int RunWindow(TWindow& window)
{
    if (!window.FormCreate())
        return 1;
    TGamepad gamepad;
    PlayWithGamepad(gamepad, window);
    window.show();
    gamepad.StartAfterFirstPaint(&window);
    return QApplication::exec();
}

int RunGameWindow(const std::filesystem::path& resultsDirectory)
{
    QCoreApplication::setApplicationName(TCommandLine::tr("Брусвель"));
    TSDIAppForm form(resultsDirectory, TClock::Program(), ProgramSettingsDirectory());
    return RunWindow(form);
}

// The replay of one recorded game in its own window.
int RunReplayWindow(TReplayFound replay)
{
    QCoreApplication::setApplicationName(TCommandLine::tr("Брусвель"));
    TReplayWindow window(std::move(replay.Record), replay.Number);
    window.SetShadow(TSettingsStore(ProgramSettingsDirectory()).Current().Shadow);
    return RunWindow(window);
}

} // namespace

int RunProgram(const std::filesystem::path& resultsDirectory)
{
    return RunGameWindow(resultsDirectory);
}

std::variant<TPlayGame, TReplayWanted, TBadCommandLine> ParseCommandLine(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return TPlayGame{};
    if (arguments.size() == 2 && arguments[0] == QStringLiteral("--replay")) {
        if (arguments[1] == QStringLiteral("last"))
            return TReplayWanted{};
        if (const std::optional<std::size_t> number = GameNumber(arguments[1]))
            return TReplayWanted{number};
    }
    return TBadCommandLine{
        TCommandLine::tr("Брусвель: неверные аргументы «%1»; запуск: brusvel (игра) или brusvel --replay N|last "
                         "(повтор партии N из истории или последней)")
            .arg(arguments.join(u' '))
            .toStdString()};
}

std::variant<TReplayFound, std::string> FindReplay(
    const std::filesystem::path& historyFile, const TReplayWanted& wanted)
{
    THistoryFile file;
    try {
        file = ReadHistoryFile(historyFile);
    } catch (const std::exception& error) {
        return ErrorText(error).toStdString();
    }
    if (const std::optional<TPhrase> problem = HistoryFileProblem(historyFile, file))
        return TCommandLine::tr("Брусвель: %1").arg(PhraseText(*problem)).toStdString();
    std::vector<TGameRecord>& games = file.History.Games;
    const auto chosen = ChosenGame(games.size(), wanted.Number);
    if (const auto* none = std::get_if<TNoChosenGame>(&chosen))
        return TCommandLine::tr("Брусвель: %1")
            .arg(PhraseText(NoGamePhrase(*none, historyFile, games.size(), wanted.Number)))
            .toStdString();
    const std::size_t number = std::get<std::size_t>(chosen) + 1;
    TGameRecord& record = games[number - 1];
    if (!record.Replay)
        return TCommandLine::tr("Брусвель: %1").arg(PhraseText(NoReplayPhrase(number))).toStdString();
    return TReplayFound{std::move(record), number};
}

int RunCommandLine(const QStringList& arguments, const std::filesystem::path& resultsDirectory)
{
    const auto command = ParseCommandLine(arguments);
    if (const auto* bad = std::get_if<TBadCommandLine>(&command)) {
        std::cerr << bad->Message << std::endl;
        return 2;
    }
    if (const auto* wanted = std::get_if<TReplayWanted>(&command)) {
        // A game whose program died is in the history before a replay is looked for, so that it can be the last.
        const std::filesystem::path historyFile = HistoryFilePath(resultsDirectory);
        for (const QString& problem : KeepInterruptedGames(historyFile))
            std::cerr << TCommandLine::tr("Брусвель: %1").arg(problem).toStdString() << std::endl;
        auto found = FindReplay(historyFile, *wanted);
        if (const auto* problem = std::get_if<std::string>(&found)) {
            std::cerr << *problem << std::endl;
            return 1;
        }
        return RunReplayWindow(std::move(std::get<TReplayFound>(found)));
    }
    return RunProgram(resultsDirectory);
}

} // namespace brusvel
