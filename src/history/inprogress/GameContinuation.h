#pragma once

#include "history/record/GameRecord.h"
#include "platform/Descriptor.h"
#include "platform/Phrase.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>

namespace brusvel {

// A game of the history that ended by closing the window or by an interruption is continued where it stood: its
// events are played again through the rules, and it is recorded on as the same game (GameRecorder.h). While a
// program continues a game it holds a claim on it, a file of its own in the history's folder under a name that the
// game gives, locked, so that no other copy of the game continues the same game at the same time. The file goes
// with the claim; one that a program which died left behind goes at the next finding of games in progress.
inline constexpr std::string_view ContinueClaimPrefix = "continuing-";

class TContinueClaim {
public:
    TContinueClaim(TContinueClaim&&) noexcept = default;
    TContinueClaim& operator=(TContinueClaim&&) = delete;
    ~TContinueClaim();

    // The claim on the game in the folder; none while another program holds it. Throws EFileAccessError naming
    // the file when the claim cannot be made or locked at all.
    static std::optional<TContinueClaim> Take(const std::filesystem::path& directory, TGameKey game);

private:
    TContinueClaim(std::filesystem::path path, TDescriptor file);

    std::filesystem::path FPath;
    TDescriptor FFile;
};

// Removes the claim file if no program holds it: one left by a program that died while it continued a game.
void RemoveLeftClaim(const std::filesystem::path& path);

// Whether another program continues the game now, or something else stands under the claim's name: either way the
// game cannot be claimed, and Старт does not offer it. Only looks, so that it never refuses a claim made meanwhile.
bool IsBeingContinued(const std::filesystem::path& historyFile, TGameKey game);

// Whether a game that CanContinue plays through the rules exactly as recorded, and still runs after its last event.
bool PlaysOnToItsEnd(const TGameRecord& game);

// A game claimed to be continued, as the history holds it at the moment of the claim.
struct TGameToContinue {
    TContinueClaim Claim;
    TGameRecord Game;
};

// Claims the game, brings the games in progress of programs that are gone into the history first (a copy of the
// game that continued this one and died took it further), and reads the game as the history holds it now. Says in
// one sentence why not when another program continues it, when the history no longer holds it as a game that can be
// continued, when its replay does not play on, or when the history cannot be read.
std::variant<TGameToContinue, TPhrase> ClaimGameToContinue(const std::filesystem::path& historyFile, TGameKey game);

} // namespace brusvel
