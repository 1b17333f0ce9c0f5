/*
 * Records the file calls that the program makes inside one folder, by defining C library functions
 * such as open, write and rename itself. A wrapper looks up the library's own function, and while
 * recording is off just forwards to it. While recording is on it makes the real call under the
 * recorder's mutex and, if that succeeded on something within the folder, appends an entry to the
 * log. Files are followed by node numbers, which stay the same through renames and links.
 * TFileCallRecording takes a snapshot of the folder, switches recording on, and hands over the log
 * in Stop.
 */
#include "FileCallLog.h"

#include <atomic>
#include <cassert>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace brusvel::test {

namespace {

using TNodeKey = std::pair<dev_t, ino_t>;

// The state shared by the wrappers and the recording. On is atomic because wrappers test it before
// they take the mutex. The mutex is recursive, so a wrapper reached again on the thread that holds
// it does not deadlock. Nodes maps a file's device and inode to its node number.
struct TRecorder {
    std::recursive_mutex Mutex;
    std::atomic<bool> On{false};
    std::string Root;
    TFileCallLog Log;
    std::map<TNodeKey, int> Nodes;
    int NextNode = 0;
};

// Built at first use, so that a wrapped call made while other globals are still being initialised
// finds it ready.
TRecorder& Recorder()
{
    static TRecorder recorder;
    return recorder;
}

// The absolute path of an open directory handle, or of the working directory for AT_FDCWD; empty
// when it cannot be found. readlink puts no terminator after the target, so the string is built
// from the size it returns.
std::string FolderOf(int handle)
{
    if (handle == AT_FDCWD) {
        char cwd[PATH_MAX];
        return ::getcwd(cwd, sizeof cwd) ? cwd : "";
    }
    char target[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(handle);
    const ssize_t size = ::readlink(link.c_str(), target, sizeof target - 1);
    return size > 0 ? std::string(target, std::size_t(size)) : "";
}

// The path relative to the recorded folder, "." for the folder itself; none for a path outside it.
std::optional<std::string> Relative(int directory, const char* path)
{
    std::filesystem::path full = path;
    if (full.is_relative())
        full = std::filesystem::path(FolderOf(directory)) / full;
    // Resolves "." and ".." in the text alone, without following symbolic links. With the root
    // /tmp/a, the path /tmp/a/x/../b/ becomes /tmp/a/b/, and the steps below turn that into b.
    const std::string normal = full.lexically_normal().string();
    const std::string& root = Recorder().Root;
    if (normal == root || normal == root + "/")
        return ".";
    // The slash belongs to the comparison: without it /tmp/ab would count as lying inside /tmp/a.
    if (!normal.starts_with(root + "/"))
        return std::nullopt;
    std::string relative = normal.substr(root.size() + 1);
    if (relative.ends_with('/'))
        relative.pop_back();
    return relative;
}

// Only regular files have a key. Pipes, sockets, terminals and directories give none, so writes to
// them never reach the log.
std::optional<TNodeKey> KeyOfHandle(int handle)
{
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return TNodeKey{status.st_dev, status.st_ino};
}

// Without follow, a symbolic link is looked at itself and, not being a regular file, gives no key.
std::optional<TNodeKey> KeyOfPath(int directory, const char* path, bool follow)
{
    struct stat status {};
    if (::fstatat(directory, path, &status, follow ? 0 : AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return TNodeKey{status.st_dev, status.st_ino};
}

// Gives -1 for a file that is neither from the snapshot nor recorded as created since, which is
// how callers that have only a handle skip files outside the folder.
int KnownNode(const std::optional<TNodeKey>& key)
{
    if (!key)
        return -1;
    const auto found = Recorder().Nodes.find(*key);
    return found == Recorder().Nodes.end() ? -1 : found->second;
}

// Replaces an older entry with the same key: a file system may give a deleted file's inode to a
// new file, which must not pass for the old one. A number is used up even when there is no key.
int NewNode(const std::optional<TNodeKey>& key)
{
    TRecorder& recorder = Recorder();
    const int node = recorder.NextNode++;
    if (key)
        recorder.Nodes[*key] = node;
    return node;
}

// The caller holds the mutex, so entries and their times stand in the order in which the calls
// were made. The steady clock keeps the times from running backwards.
void Add(TFileCall call)
{
    call.AtNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    Recorder().Log.Calls.push_back(std::move(call));
}

// The C library's own entry point that this program stands in for.
template <typename TFunction>
TFunction Real(const char* name)
{
    // RTLD_NEXT searches the objects loaded after this one. Calling the function by its name would
    // land in the wrapper again and never end.
    return reinterpret_cast<TFunction>(::dlsym(RTLD_NEXT, name));
}

// Declares a local named real with the wrapped function's own type. Being static, it is looked up
// only on the wrapper's first call.
#define BRUSVEL_REAL(name) static const auto real = brusvel::test::Real<decltype(&::name)>(#name)

// Logs what a successful open did to the folder, if anything; opening an existing file without
// truncating it adds no entry. The handle is returned unchanged.
int Opened(int directory, const char* path, int flags, int handle, bool existed)
{
    if (handle < 0)
        return handle;
    const std::optional<std::string> relative = Relative(directory, path);
    if (!relative)
        return handle;
    using TKind = TFileCall::TKind;
    // Compared against the whole mask, because O_TMPFILE includes the bit of O_DIRECTORY and a
    // plain directory open would pass a simple test. The path here is the directory, as the file
    // has no name yet.
    if ((flags & O_TMPFILE) == O_TMPFILE)
        Add({TKind::CreateUnnamed, NewNode(KeyOfHandle(handle)), *relative, {}, 0, {}});
    else if ((flags & O_CREAT) && !existed)
        Add({TKind::Create, NewNode(KeyOfHandle(handle)), *relative, {}, 0, {}});
    else if ((flags & O_TRUNC) && (flags & O_ACCMODE) != O_RDONLY)
        if (const int node = KnownNode(KeyOfHandle(handle)); node >= 0)
            Add({TKind::Truncate, node, {}, {}, 0, {}});
    return handle;
}

template <typename TOpen>
int RecordedOpen(TOpen open, int directory, const char* path, int flags, mode_t mode)
{
    TRecorder& recorder = Recorder();
    if (!recorder.On)
        return open(directory, path, flags, mode);
    const std::lock_guard lock(recorder.Mutex);
    struct stat status {};
    // Has to be asked before the open, since afterwards a new file and an old one look alike. The
    // lock covers both steps, so no other recorded call comes between them.
    const bool existed = ::fstatat(directory, path, &status, AT_SYMLINK_NOFOLLOW) == 0;
    return Opened(directory, path, flags, open(directory, path, flags, mode), existed);
}

// Callers pass a mode only with O_CREAT or O_TMPFILE; reading the argument without either would
// take a value that was never passed.
mode_t ModeOf(int flags, va_list arguments)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
}

// To be called after the real function, which has by then written the final name over the
// pattern's placeholder letters.
int CreatedTemporary(char* pattern, int handle)
{
    if (handle >= 0)
        if (const std::optional<std::string> relative = Relative(AT_FDCWD, pattern))
            Add({TFileCall::TKind::Create, NewNode(KeyOfHandle(handle)), *relative, {}, 0, {}});
    return handle;
}

void Synced(int handle)
{
    struct stat status {};
    if (::fstat(handle, &status) != 0)
        return;
    // A directory has no node, so its sync is logged by path, got back from the handle. A file's
    // sync is logged by node and holds whatever name the file has by then.
    if (S_ISDIR(status.st_mode)) {
        const std::string folder = FolderOf(handle);
        if (const std::optional<std::string> relative = Relative(AT_FDCWD, folder.c_str()))
            Add({TFileCall::TKind::SyncDirectory, -1, *relative, {}, 0, {}});
    } else if (const int node = KnownNode(KeyOfHandle(handle)); node >= 0) {
        Add({TFileCall::TKind::SyncFile, node, {}, {}, 0, {}});
    }
}

template <typename TSync>
int RecordedSync(TSync sync, int handle)
{
    TRecorder& recorder = Recorder();
    if (!recorder.On)
        return sync(handle);
    const std::lock_guard lock(recorder.Mutex);
    const int result = sync(handle);
    // A failed sync promises nothing about the disk, so it must not be logged as one that made
    // earlier writes durable.
    if (result == 0)
        Synced(handle);
    return result;
}

// A call that gives a node a name: Link or Rename, the node found from where it comes.
template <typename TCall>
int Naming(TFileCall::TKind kind, int fromDirectory, const char* from, bool follow, int toDirectory, const char* to,
    TCall call)
{
    TRecorder& recorder = Recorder();
    if (!recorder.On)
        return call();
    const std::lock_guard lock(recorder.Mutex);
    std::optional<TNodeKey> key;
    constexpr std::string_view procPrefix = "/proc/self/fd/";
    // A path of this form names an open handle, as when linkat gives a name to a file made with
    // O_TMPFILE. The entry itself is a symbolic link, so the key is taken from the handle number
    // after the prefix.
    if (std::string_view(from).starts_with(procPrefix))
        key = KeyOfHandle(std::atoi(from + procPrefix.size()));
    else
        key = KeyOfPath(fromDirectory, from, follow);
    // Looked up before the call, because after a rename the old path no longer leads to the file.
    const int node = KnownNode(key);
    const int result = call();
    if (result != 0 || node < 0)
        return result;
    const std::optional<std::string> target = Relative(toDirectory, to);
    const std::optional<std::string> source = Relative(fromDirectory, from);
    // The source is left empty when it lies outside the folder, which is also the case for a /proc
    // path.
    if (target)
        Add({kind, node, *target, source.value_or(std::string()), 0, {}});
    return result;
}

int RecordedUnlink(int directory, const char* path, int flags, int (*unlinkAt)(int, const char*, int))
{
    TRecorder& recorder = Recorder();
    if (!recorder.On || (flags & AT_REMOVEDIR))
        return unlinkAt(directory, path, flags);
    const std::lock_guard lock(recorder.Mutex);
    // Looked up while the name still exists; after the unlink there is nothing left to ask.
    const int node = KnownNode(KeyOfPath(directory, path, false));
    const int result = unlinkAt(directory, path, flags);
    if (result == 0 && node >= 0)
        if (const std::optional<std::string> relative = Relative(directory, path))
            Add({TFileCall::TKind::Unlink, node, *relative, {}, 0, {}});
    return result;
}

// Runs while recording is off, so its own reading is not logged. Node numbers must start at 0 with
// empty contents: each file adds one number and one content, which makes the number the index into
// Contents.
void TakeSnapshot(const std::filesystem::path& folder)
{
    TRecorder& recorder = Recorder();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string relative = entry.path().lexically_relative(folder).string();
        if (entry.is_directory()) {
            recorder.Log.Directories.insert(relative);
        } else if (entry.is_regular_file()) {
            std::ifstream file(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << file.rdbuf();
            const int node = NewNode(KeyOfPath(AT_FDCWD, entry.path().c_str(), false));
            recorder.Log.Names[relative] = node;
            recorder.Log.Contents.push_back(bytes.str());
        }
    }
}

} // namespace

// One recording at a time, as the recorder is shared by the whole process. The root is made
// canonical because Relative compares absolute paths as text. On is set last, when the snapshot is
// complete.
TFileCallRecording::TFileCallRecording(const std::filesystem::path& folder)
{
    TRecorder& recorder = Recorder();
    const std::lock_guard lock(recorder.Mutex);
    assert(!recorder.On);
    recorder.Root = std::filesystem::canonical(folder).string();
    recorder.Log = {};
    recorder.Nodes.clear();
    recorder.NextNode = 0;
    TakeSnapshot(recorder.Root);
    recorder.On = true;
}

TFileCallRecording::~TFileCallRecording()
{
    Recorder().On = false;
}

// Taking the mutex waits for a wrapper that is in the middle of a call, so that its entry is still
// in the log handed over. The recorder is left with an empty log.
TFileCallLog TFileCallRecording::Stop()
{
    TRecorder& recorder = Recorder();
    const std::lock_guard lock(recorder.Mutex);
    recorder.On = false;
    return std::exchange(recorder.Log, {});
}

} // namespace brusvel::test

using brusvel::test::TFileCall;

extern "C" {

// Goes to the real openat with AT_FDCWD, which means the same as open, so that the open wrappers
// can share RecordedOpen.
int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = brusvel::test::ModeOf(flags, arguments);
    va_end(arguments);
    BRUSVEL_REAL(openat);
    return brusvel::test::RecordedOpen(real, AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = brusvel::test::ModeOf(flags, arguments);
    va_end(arguments);
    BRUSVEL_REAL(openat64);
    return brusvel::test::RecordedOpen(real, AT_FDCWD, path, flags, mode);
}

int openat(int directory, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = brusvel::test::ModeOf(flags, arguments);
    va_end(arguments);
    BRUSVEL_REAL(openat);
    return brusvel::test::RecordedOpen(real, directory, path, flags, mode);
}

int mkstemp(char* pattern)
{
    BRUSVEL_REAL(mkstemp);
    if (!brusvel::test::Recorder().On)
        return real(pattern);
    // Held from the creation to the entry, so that another thread's write to the new file cannot
    // be logged ahead of it.
    const std::lock_guard lock(brusvel::test::Recorder().Mutex);
    return brusvel::test::CreatedTemporary(pattern, real(pattern));
}

int mkostemp(char* pattern, int flags)
{
    BRUSVEL_REAL(mkostemp);
    if (!brusvel::test::Recorder().On)
        return real(pattern, flags);
    const std::lock_guard lock(brusvel::test::Recorder().Mutex);
    return brusvel::test::CreatedTemporary(pattern, real(pattern, flags));
}

ssize_t write(int handle, const void* data, size_t size)
{
    BRUSVEL_REAL(write);
    brusvel::test::TRecorder& recorder = brusvel::test::Recorder();
    if (!recorder.On)
        return real(handle, data, size);
    const std::lock_guard lock(recorder.Mutex);
    const ssize_t written = real(handle, data, size);
    // Logs the bytes that were taken, which may be fewer than were asked for. The offset is worked
    // out from the position after the write, which also holds for O_APPEND: 5 bytes appended to a
    // file of 100 leave the position at 105, so the offset is 100.
    if (written > 0)
        if (const int node = brusvel::test::KnownNode(brusvel::test::KeyOfHandle(handle)); node >= 0)
            brusvel::test::Add({TFileCall::TKind::Write, node, {}, {}, ::lseek(handle, 0, SEEK_CUR) - written,
                std::string(static_cast<const char*>(data), std::size_t(written))});
    return written;
}

int ftruncate(int handle, off_t size) noexcept
{
    BRUSVEL_REAL(ftruncate);
    brusvel::test::TRecorder& recorder = brusvel::test::Recorder();
    if (!recorder.On)
        return real(handle, size);
    const std::lock_guard lock(recorder.Mutex);
    const int result = real(handle, size);
    // The new size travels in the entry's offset field, where ApplyData looks for it.
    if (result == 0)
        if (const int node = brusvel::test::KnownNode(brusvel::test::KeyOfHandle(handle)); node >= 0)
            brusvel::test::Add({TFileCall::TKind::Truncate, node, {}, {}, size, {}});
    return result;
}

int fsync(int handle)
{
    BRUSVEL_REAL(fsync);
    return brusvel::test::RecordedSync(real, handle);
}

int fdatasync(int handle)
{
    BRUSVEL_REAL(fdatasync);
    return brusvel::test::RecordedSync(real, handle);
}

int rename(const char* from, const char* to) noexcept
{
    BRUSVEL_REAL(rename);
    return brusvel::test::Naming(
        TFileCall::TKind::Rename, AT_FDCWD, from, false, AT_FDCWD, to, [&] { return real(from, to); });
}

// On Linux link does not follow a symbolic link given as its source, so the node is looked up
// without following either.
int link(const char* from, const char* to) noexcept
{
    BRUSVEL_REAL(link);
    return brusvel::test::Naming(
        TFileCall::TKind::Link, AT_FDCWD, from, false, AT_FDCWD, to, [&] { return real(from, to); });
}

// Follows the source only if the flags say so, to find the same file that the real call will link.
int linkat(int fromDirectory, const char* from, int toDirectory, const char* to, int flags) noexcept
{
    BRUSVEL_REAL(linkat);
    return brusvel::test::Naming(TFileCall::TKind::Link, fromDirectory, from, (flags & AT_SYMLINK_FOLLOW) != 0,
        toDirectory, to, [&] { return real(fromDirectory, from, toDirectory, to, flags); });
}

// The same as unlinkat in the working directory with no flags, which lets both share
// RecordedUnlink.
int unlink(const char* path) noexcept
{
    BRUSVEL_REAL(unlinkat);
    return brusvel::test::RecordedUnlink(AT_FDCWD, path, 0, real);
}

int unlinkat(int directory, const char* path, int flags) noexcept
{
    BRUSVEL_REAL(unlinkat);
    return brusvel::test::RecordedUnlink(directory, path, flags, real);
}

int mkdir(const char* path, mode_t mode) noexcept
{
    BRUSVEL_REAL(mkdir);
    brusvel::test::TRecorder& recorder = brusvel::test::Recorder();
    if (!recorder.On)
        return real(path, mode);
    const std::lock_guard lock(recorder.Mutex);
    const int result = real(path, mode);
    // Directories are known by path alone, so the entry carries node -1.
    if (result == 0)
        if (const std::optional<std::string> relative = brusvel::test::Relative(AT_FDCWD, path))
            brusvel::test::Add({TFileCall::TKind::Mkdir, -1, *relative, {}, 0, {}});
    return result;
}

} // extern "C"
