#include "history/inprogress/GameContinuation.h"

#include "game/WindowlessGlass.h"
#include "history/file/HistoryFile.h"
#include "history/file/LatestGame.h"
#include "history/inprogress/GameInProgress.h"
#include "history/inprogress/GameInProgressFinding.h"
#include "history/record/Replayer.h"
#include "platform/OwnFile.h"
#include "platform/SystemError.h"
#include "platform/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace brusvel {

namespace {

std::filesystem::path ClaimPath(const std::filesystem::path& directory, TGameKey game)
{
    char name[64];
    std::snprintf(name, sizeof name, "%.*s%016llx-%lld", int(ContinueClaimPrefix.size()), ContinueClaimPrefix.data(),
        static_cast<unsigned long long>(game.Seed), static_cast<long long>(game.StartUtcMs));
    return directory / name;
}

// The game as the history holds it now: its last line, which Старт's offer finds at the end of the file.
std::variant<TGameRecord, TPhrase> KeptGame(const std::filesystem::path& historyFile, TGameKey game)
{
    if (TLatestGame latest = ReadLatestGame(historyFile); latest.Game && KeyOf(*latest.Game) == game)
        return std::move(*latest.Game);
    THistoryFile read;
    try {
        read = ReadHistoryFile(historyFile);
    } catch (const EPhraseError& error) {
        return error.Phrase;
    }
    if (read.State != TFileState::Missing)
        if (const std::optional<TPhrase> reason = FileStateReason(read.State, read.Error))
            return TPhrase(BRUSVEL_PHRASE("HistoryFile", "Не удалось прочитать историю партий из файла %1: %2"),
                {TPhrase::AsIs(historyFile.string()), *reason});
    std::vector<TGameRecord>& games = read.History.Games;
    for (auto kept = games.rbegin(); kept != games.rend(); ++kept)
        if (KeyOf(*kept) == game)
            return std::move(*kept);
    return TPhrase(BRUSVEL_PHRASE("GameContinuation", "Этой партии больше нет в истории."));
}

enum class TReplayedEnd { Differs, RunsOn, Over };

// A game killed after its game over but before its line was written is found as interrupted: its replay ends in the
// game over, and the player is told that it was played to its end, not that its replay is wrong.
TReplayedEnd ReplayedEnd(const TGameRecord& game)
{
    TWindowlessGlass windowless;
    if (!ReplayGame(windowless.Glass, game).Matches)
        return TReplayedEnd::Differs;
    return windowless.Form.Timer1.Enabled() ? TReplayedEnd::RunsOn : TReplayedEnd::Over;
}

} // namespace

TContinueClaim::TContinueClaim(std::filesystem::path path, TDescriptor file)
    : FPath(std::move(path))
    , FFile(std::move(file))
{
}

TContinueClaim::~TContinueClaim()
{
    // Removed while still locked: a program that opened it meanwhile finds, once it has the lock, that the name
    // no longer stands for it.
    if (FFile.IsOpen())
        ::unlink(FPath.c_str());
}

std::optional<TContinueClaim> TContinueClaim::Take(const std::filesystem::path& directory, TGameKey game)
{
    const std::filesystem::path path = ClaimPath(directory, game);
    if (const int error = CreatePrivateDirectories(directory); error != 0)
        throw EFileAccessError(path, SystemErrorPhrase(error));
    int error = 0;
    std::filesystem::path named;
    std::optional<TDescriptor> file = LockedOwnFile(
        [&path](std::filesystem::path& name) {
            name = path;
            return OpenRegularFile(path, O_RDWR | O_CREAT, 0600);
        },
        LOCK_EX | LOCK_NB, named, error);
    if (!file) {
        if (error == EWOULDBLOCK)
            return std::nullopt;
        throw EFileAccessError(path, error == EINVAL ? TPhrase(NotARegularFile) : SystemErrorPhrase(error));
    }
    SyncDirectory(directory);
    return TContinueClaim(path, std::move(*file));
}

void RemoveLeftClaim(const std::filesystem::path& path)
{
    struct stat status {};
    const std::optional<TDescriptor> file = OpenRegularFile(path, O_RDONLY, 0, &status);
    if (file && status.st_size == 0 && LockFile(file->Get(), LOCK_EX | LOCK_NB) == 0 && StillNamed(file->Get(), path))
        ::unlink(path.c_str());
}

bool IsBeingContinued(const std::filesystem::path& historyFile, TGameKey game)
{
    // Only looked at: a claim made here, however briefly, could refuse a copy that claims the game at that moment.
    const std::optional<TDescriptor> file = OpenRegularFile(ClaimPath(HistoryDirectory(historyFile), game), O_RDONLY);
    if (!file)
        return errno != ENOENT;
    return LockFile(file->Get(), LOCK_SH | LOCK_NB) != 0;
}

bool PlaysOnToItsEnd(const TGameRecord& game)
{
    return ReplayedEnd(game) == TReplayedEnd::RunsOn;
}

std::variant<TGameToContinue, TPhrase> ClaimGameToContinue(const std::filesystem::path& historyFile, TGameKey game)
{
    std::variant<std::optional<TContinueClaim>, TPhrase> taken = [&]() -> decltype(taken) {
        try {
            return TContinueClaim::Take(HistoryDirectory(historyFile), game);
        } catch (const EFileAccessError& error) {
            return TPhrase(
                BRUSVEL_PHRASE("GameContinuation", "Партию не удаётся продолжить: файл %1 не создаётся: %2."),
                {TPhrase::AsIs(error.Path.string()), error.Reason});
        }
    }();
    if (auto* problem = std::get_if<TPhrase>(&taken))
        return std::move(*problem);
    std::optional<TContinueClaim>& claim = std::get<std::optional<TContinueClaim>>(taken);
    if (!claim)
        return TPhrase(BRUSVEL_PHRASE("GameContinuation", "Эта партия уже продолжается."));
    // What stands in the way of other games is said at the next start, when they are found again.
    FindGamesInProgress(historyFile);
    // With the claim held, no copy plays the game: a file of it that is left is one of a copy that continued it and
    // died, which another copy's finding is putting into the history at this moment, or which the history could not
    // take. The game as the history holds it is then behind the game itself.
    if (HoldsGameInProgress(historyFile, game))
        return TPhrase(BRUSVEL_PHRASE("GameContinuation", "Эта партия уже продолжается."));
    std::variant<TGameRecord, TPhrase> kept = KeptGame(historyFile, game);
    if (auto* problem = std::get_if<TPhrase>(&kept))
        return std::move(*problem);
    TGameRecord& record = std::get<TGameRecord>(kept);
    if (!record.Replay)
        return TPhrase(BRUSVEL_PHRASE("GameContinuation", "Повтор этой партии не сохранился, и продолжить её нельзя."));
    const TReplayedEnd end = CanContinue(record) ? ReplayedEnd(record) : TReplayedEnd::Over;
    if (end == TReplayedEnd::Over)
        return TPhrase(BRUSVEL_PHRASE("GameContinuation", "Эту партию уже доиграли, и продолжить её нельзя."));
    if (end == TReplayedEnd::Differs)
        return TPhrase(BRUSVEL_PHRASE(
            "GameContinuation", "Повтор этой партии не воспроизводится правилами игры, и продолжить её нельзя."));
    return TGameToContinue{std::move(*claim), std::move(record)};
}

} // namespace brusvel
