#pragma once

#include "settings/SettingsFile.h"

namespace brusvel {

// The window system's names of keys, as it writes them whatever the desktop's language: "Left", "Space", "A".
class TQtKeyNames : public TKeyNames {
public:
    // Empty for a key that the window system cannot name so that the name reads back as that key.
    std::string Name(int key) const override;
    // A single key without modifiers, or none.
    std::optional<int> Key(std::string_view name) const override;
};

} // namespace brusvel
