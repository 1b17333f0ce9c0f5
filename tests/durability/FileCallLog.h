#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <sys/types.h>
#include <vector>

namespace brusvel::test {

// One call that changed a file or a folder under the recorded folder, as a power cut sees it. Files are nodes,
// numbered in the order they were met, so that names can come and go around them. Paths are relative to the folder.
struct TFileCall {
    enum class TKind {
        // A node takes a name: made anew (Create), or given a further one (Link), or moved from one (Rename).
        Create,
        Link,
        Rename,
        Unlink,
        Mkdir,
        // A node made without a name, which a later Link names.
        CreateUnnamed,
        Write,
        Truncate,
        // What a node holds, or what names a folder holds, is on the disk.
        SyncFile,
        SyncDirectory,
    };
    TKind Kind = TKind::Write;
    int Node = -1;
    // The name made, removed, synced or moved to; for Rename, From is where it was.
    std::string Path;
    std::string From;
    off_t Offset = 0;
    std::string Bytes;
    // When the call returned, on the steady clock.
    std::int64_t AtNs = 0;
};

// The folder as a recording found it, and every call made under it since, in the order they returned.
struct TFileCallLog {
    std::map<std::string, int> Names;
    std::vector<std::string> Contents;
    std::set<std::string> Directories;
    std::vector<TFileCall> Calls;
};

// Records the file calls of every thread of this process that touch the folder, from its making to Stop. The calls
// are the system's own, caught where this test program stands in for the C library's entry points, so the code under
// test runs unchanged. One recording at a time.
class TFileCallRecording {
public:
    explicit TFileCallRecording(const std::filesystem::path& folder);
    ~TFileCallRecording();
    TFileCallRecording(const TFileCallRecording&) = delete;
    TFileCallRecording& operator=(const TFileCallRecording&) = delete;

    TFileCallLog Stop();
};

} // namespace brusvel::test
