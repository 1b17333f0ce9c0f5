#pragma once

#include "platform/Phrase.h"
#include "settings/PlayerSettings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brusvel {

// Keys are written in the settings file by the names the window system gives them ("Left", "A", "Space"), which
// only the windows' layer knows.
class TKeyNames {
public:
    virtual ~TKeyNames() = default;
    // Empty for a key that has no name which reads back as that key: the file leaves such a key out.
    virtual std::string Name(int key) const = 0;
    // None for a name that stands for no single key.
    virtual std::optional<int> Key(std::string_view name) const = 0;
};

// The settings that a file gave, every entry that was bad in it replaced by its default.
struct TSettingsRead {
    TPlayerSettings Settings;
    // The entries, as the file names them, that fell back to their defaults: damaged, foreign, out of bounds, or a
    // key that another action took first. Empty when the file was sound or missing.
    std::vector<std::string> FellBack;
    // Why the file could not be read at all, when it could not: all the settings are then the defaults.
    std::optional<TPhrase> Problem;
};

// settings.ini in the folder that SettingsDirectory decides.
std::filesystem::path SettingsFilePath(const std::filesystem::path& directory);

// Never throws and never waits on anything but a regular file: whatever the file holds, the game can start.
TSettingsRead ReadSettingsFile(const std::filesystem::path& path, const TKeyNames& names);

// Writes the whole file or leaves the old one as it was; throws EFileAccessError naming the file.
void WriteSettingsFile(const std::filesystem::path& path, const TPlayerSettings& settings, const TKeyNames& names);

} // namespace brusvel
