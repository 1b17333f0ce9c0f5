// Continuing a closed game of 10,000 figures in the game's window: from the choice to the window ready to play on,
// the claim, the history's reading, the check of its replay and the replay on the window's glass included.

#include "HistoryOnDisk.h"

#include "history/file/HistoryFile.h"
#include "history/inprogress/GameContinuation.h"
#include "ui/kit/Application.h"
#include "ui/kit/Clock.h"
#include "ui/main/SDIMAIN.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace brusvel;

int main(int argc, char** argv)
{
    // Runs on Qt's offscreen platform: what is measured is the game's own work, not a display's.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    TGameRecord game = PlayedGame(10'000, 0).Record;
    game.End = TGameEnd::Closed;
    if (!PlaysOnToItsEnd(game)) {
        std::printf("continuing a 10,000-figure game: the game does not play on: MISSED\n");
        return 1;
    }
    QTemporaryDir folder;
    const std::filesystem::path directory = folder.path().toStdString();
    // Nothing but the continuing moves the game: the held clock keeps the game timer from ticking it.
    TClock clock(TClock::TKind::Held);
    TSDIAppForm form(directory, clock);
    if (!form.FormCreate())
        return 1;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    std::vector<double> seconds;
    for (int run = 0; run < 7; ++run) {
        // Each run finds the history as the player left it: the game closed, its last line.
        std::filesystem::remove(HistoryFilePath(directory));
        AppendToHistory(HistoryFilePath(directory), game);
        const auto before = std::chrono::steady_clock::now();
        const bool continued = form.ContinueGame(KeyOf(game));
        const auto after = std::chrono::steady_clock::now();
        if (!continued || form.Glass->Balls != game.Points || !form.GameForm.Timer1.Enabled()) {
            std::printf("continuing a 10,000-figure game: not continued as it stood: MISSED\n");
            return 1;
        }
        seconds.push_back(std::chrono::duration<double>(after - before).count());
        QCoreApplication::processEvents();
        // The continued game ends as on Старт, and with it its claim.
        form.Button1Click();
    }
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds[seconds.size() / 2];
    std::printf("  continuing a closed game of %d figures (%zu events) in the window: median of 7 %.3f s, at most "
                "%.3f s (target: under 0.5 s): %s\n",
        game.Figures, game.Replay->size(), median, seconds.back(), median < 0.5 ? "met" : "MISSED");
    return 0;
}
