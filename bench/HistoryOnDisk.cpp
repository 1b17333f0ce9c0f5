#include "HistoryOnDisk.h"

#include "history/file/HistoryFile.h"
#include "support/RecordedPlay.h"

#include <fstream>
#include <string>
#include <unistd.h>

namespace brusvel {

TPlayedGame PlayedGame(std::int64_t figures, std::int32_t movesPerTick)
{
    sim::TPlayOptions options;
    options.MaxFigures = figures;
    options.MovesPerTick = movesPerTick;
    return {7, sim::PlayRecorded(7, options, StartUtcMs)};
}

const TPlayedGame& TypicalGame()
{
    static const TPlayedGame game = PlayedGame(150, 3);
    return game;
}

THistoryOnDisk::THistoryOnDisk()
    : FFolder(std::filesystem::temp_directory_path() / ("brusvel-history-bench-" + std::to_string(::getpid())))
{
    std::filesystem::create_directories(FFolder);
    const TGameRecord& typical = TypicalGame().Record;
    std::ofstream file(HistoryFile(), std::ios::binary);
    for (int i = 0; i < Games; ++i) {
        TGameRecord game = typical;
        game.StartUtcMs = StartUtcMs + std::int64_t(i) * 600'000;
        game.Rows = i % 97;
        game.Points = i % 97 * 31 + i % 13;
        game.Name = "Player";
        if (i < Games - Replays)
            game.Replay.reset();
        file << HistoryLine(game);
    }
    LineBytes = HistoryLine(typical).size();
    FileBytes = std::size_t(file.tellp());
}

THistoryOnDisk::~THistoryOnDisk()
{
    std::filesystem::remove_all(FFolder);
}

std::filesystem::path THistoryOnDisk::HistoryFile() const
{
    return HistoryFilePath(FFolder);
}

} // namespace brusvel
