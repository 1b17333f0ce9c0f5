#include "history/inprogress/GameInProgress.h"

#include "history/inprogress/GameInProgressText.h"
#include "history/record/ReplayText.h"
#include "platform/Descriptor.h"
#include "platform/OwnFile.h"
#include "platform/SystemError.h"
#include "platform/WholeFile.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace brusvel {

namespace {

// Written events reach the disk at most this long after they were written, and the disk is asked no more often. With
// the window's hand-over within half a second, a power cut loses at most the last second of play.
constexpr auto SyncDelay = std::chrono::milliseconds(500);

// A new file of this program's own under a name no other program has, locked. Between the file's making and its
// lock, a program that starts at the same moment may take the empty file for one whose program is gone, and remove
// it; the next name is free of such a finder, so a few names always do.
TDescriptor CreateLocked(const std::filesystem::path& directory, std::filesystem::path& path)
{
    const std::filesystem::path pattern = directory / (std::string(GameInProgressPrefix) + "XXXXXX");
    if (const int error = CreatePrivateDirectories(directory); error != 0)
        throw EFileAccessError(pattern, SystemErrorPhrase(error));
    const auto make = [&pattern](std::filesystem::path& name) -> std::optional<TDescriptor> {
        std::string made = pattern.string();
        TDescriptor file(::mkostemp(made.data(), O_APPEND | O_CLOEXEC));
        if (!file.IsOpen())
            return std::nullopt;
        name = made;
        return file;
    };
    path = pattern;
    int error = 0;
    std::optional<TDescriptor> file = LockedOwnFile(make, LOCK_EX, path, error);
    // A file made but not locked holds nothing, and the next finding removes it.
    if (!file)
        throw EFileAccessError(path, SystemErrorPhrase(error));
    return std::move(*file);
}

} // namespace

std::filesystem::path HistoryDirectory(const std::filesystem::path& historyFile)
{
    return historyFile.parent_path().empty() ? "." : historyFile.parent_path();
}

struct TGameInProgressWriter::TState {
    // What the window's thread hands over, in its order: a new game, events of the game, or the game's end.
    struct TTask {
        enum class TKind { Start, Events, Finish };
        TKind Kind = TKind::Events;
        std::uint64_t Seed = 0;
        std::int64_t StartUtcMs = 0;
        std::vector<TGameEvent> Events;
    };

    TState(std::filesystem::path path, TDescriptor file) : Path(std::move(path)), File(std::move(file)) {}

    const std::filesystem::path Path;
    TDescriptor File;

    std::mutex Mutex;
    // Tells the thread that there is work, and Flush that there is progress.
    std::condition_variable Wake;
    std::condition_variable Progress;
    std::vector<TTask> Tasks;
    // Tasks handed over so far, and those of them written and on the disk (or failed).
    std::uint64_t Handed = 0;
    std::uint64_t Synced = 0;
    // Flush waits until this many tasks are on the disk.
    std::uint64_t FlushWanted = 0;
    bool Stopping = false;
    std::optional<TPhrase> Failure;

    // The thread's own: whether the file holds a game that events may continue, and its last event's time, from
    // which the next event's delta counts.
    bool Playing = false;
    std::uint32_t LastTimeMs = 0;

    std::thread Thread;

    void Hand(TTask task);
    void Run();
    // Returns 0 or the error number.
    int Write(const TTask& task);
    int Truncate();
    // The file goes with the program, on the writer's thread, which waits for the folder to be synced.
    void Remove();
};

void TGameInProgressWriter::TState::Hand(TTask task)
{
    {
        const std::lock_guard lock(Mutex);
        Tasks.push_back(std::move(task));
        ++Handed;
    }
    Wake.notify_one();
}

int TGameInProgressWriter::TState::Truncate()
{
    return ::ftruncate(File.Get(), 0) == 0 ? 0 : errno;
}

int TGameInProgressWriter::TState::Write(const TTask& task)
{
    int error = 0;
    switch (task.Kind) {
    case TTask::TKind::Start:
        LastTimeMs = 0;
        error = Truncate();
        if (error == 0)
            error = WriteAll(File.Get(), GameInProgressHeader(task.Seed, task.StartUtcMs));
        Playing = error == 0;
        return error;
    case TTask::TKind::Events:
        // After a failed write the file may end inside an event; what follows would join it into a wrong one.
        if (!Playing || task.Events.empty())
            return 0;
        error = WriteAll(File.Get(), EncodeReplay(task.Events, LastTimeMs));
        LastTimeMs = task.Events.back().TimeMs;
        Playing = error == 0;
        return error;
    case TTask::TKind::Finish: Playing = false; return Truncate();
    }
    return 0;
}

void TGameInProgressWriter::TState::Run()
{
    // The file's name must be on the disk before any event it holds is said to be, or a power cut could take the
    // whole game with the name; the folder's sync waits for the disk, so it is done here, off the window's thread.
    SyncDirectory(HistoryDirectory(Path));
    std::unique_lock lock(Mutex);
    std::uint64_t written = 0;
    bool unsynced = false;
    // Syncs come at most this often, each as soon as it may: a game's events in a burst share one, and a write after
    // a quiet while is synced at once, without a second wake-up.
    std::chrono::steady_clock::time_point lastSync;
    std::chrono::steady_clock::time_point syncDue;
    for (;;) {
        const auto hasWork = [this] { return !Tasks.empty() || Stopping || FlushWanted > Synced; };
        if (unsynced)
            Wake.wait_until(lock, syncDue, hasWork);
        else
            Wake.wait(lock, hasWork);
        std::vector<TTask> tasks = std::exchange(Tasks, {});
        const bool stopping = Stopping;
        const bool flushing = FlushWanted > Synced;
        lock.unlock();

        int error = 0;
        for (const TTask& task : tasks) {
            const int taskError = Write(task);
            error = error != 0 ? error : taskError;
            if (!unsynced) {
                unsynced = true;
                syncDue = lastSync + SyncDelay;
            }
        }
        written += tasks.size();
        // The file of a program that ends goes with it: nothing it holds needs the disk any more.
        if (unsynced && !stopping && (flushing || std::chrono::steady_clock::now() >= syncDue)) {
            if (::fdatasync(File.Get()) != 0 && error == 0)
                error = errno;
            unsynced = false;
            lastSync = std::chrono::steady_clock::now();
        }

        lock.lock();
        if (error != 0 && !Failure)
            Failure = TPhrase(BRUSVEL_PHRASE("GameInProgress", "Идущая партия не пишется в файл %1: %2."),
                {TPhrase::AsIs(Path.string()), SystemErrorPhrase(error)});
        if (!unsynced)
            Synced = written;
        Progress.notify_all();
        if (stopping && Tasks.empty()) {
            lock.unlock();
            Remove();
            return;
        }
    }
}

void TGameInProgressWriter::TState::Remove()
{
    // Removed while still locked: a finder that opened it meanwhile sees that the name is gone once it has the
    // lock, and leaves it. Should the removal not reach the disk, the next start finds the file of a game that the
    // history holds already, or that holds none, and only removes it.
    ::unlink(Path.c_str());
    SyncDirectory(HistoryDirectory(Path));
}

TGameInProgressWriter::TGameInProgressWriter(const std::filesystem::path& directory)
{
    std::filesystem::path path;
    TDescriptor file = CreateLocked(directory, path);
    FState = std::make_unique<TState>(std::move(path), std::move(file));
    FState->Thread = std::thread([state = FState.get()] { state->Run(); });
}

TGameInProgressWriter::~TGameInProgressWriter()
{
    {
        const std::lock_guard lock(FState->Mutex);
        FState->Stopping = true;
    }
    FState->Wake.notify_one();
    FState->Thread.join();
    FState->File.Close();
}

void TGameInProgressWriter::Start(std::uint64_t seed, std::int64_t startUtcMs)
{
    FState->Hand({TState::TTask::TKind::Start, seed, startUtcMs, {}});
}

void TGameInProgressWriter::Add(const std::vector<TGameEvent>& events)
{
    if (!events.empty())
        FState->Hand({TState::TTask::TKind::Events, 0, 0, events});
}

void TGameInProgressWriter::Finish()
{
    FState->Hand({TState::TTask::TKind::Finish, 0, 0, {}});
}

void TGameInProgressWriter::Flush()
{
    std::unique_lock lock(FState->Mutex);
    FState->FlushWanted = FState->Handed;
    FState->Wake.notify_one();
    FState->Progress.wait(lock, [this] { return FState->Synced >= FState->FlushWanted; });
}

const std::filesystem::path& TGameInProgressWriter::Path() const
{
    return FState->Path;
}

std::optional<TPhrase> TGameInProgressWriter::Failure() const
{
    const std::lock_guard lock(FState->Mutex);
    return FState->Failure;
}

} // namespace brusvel
