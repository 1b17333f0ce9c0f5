#include "history/file/LatestGame.h"

#include "history/file/HistoryFile.h"
#include "history/file/HistoryLine.h"
#include "platform/Descriptor.h"

#include <fcntl.h>
#include <map>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace brusvel {

namespace {

// The lines of an open file from its last to its first, read in growing parts from the end.
class TLinesFromEnd {
public:
    TLinesFromEnd(int handle, off_t size) : FHandle(handle), FStart(size)
    {
        // Whatever follows the last LF is a line cut short, as ParseHistory has it, or nothing.
        Previous();
    }

    // The line before the last one given; none at the file's start or when it cannot be read.
    std::optional<std::string> Previous()
    {
        for (;;) {
            const std::size_t newline = FEnd == 0 ? std::string::npos : FBuffer.rfind('\n', FEnd - 1);
            if (newline != std::string::npos) {
                std::string line = FBuffer.substr(newline + 1, FEnd - newline - 1);
                FEnd = newline;
                return line;
            }
            if (FStart == 0) {
                if (FDone)
                    return std::nullopt;
                FDone = true;
                return FBuffer.substr(0, FEnd);
            }
            if (!ReadMore())
                return std::nullopt;
        }
    }

private:
    // Reads the part before what has been read: as much again as is held, so that a long line takes few reads.
    bool ReadMore()
    {
        constexpr std::size_t FirstPart = 64 * 1024;
        const auto part = std::size_t(std::min<off_t>(FStart, off_t(std::max(FirstPart, FEnd))));
        std::string bytes(part, '\0');
        std::size_t done = 0;
        while (done < part) {
            const ssize_t count = ::pread(FHandle, bytes.data() + done, part - done, FStart - off_t(part - done));
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                return false;
            done += std::size_t(count);
        }
        FBuffer = bytes + FBuffer.substr(0, FEnd);
        FStart -= off_t(part);
        FEnd += part;
        return true;
    }

    int FHandle;
    // The file's offset of FBuffer's first byte; the lines from FEnd on have been given.
    off_t FStart;
    std::string FBuffer;
    std::size_t FEnd = 0;
    bool FDone = false;
};

} // namespace

TLatestGame ReadLatestGame(const std::filesystem::path& historyFile)
{
    TLatestGame latest;
    // Never a FIFO's writer to wait for.
    const TDescriptor file(::open(historyFile.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        std::size_t(status.st_size) > HistoryReadLimit)
        return latest;
    TLinesFromEnd lines(file.Get(), status.st_size);
    // The marks that follow the last game line, the latest first: a later name wins over an earlier one, as the
    // reading from the start gives it (HistoryReading.h).
    std::map<TGameKey, std::string> names;
    std::set<TGameKey> declined;
    while (std::optional<std::string> line = lines.Previous()) {
        THistoryEntry entry = ParseHistoryEntry(*line);
        if (auto* naming = std::get_if<TGameNaming>(&entry)) {
            names.try_emplace(KeyOf(*naming), std::move(naming->Name));
        } else if (const auto* declining = std::get_if<TGameDeclining>(&entry)) {
            declined.insert(declining->Game);
        } else if (auto* game = std::get_if<TGameRecord>(&entry)) {
            const TGameKey key = KeyOf(*game);
            if (const auto name = names.find(key); name != names.end())
                game->Name = name->second;
            latest.Declined = declined.contains(key);
            latest.Game = std::move(*game);
            break;
        }
    }
    return latest;
}

} // namespace brusvel
