#include "settings/SettingsFile.h"

#include "platform/SystemError.h"
#include "platform/Text.h"
#include "platform/WholeFile.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace brusvel {

namespace {

// A settings file is a few hundred bytes; anything far larger is not one the game wrote.
constexpr std::size_t SettingsFileLimit = 64 * 1024;

constexpr const char* SettingsHeading = "# Брусвель: клавиши, кнопки геймпада и повтор клавиш игрока";

// The names of the actions and of the pad buttons in the file, indexed as their enumerations.
constexpr std::array<std::string_view, ActionCount> ActionNames = {
    "shift_left", "shift_right", "turn", "step_down", "drop", "pause", "start"};
constexpr std::array<std::string_view, PadButtonCount> PadButtonNames = {"dpad_left", "dpad_right", "dpad_up",
    "dpad_down", "a", "b", "x", "y", "left_shoulder", "right_shoulder", "back", "start"};

constexpr std::string_view RepeatEntry = "repeat";
constexpr std::string_view DelayEntry = "repeat.delay_ms";
constexpr std::string_view IntervalEntry = "repeat.interval_ms";
// Only when the player gave the step down an interval of its own; empty or absent, it repeats as the shifts do.
constexpr std::string_view StepDownIntervalEntry = "repeat.step_down_interval_ms";
// Only when the player turned the landing shadow on.
constexpr std::string_view ShadowEntry = "shadow";
constexpr std::string_view On = "on";
constexpr std::string_view Off = "off";
constexpr std::string_view DesktopRepeat = "desktop";
constexpr std::string_view OwnRepeat = "own";

// The comma separates the keys of an entry, so the comma key goes by a word of its own.
constexpr std::string_view CommaKeyName = ",";
constexpr std::string_view CommaKeyWord = "Comma";

std::string KeyEntry(int action)
{
    return "keys." + std::string(ActionNames[action]);
}

std::string PadEntry(int button)
{
    return "pad." + std::string(PadButtonNames[button]);
}

enum class TEntryKind : std::uint8_t { Keys, Pad, Repeat, Delay, Interval, StepDownInterval, Shadow };

struct TEntry {
    TEntryKind Kind;
    // The action of a Keys entry, the button of a Pad entry.
    int Index = 0;
};

std::optional<TEntry> FindEntry(std::string_view name)
{
    for (int action = 0; action < KeyActionCount; ++action) {
        if (name == KeyEntry(action))
            return TEntry{TEntryKind::Keys, action};
    }
    for (int button = 0; button < PadButtonCount; ++button) {
        if (name == PadEntry(button))
            return TEntry{TEntryKind::Pad, button};
    }
    if (name == RepeatEntry)
        return TEntry{TEntryKind::Repeat};
    if (name == DelayEntry)
        return TEntry{TEntryKind::Delay};
    if (name == IntervalEntry)
        return TEntry{TEntryKind::Interval};
    if (name == StepDownIntervalEntry)
        return TEntry{TEntryKind::StepDownInterval};
    if (name == ShadowEntry)
        return TEntry{TEntryKind::Shadow};
    return std::nullopt;
}

std::optional<int> Milliseconds(std::string_view text, int most)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > most)
        return std::nullopt;
    return value;
}

// One or two key names separated by commas; none only where the action may have no key.
std::optional<TPlayerSettings::TKeys> KeyList(std::string_view text, bool mayBeEmpty, const TKeyNames& names)
{
    TPlayerSettings::TKeys keys{};
    if (text.empty())
        return mayBeEmpty ? std::optional(keys) : std::nullopt;
    int count = 0;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string name = Trim(text.substr(0, comma));
        if (name.empty() || count == TPlayerSettings::KeysPerAction)
            return std::nullopt;
        const std::optional<int> key = names.Key(name == CommaKeyWord ? CommaKeyName : std::string_view(name));
        if (!key || *key == 0 || std::ranges::find(keys, *key) != keys.end())
            return std::nullopt;
        keys[count++] = *key;
        if (comma == std::string_view::npos)
            return keys;
        text.remove_prefix(comma + 1);
    }
}

// Reads the entries of a file one line at a time, then settles the keys so that each stands for one action.
class TSettingsReader {
public:
    explicit TSettingsReader(const TKeyNames& names) : FNames(names) {}

    void Line(std::string_view line);
    TSettingsRead Finish();

private:
    // Whether the value was good; an entry with a bad one falls back to its default.
    bool Take(const TEntry& entry, std::optional<std::string_view> value);
    bool TakeKeys(int action, std::string_view value);
    void FallBack(const std::string& name);
    // Some action's keys from the file clash with another's default: those from the file give way, until none do.
    bool SettleOneClash(const TPlayerSettings& defaults);

    const TKeyNames& FNames;
    TSettingsRead FRead{TPlayerSettings::Defaults(), {}, std::nullopt};
    // The keys that the file gave each action, which later entries may not take.
    std::array<std::optional<TPlayerSettings::TKeys>, KeyActionCount> FFileKeys;
    std::vector<std::string> FSeen;
};

void TSettingsReader::Line(std::string_view line)
{
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == '#')
        return;
    const std::size_t equals = trimmed.find('=');
    // Without "=" the line's first word is the entry it was meant to be.
    const std::string name = equals == std::string::npos
        ? trimmed.substr(
              0, std::ranges::find_if(trimmed, [](char c) { return c == ' ' || c == '\t'; }) - trimmed.begin())
        : Trim(std::string_view(trimmed).substr(0, equals));
    // A newer game may write entries that this one does not know: they are left for it.
    const std::optional<TEntry> entry = FindEntry(name);
    if (!entry)
        return;
    const bool again = std::ranges::find(FSeen, name) != FSeen.end();
    FSeen.push_back(name);
    std::optional<std::string> value;
    if (equals != std::string::npos)
        value = Trim(std::string_view(trimmed).substr(equals + 1));
    if (!Take(*entry, value) || again)
        FallBack(name);
}

bool TSettingsReader::Take(const TEntry& entry, std::optional<std::string_view> value)
{
    if (!value)
        return false;
    switch (entry.Kind) {
    case TEntryKind::Keys: return TakeKeys(entry.Index, *value);
    case TEntryKind::Pad: {
        if (value->empty()) {
            FRead.Settings.PadActions[entry.Index].reset();
            return true;
        }
        const auto action = std::ranges::find(ActionNames, *value);
        if (action == ActionNames.end())
            return false;
        FRead.Settings.PadActions[entry.Index] = TAction(action - ActionNames.begin());
        return true;
    }
    case TEntryKind::Repeat:
        if (*value != DesktopRepeat && *value != OwnRepeat)
            return false;
        FRead.Settings.Repeat.Own = *value == OwnRepeat;
        return true;
    case TEntryKind::Delay:
    case TEntryKind::Interval: {
        const bool delay = entry.Kind == TEntryKind::Delay;
        const std::optional<int> ms = Milliseconds(*value, delay ? TKeyRepeat::MaxDelayMs : TKeyRepeat::MaxIntervalMs);
        if (ms)
            (delay ? FRead.Settings.Repeat.DelayMs : FRead.Settings.Repeat.IntervalMs) = *ms;
        return ms.has_value();
    }
    case TEntryKind::Shadow:
        if (*value != On && *value != Off)
            return false;
        FRead.Settings.Shadow = *value == On;
        return true;
    case TEntryKind::StepDownInterval: {
        if (value->empty()) {
            FRead.Settings.Repeat.StepDownIntervalMs.reset();
            return true;
        }
        const std::optional<int> ms = Milliseconds(*value, TKeyRepeat::MaxIntervalMs);
        if (ms)
            FRead.Settings.Repeat.StepDownIntervalMs = *ms;
        return ms.has_value();
    }
    }
    return false;
}

bool TSettingsReader::TakeKeys(int action, std::string_view value)
{
    const std::optional<TPlayerSettings::TKeys> keys = KeyList(value, TAction(action) == TAction::Pause, FNames);
    if (!keys)
        return false;
    for (int other = 0; other < KeyActionCount; ++other) {
        if (other == action || !FFileKeys[other])
            continue;
        for (const int key : *keys) {
            if (key != 0 && std::ranges::find(*FFileKeys[other], key) != FFileKeys[other]->end())
                return false;
        }
    }
    FFileKeys[action] = keys;
    return true;
}

void TSettingsReader::FallBack(const std::string& name)
{
    if (std::ranges::find(FRead.FellBack, name) == FRead.FellBack.end())
        FRead.FellBack.push_back(name);
}

bool TSettingsReader::SettleOneClash(const TPlayerSettings& defaults)
{
    for (int action = 0; action < KeyActionCount; ++action) {
        if (!FFileKeys[action])
            continue;
        for (const int key : *FFileKeys[action]) {
            const std::optional<TAction> other = FRead.Settings.KeyTakenBy(key, TAction(action));
            if (!other)
                continue;
            FFileKeys[action].reset();
            FRead.Settings.Keys[action] = defaults.Keys[action];
            FallBack(KeyEntry(action));
            return true;
        }
    }
    return false;
}

TSettingsRead TSettingsReader::Finish()
{
    const TPlayerSettings defaults = TPlayerSettings::Defaults();
    TPlayerSettings& settings = FRead.Settings;
    // An entry that was bad anywhere in the file, or given twice, is its default, whatever else the file said.
    for (const std::string& name : FRead.FellBack) {
        const TEntry entry = *FindEntry(name);
        switch (entry.Kind) {
        case TEntryKind::Keys: FFileKeys[entry.Index].reset(); break;
        case TEntryKind::Pad: settings.PadActions[entry.Index] = defaults.PadActions[entry.Index]; break;
        case TEntryKind::Repeat: settings.Repeat.Own = defaults.Repeat.Own; break;
        case TEntryKind::Delay: settings.Repeat.DelayMs = defaults.Repeat.DelayMs; break;
        case TEntryKind::Interval: settings.Repeat.IntervalMs = defaults.Repeat.IntervalMs; break;
        case TEntryKind::StepDownInterval:
            settings.Repeat.StepDownIntervalMs = defaults.Repeat.StepDownIntervalMs;
            break;
        case TEntryKind::Shadow: settings.Shadow = defaults.Shadow; break;
        }
    }
    for (int action = 0; action < KeyActionCount; ++action)
        settings.Keys[action] = FFileKeys[action].value_or(defaults.Keys[action]);
    // The keys from the file never clash among themselves, and the defaults never do: each round leaves one
    // action fewer with keys from the file, so this ends.
    while (SettleOneClash(defaults)) {}
    return std::move(FRead);
}

TPhrase FilePhrase(const std::filesystem::path& path)
{
    return TPhrase::AsIs(path.string());
}

TPhrase UnreadablePhrase(const std::filesystem::path& path, TPhrase reason)
{
    return TPhrase(
        BRUSVEL_PHRASE("SettingsFile", "Не удалось прочитать файл настроек %1: %2; действуют настройки по умолчанию."),
        {FilePhrase(path), std::move(reason)});
}

} // namespace

std::filesystem::path SettingsFilePath(const std::filesystem::path& directory)
{
    return directory / "settings.ini";
}

TSettingsRead ReadSettingsFile(const std::filesystem::path& path, const TKeyNames& names)
{
    TSettingsRead read{TPlayerSettings::Defaults(), {}, std::nullopt};
    TWholeFile file;
    try {
        file = ReadWholeFile(path, SettingsFileLimit);
    } catch (const EFileAccessError& error) {
        read.Problem = UnreadablePhrase(path, error.Reason);
        return read;
    }
    switch (file.State) {
    case TFileState::Missing: return read;
    case TFileState::NotRegular:
    case TFileState::Unreadable:
        read.Problem = UnreadablePhrase(path, *FileStateReason(file.State, file.Error));
        return read;
    case TFileState::TooLarge:
        read.Problem = TPhrase(BRUSVEL_PHRASE("SettingsFile",
                                   "Файл настроек %1 слишком велик: такого файла игра не пишет; действуют настройки "
                                   "по умолчанию."),
            {FilePhrase(path)});
        return read;
    case TFileState::Present: break;
    }
    TSettingsReader reader(names);
    std::string_view bytes = file.Bytes;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        reader.Line(bytes.substr(0, end));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return reader.Finish();
}

void WriteSettingsFile(const std::filesystem::path& path, const TPlayerSettings& settings, const TKeyNames& names)
{
    std::string text = std::string(SettingsHeading) + "\n";
    const auto entry = [&text](std::string_view name, std::string_view value) {
        text.append(name).append(" =");
        if (!value.empty())
            text.append(" ").append(value);
        text.append("\n");
    };
    for (int action = 0; action < KeyActionCount; ++action) {
        std::string keys;
        for (const int key : settings.Keys[action]) {
            // A key without a name could not be read back; the action keeps its other key, or its default.
            const std::string name = key == 0 ? std::string() : names.Name(key);
            if (name.empty())
                continue;
            keys.append(keys.empty() ? "" : ", ").append(name == CommaKeyName ? CommaKeyWord : name);
        }
        entry(KeyEntry(action), keys);
    }
    for (int button = 0; button < PadButtonCount; ++button) {
        const std::optional<TAction> action = settings.PadActions[button];
        entry(PadEntry(button), action ? ActionNames[int(*action)] : std::string_view());
    }
    entry(RepeatEntry, settings.Repeat.Own ? OwnRepeat : DesktopRepeat);
    entry(DelayEntry, std::to_string(settings.Repeat.DelayMs));
    entry(IntervalEntry, std::to_string(settings.Repeat.IntervalMs));
    if (settings.Repeat.StepDownIntervalMs)
        entry(StepDownIntervalEntry, std::to_string(*settings.Repeat.StepDownIntervalMs));
    if (settings.Shadow)
        entry(ShadowEntry, On);
    ReplaceWholeFile(path, text);
}

} // namespace brusvel
