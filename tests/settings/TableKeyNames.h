#pragma once

#include "settings/SettingsFile.h"

#include <string>
#include <utility>
#include <vector>

namespace brusvel::test {

// The names of a few keys, as the window system gives them, for reading and writing settings without it.
class TTableKeyNames : public TKeyNames {
public:
    std::string Name(int key) const override
    {
        for (const auto& [name, number] : Table)
            if (number == key)
                return name;
        return {};
    }

    std::optional<int> Key(std::string_view name) const override
    {
        for (const auto& [known, number] : Table)
            if (known == name)
                return number;
        return std::nullopt;
    }

    const std::vector<std::pair<std::string, int>> Table = {
        {"Left", KeyCode::Left},
        {"Right", KeyCode::Right},
        {"Up", KeyCode::Up},
        {"Down", KeyCode::Down},
        {"Space", KeyCode::Space},
        {"A", 'A'},
        {"D", 'D'},
        {"S", 'S'},
        {"W", 'W'},
        {"P", 'P'},
        {",", ','},
        {"=", '='},
        {"#", '#'},
        {"Ё", 0x401},
    };
};

} // namespace brusvel::test
