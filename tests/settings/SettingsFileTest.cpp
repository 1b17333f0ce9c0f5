/*
 * Checks that settings survive a trip through their file, and that a damaged, missing or
 * unreadable file still gives settings the game can be played with. A read returns three things:
 * the settings, the names of entries that fell back to their defaults, and a problem when the file
 * as a whole could not be used. Bad contents are reported in the second and leave the third empty.
 * The table of damaged files states exact results, while the random files are held only to the
 * general rules in ExpectPlayable.
 */
#include "settings/SettingsFile.h"
#include "ResultsTestSupport.h"
#include "TableKeyNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

using namespace brusvel;
using namespace brusvel::test;

namespace {

// The only names that may be reported as fallen back. A new entry of the format belongs here too,
// or ExpectPlayable fails once a file damages it.
const std::vector<std::string> KnownSettingsEntries = {"keys.shift_left", "keys.shift_right", "keys.turn",
    "keys.step_down", "keys.drop", "keys.pause", "pad.dpad_left", "pad.dpad_right", "pad.dpad_up", "pad.dpad_down",
    "pad.a", "pad.b", "pad.x", "pad.y", "pad.left_shoulder", "pad.right_shoulder", "pad.back", "pad.start", "repeat",
    "repeat.delay_ms", "repeat.interval_ms", "repeat.step_down_interval_ms", "shadow"};

// What every read must give, whatever the file held: each key stands for one action at most, every action but
// Пауза has a key, the repeat is within its bounds, and each entry that fell back is one the game knows, once.
void ExpectPlayable(const TSettingsRead& read)
{
    const TPlayerSettings& settings = read.Settings;
    for (int action = 0; action < KeyActionCount; ++action) {
        const TPlayerSettings::TKeys& keys = settings.Keys[action];
        if (TAction(action) != TAction::Pause) {
            EXPECT_TRUE(keys[0] != 0 || keys[1] != 0) << "action " << action << " has no key";
        }
        // Two unused slots are equal as well, so the first must be nonzero before equal slots
        // count as a key held twice.
        EXPECT_TRUE(keys[0] == 0 || keys[0] != keys[1]) << "action " << action << " holds a key twice";
        for (const int key : keys)
            EXPECT_EQ(settings.KeyTakenBy(key, TAction(action)), std::nullopt) << "key " << key << " of " << action;
    }
    EXPECT_GE(settings.Repeat.DelayMs, 0);
    EXPECT_LE(settings.Repeat.DelayMs, TKeyRepeat::MaxDelayMs);
    EXPECT_GE(settings.Repeat.IntervalMs, 0);
    EXPECT_LE(settings.Repeat.IntervalMs, TKeyRepeat::MaxIntervalMs);
    // No value means that the step down has no pace of its own. It passes both bounds as 0.
    EXPECT_GE(settings.Repeat.StepDownIntervalMs.value_or(0), 0);
    EXPECT_LE(settings.Repeat.StepDownIntervalMs.value_or(0), TKeyRepeat::MaxIntervalMs);
    for (const std::string& name : read.FellBack) {
        // Searching for each name in its own list finds duplicates: a name reported twice counts 2
        // here.
        EXPECT_EQ(std::ranges::count(read.FellBack, name), 1) << name;
        EXPECT_NE(std::ranges::find(KnownSettingsEntries, name), KnownSettingsEntries.end()) << name;
    }
}

class SettingsFileTest : public testing::Test {
protected:
    TSettingsRead ReadText(const std::string& text) const
    {
        // A new file each time: the file system flushes a file cut short to the disk at once, which is slow.
        std::filesystem::remove(Path);
        WriteBytes(Path, text);
        return ReadSettingsFile(Path, Names);
    }

    TScratchDirectory Directory;
    // Members are initialised in the order they are declared, so Directory has to stay above Path.
    const std::filesystem::path Path = SettingsFilePath(Directory.Path());
    const TTableKeyNames Names;
};

// The settings come back from their file as they went in, the keys whose names the file's syntax uses included.
TEST_F(SettingsFileTest, WhatIsWrittenIsReadBack)
{
    TPlayerSettings changed = TPlayerSettings::Defaults();
    changed.Keys[int(ActionOf(TMove::Left))] = {',', 'A'};
    changed.Keys[int(ActionOf(TMove::Right))] = {'=', 'D'};
    changed.Keys[int(ActionOf(TMove::Turn))] = {'#', 0};
    changed.Keys[int(ActionOf(TMove::Down))] = {0x401, KeyCode::Down};
    // Left is free for Pause only because the left shift was given other keys above. With its
    // default still in place the two would clash, and the file could not come back unchanged.
    changed.Keys[int(TAction::Pause)] = {'P', KeyCode::Left};
    changed.PadActions[int(TPadButton::X)] = TAction::Pause;
    // A button without an action must come back without one, not with its default.
    changed.PadActions[int(TPadButton::B)].reset();
    changed.PadActions[int(TPadButton::Start)] = ActionOf(TMove::Drop);
    changed.Repeat = {true, TKeyRepeat::MaxDelayMs, 0, std::nullopt};
    TPlayerSettings ownStepDown = changed;
    // An interval of 0 is a choice and differs from no value, so the file has to tell the two
    // apart.
    ownStepDown.Repeat.StepDownIntervalMs = 0;
    ownStepDown.Shadow = true;

    for (const TPlayerSettings& settings : {TPlayerSettings::Defaults(), changed, ownStepDown}) {
        // All three settings go to the same path, so the later rounds also check that nothing of
        // the previous file remains.
        WriteSettingsFile(Path, settings, Names);
        const TSettingsRead read = ReadSettingsFile(Path, Names);
        EXPECT_EQ(read.Settings, settings);
        EXPECT_TRUE(read.FellBack.empty()) << testing::PrintToString(read.FellBack);
        EXPECT_FALSE(read.Problem);
        EXPECT_EQ(ReadBytes(Path).front(), '#');
    }
}

// The step down's own pace and the landing shadow are written only when chosen: with the defaults the file is as it
// was before either existed.
TEST_F(SettingsFileTest, TheNewerChoicesAreWrittenOnlyWhenChosen)
{
    TPlayerSettings settings = TPlayerSettings::Defaults();
    WriteSettingsFile(Path, settings, Names);
    EXPECT_EQ(ReadBytes(Path).find("step_down_interval"), std::string::npos) << ReadBytes(Path);
    EXPECT_EQ(ReadBytes(Path).find("shadow"), std::string::npos) << ReadBytes(Path);
    settings.Repeat.StepDownIntervalMs = 75;
    settings.Shadow = true;
    WriteSettingsFile(Path, settings, Names);
    // The line ends on both sides pin the whole line, so 750 or a longer entry name would not
    // match.
    EXPECT_NE(ReadBytes(Path).find("\nrepeat.step_down_interval_ms = 75\n"), std::string::npos) << ReadBytes(Path);
    EXPECT_NE(ReadBytes(Path).find("\nshadow = on\n"), std::string::npos) << ReadBytes(Path);
}

// A key that the window system cannot name is left out of the file, and its action keeps its other key.
TEST_F(SettingsFileTest, AKeyWithoutANameIsLeftOut)
{
    TPlayerSettings settings = TPlayerSettings::Defaults();
    // The unnamed key stands in the first slot on purpose: W is then the only key written, and it
    // comes back in the first slot with the second unused, as expected below.
    settings.Keys[int(ActionOf(TMove::Turn))] = {0x7777, 'W'};
    WriteSettingsFile(Path, settings, Names);
    EXPECT_NE(ReadBytes(Path).find("keys.turn = W\n"), std::string::npos) << ReadBytes(Path);
    settings.Keys[int(ActionOf(TMove::Turn))] = {'W', 0};
    EXPECT_EQ(ReadSettingsFile(Path, Names).Settings, settings);
}

// A game that has never saved its settings starts with the defaults and nothing to say.
TEST_F(SettingsFileTest, AMissingFileGivesTheDefaultsSilently)
{
    const TSettingsRead read = ReadSettingsFile(Path, Names);
    EXPECT_EQ(read.Settings, TPlayerSettings::Defaults());
    EXPECT_TRUE(read.FellBack.empty());
    EXPECT_FALSE(read.Problem);
}

// Whatever stands under the file's name, the read neither waits nor fails: it gives the defaults and says why.
TEST_F(SettingsFileTest, AFileThatCannotBeReadGivesTheDefaultsAndSaysWhy)
{
    std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> kinds =
        OtherThanRegularFiles();
    // One comment line of 65539 bytes. Its contents would change nothing, so only the size can be
    // the reason for the problem.
    kinds.emplace_back("too large",
        [](const std::filesystem::path& path) { WriteBytes(path, "# " + std::string(64 * 1024, 'x') + "\n"); });
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        // A folder for each kind, since the link to a FIFO also leaves a second name beside the
        // path.
        TScratchDirectory directory;
        const std::filesystem::path path = SettingsFilePath(directory.Path());
        make(path);
        const TSettingsRead read = ReadSettingsFile(path, Names);
        EXPECT_EQ(read.Settings, TPlayerSettings::Defaults());
        EXPECT_TRUE(read.FellBack.empty());
        // Fatal, because the next line dereferences the problem.
        ASSERT_TRUE(read.Problem);
        EXPECT_NE(read.Problem->Russian().find(path.string()), std::string::npos) << read.Problem->Russian();
    }
}

// One file and what reading it must give. Change is applied to the defaults to get the expected
// settings, so a case in which everything falls back can leave it out.
struct TDamagedSettingsCase {
    const char* Name;
    std::string Text;
    std::vector<std::string> FellBack;
    // What the file changes in the defaults.
    std::function<void(TPlayerSettings&)> Change = [](TPlayerSettings&) {};
};

void SetKeys(TPlayerSettings& settings, TAction action, TPlayerSettings::TKeys keys)
{
    settings.Keys[int(action)] = keys;
}

// FellBack is compared in order as well as in content. An entry given twice counts as bad even if
// both lines agree: keys.turn = W followed by keys.turn = D gives neither, but the default Up.
const TDamagedSettingsCase DamagedSettingsCases[] = {
    {"sound entries", "keys.turn = W\nkeys.pause = P, Space\nkeys.drop = S\n", {},
        [](TPlayerSettings& s) {
            SetKeys(s, ActionOf(TMove::Turn), {'W', 0});
            // Space is the default key of the drop. Pause may have it because the same file moves
            // the drop to S, although that line comes later.
            SetKeys(s, TAction::Pause, {'P', KeyCode::Space});
            SetKeys(s, ActionOf(TMove::Drop), {'S', 0});
        }},
    {"comments, blank lines, line ends of another system and spaces", "# mine\r\n\r\n  keys.turn=W  \r\n\t# x\n", {},
        [](TPlayerSettings& s) {
            // The CR before each line end and the spaces around the entry must not become part of
            // the key's name.
            SetKeys(s, ActionOf(TMove::Turn), {'W', 0});
        }},
    {"entries of a newer game", "colour = red\nkeys.jump = A\nkeys.turn = W\nwhatever\n", {},
        [](TPlayerSettings& s) {
            // Names the game does not know are passed over without being reported, even on a line
            // with no equals sign. A known name without one is reported, as in the case "no equals
            // sign".
            SetKeys(s, ActionOf(TMove::Turn), {'W', 0});
        }},
    {"the comma key by its word", "keys.turn = Comma, W\n", {},
        [](TPlayerSettings& s) {
            // A comma separates keys in the list, so the key itself has to be written as a word.
            SetKeys(s, ActionOf(TMove::Turn), {',', 'W'});
        }},
    {"a key that the file took from its default's action", "keys.shift_left = A\nkeys.turn = Left\n", {},
        [](TPlayerSettings& s) {
            SetKeys(s, ActionOf(TMove::Left), {'A', 0});
            // The left shift gave up Left on the line before, so the turn may take it.
            SetKeys(s, ActionOf(TMove::Turn), {KeyCode::Left, 0});
        }},
    {"no equals sign", "keys.turn W\n", {"keys.turn"}},
    {"an unknown key", "keys.turn = Hyper\n", {"keys.turn"}},
    {"three keys", "keys.drop = Space, A, D\n", {"keys.drop"}},
    {"an empty key name", "keys.drop = Space,\n", {"keys.drop"}},
    {"a key twice", "keys.turn = W, W\n", {"keys.turn"}},
    {"no key for an action but Пауза", "keys.drop =\n", {"keys.drop"}},
    {"a key another action took first", "keys.turn = A\nkeys.drop = A\n", {"keys.drop"},
        [](TPlayerSettings& s) {
            // Only the drop falls back, to Space. The turn keeps A and is not reported.
            SetKeys(s, ActionOf(TMove::Turn), {'A', 0});
        }},
    {"a key that another action keeps by default", "keys.pause = Left\n", {"keys.pause"}},
    {"defaults that take each other's keys in turn",
        "keys.shift_left = Hyper\nkeys.turn = Left\nkeys.step_down = Up\nkeys.drop = A\n",
        {"keys.shift_left", "keys.turn", "keys.step_down"},
        [](TPlayerSettings& s) {
            // The fallbacks form a chain. Hyper is unknown, so the left shift returns to Left; the
            // turn asked for Left and returns to Up; the step down asked for Up and returns to
            // Down. Settling each entry only once would leave two actions on one key. The drop's A
            // clashes with nothing and stays.
            SetKeys(s, ActionOf(TMove::Drop), {'A', 0});
        }},
    {"an entry given twice", "keys.turn = W\nkeys.turn = D\nrepeat = own\nrepeat = own\n", {"keys.turn", "repeat"}},
    {"an unknown action", "pad.a = jump\npad.x = start\npad.b =\n", {"pad.a"},
        [](TPlayerSettings& s) {
            // Unlike keys, several buttons may share an action: the Start button keeps this one
            // too.
            s.PadActions[int(TPadButton::X)] = TAction::Start;
            // An empty pad entry is valid and clears the button, while an empty keys.drop is
            // refused, because the drop must keep a key.
            s.PadActions[int(TPadButton::B)].reset();
        }},
    {"an unknown repeat", "repeat = fast\n", {"repeat"}},
    {"the repeat's bounds", "repeat = own\nrepeat.delay_ms = 1000\nrepeat.interval_ms = 0\n", {},
        [](TPlayerSettings& s) {
            // Both limits are allowed values: 1000 is accepted here, and 1001 falls back in the
            // next case.
            s.Repeat = {true, TKeyRepeat::MaxDelayMs, 0, std::nullopt};
        }},
    {"out of bounds", "repeat.delay_ms = 1001\nrepeat.interval_ms = 201\n", {"repeat.delay_ms", "repeat.interval_ms"}},
    {"not numbers", "repeat.delay_ms = -1\nrepeat.interval_ms = 0x10\n", {"repeat.delay_ms", "repeat.interval_ms"}},
    {"numbers with more", "repeat.delay_ms = +5\nrepeat.interval_ms = 12ms\n",
        {"repeat.delay_ms", "repeat.interval_ms"}},
    {"a number too large for any integer", "repeat.delay_ms = 99999999999999999999\n", {"repeat.delay_ms"}},
    {"the step down's own interval", "repeat.step_down_interval_ms = 200\n", {},
        [](TPlayerSettings& s) { s.Repeat.StepDownIntervalMs = TKeyRepeat::MaxIntervalMs; }},
    {"the step down's interval of 0", "repeat.step_down_interval_ms = 0\n", {},
        [](TPlayerSettings& s) { s.Repeat.StepDownIntervalMs = 0; }},
    {"the step down as the shifts", "repeat.step_down_interval_ms =\n", {}},
    {"the shadow on", "shadow = on\n", {}, [](TPlayerSettings& s) { s.Shadow = true; }},
    {"the shadow off", "shadow = off\n", {}},
    {"the shadow neither on nor off", "shadow = yes\nshadow.x = on\n", {"shadow"}},
    {"the step down's interval out of bounds", "repeat.step_down_interval_ms = 201\n",
        {"repeat.step_down_interval_ms"}},
    {"the step down's interval not a number", "repeat.step_down_interval_ms = -1\nrepeat.interval_ms = 40\n",
        {"repeat.step_down_interval_ms"}, [](TPlayerSettings& s) { s.Repeat.IntervalMs = 40; }},
};

class DamagedSettingsTest : public testing::TestWithParam<TDamagedSettingsCase> {};

// Each bad entry falls back to its default alone, is named once, and the rest of the file still counts.
TEST_P(DamagedSettingsTest, BadEntriesFallBackToTheirDefaults)
{
    const TDamagedSettingsCase& c = GetParam();
    TScratchDirectory directory;
    const std::filesystem::path path = SettingsFilePath(directory.Path());
    WriteBytes(path, c.Text);
    const TSettingsRead read = ReadSettingsFile(path, TTableKeyNames());
    // Starts from the defaults, so an entry that the file should not have changed is compared as
    // well.
    TPlayerSettings expected = TPlayerSettings::Defaults();
    c.Change(expected);
    EXPECT_EQ(read.Settings, expected);
    EXPECT_EQ(read.FellBack, c.FellBack);
    EXPECT_FALSE(read.Problem);
    // Also holds the table itself to the rules, since the settings were just compared with what
    // the case expects.
    ExpectPlayable(read);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSettingsTest, testing::ValuesIn(DamagedSettingsCases),
    [](const testing::TestParamInfo<TDamagedSettingsCase>& info) {
        // The case's words, each started with a capital, and its place, since Russian letters are no test name.
        std::string name;
        bool wordStart = true;
        for (const char c : std::string(info.param.Name)) {
            // isalnum and toupper are undefined for negative values, which the bytes of Russian
            // letters can be where char is signed. Hence the casts.
            const bool letter = std::isalnum(static_cast<unsigned char>(c)) != 0;
            if (letter)
                name += wordStart ? char(std::toupper(static_cast<unsigned char>(c))) : c;
            wordStart = !letter;
        }
        // "sound entries" becomes SoundEntries0, and "the repeat's bounds" starts TheRepeatSBounds
        // because the apostrophe ends a word. The index keeps names apart even if two cases have
        // the same words.
        return name + std::to_string(info.index);
    });

// Files made of the format's own words in any order, and of any bytes at all, still give playable settings.
TEST_F(SettingsFileTest, AnyContentsGivePlayableSettings)
{
    // The line end is listed twice to make it twice as likely, which gives more short lines and so
    // more entries that can be read.
    const std::vector<std::string> pieces = {"keys.shift_left", "keys.turn", "keys.drop", "keys.pause",
        "keys.step_down", "pad.a", "repeat", "repeat.delay_ms", "repeat.step_down_interval_ms", "shadow", "on", " = ",
        "=", ",", ", ", "Left", "Up", "Down", "Space", "A", "W", "Comma", "drop", "own", "150", "\n", "\n", "\r", "#",
        " "};
    // A fixed seed, so that a failing round comes up again on the next run with the same library.
    std::mt19937 random(20261218);
    for (int round = 0; round < 1000; ++round) {
        std::string text;
        const int length = std::uniform_int_distribution(0, 60)(random);
        for (int i = 0; i < length; ++i) {
            // Even rounds join words of the format and get deep into the parser; odd rounds use
            // bytes of any value, NUL included.
            if (round % 2 == 0)
                text += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
            else
                text += char(std::uniform_int_distribution(0, 255)(random));
        }
        SCOPED_TRACE(testing::PrintToString(text));
        const TSettingsRead read = ReadText(text);
        // Sixty of the longest piece, 28 characters each, make 1680 bytes, far below the size that
        // is refused, so contents alone must not count as a problem.
        EXPECT_FALSE(read.Problem);
        ExpectPlayable(read);
        // The expectations do not end the test, so this stops at the first bad text instead of
        // repeating the failure for later rounds.
        if (HasFailure())
            return;
    }
}

} // namespace
