#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brusvel {

// Saves that replace the same file take turns: the folder is locked while one writes its temporary, puts it in
// place and clears what interrupted saves left, so none takes another's temporary for a leftover, and while one
// appends to a file that another's save may replace. A turn waits for as long as another holds the lock: going on
// without it could lose what the other is writing, however long that takes on a loaded machine. Only a folder that
// cannot be locked at all (it cannot be opened, or its file system keeps no locks) leaves the lock unheld; the save
// then goes on and leaves the clearing to a later one.
class TSaveDirectoryLock {
public:
    explicit TSaveDirectoryLock(const std::filesystem::path& directory);
    ~TSaveDirectoryLock();
    TSaveDirectoryLock(const TSaveDirectoryLock&) = delete;
    TSaveDirectoryLock& operator=(const TSaveDirectoryLock&) = delete;

    bool Held() const { return FHeld; }

private:
    int FHandle = -1;
    bool FHeld = false;
};

// A new temporary beside file: without a name where the system can make one, so that no interruption leaves it
// behind (name is then empty), otherwise under a temporary's name. Returns the handle, or -1 with errno set.
int CreateTemporary(const std::filesystem::path& file, std::string& name);

// Gives an unnamed temporary a temporary's name beside file, for the rename that replaces file at once. Returns 0
// or the error number.
int NameTemporary(int handle, const std::filesystem::path& file, std::string& name);

// Gives the file that source names (followed as linkat's flags say) a further name, a temporary's beside file.
// Returns 0 or the error number.
int LinkUnderTemporaryName(const char* source, int flags, const std::filesystem::path& file, std::string& name);

// Removes the temporaries that interrupted saves left beside file: only files under a temporary's name, which no
// person would choose, that belong to this user and hold nothing or begin with head, as every save of this file
// does.
void RemoveLeftovers(const std::filesystem::path& file, std::string_view head);

} // namespace brusvel
