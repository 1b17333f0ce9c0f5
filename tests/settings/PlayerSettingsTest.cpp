/*
 * Checks lookups in the player settings without any file: from a key or pad button to its action,
 * and from a key to another action that holds it. Keys has a row of two slots for each action that
 * keys can trigger, indexed by the action's number, and 0 marks an unused slot. A lookup that
 * finds nothing gives nullopt.
 */
#include "settings/PlayerSettings.h"

#include <gtest/gtest.h>

using namespace brusvel;

namespace {

// The defaults are the game as it always played, key for key and button for button.
TEST(PlayerSettingsTest, DefaultsAreTheFixedControls)
{
    const TPlayerSettings settings = TPlayerSettings::Defaults();
    const std::pair<int, std::optional<TAction>> keys[] = {
        {KeyCode::Left, ActionOf(TMove::Left)},
        {KeyCode::Right, ActionOf(TMove::Right)},
        {KeyCode::Up, ActionOf(TMove::Turn)},
        {KeyCode::Down, ActionOf(TMove::Down)},
        {KeyCode::Space, ActionOf(TMove::Drop)},
        {'P', std::nullopt},
        {0, std::nullopt},
    };
    for (const auto& [key, action] : keys)
        EXPECT_EQ(settings.KeyAction(key), action) << key;
    // Both slots are unused here, which is why looking up key 0 above must give nullopt and not
    // Pause.
    EXPECT_EQ(settings.Keys[int(TAction::Pause)], (TPlayerSettings::TKeys{0, 0}));

    const std::pair<TPadButton, std::optional<TAction>> buttons[] = {
        {TPadButton::DPadLeft, ActionOf(TMove::Left)},
        {TPadButton::DPadRight, ActionOf(TMove::Right)},
        {TPadButton::DPadUp, ActionOf(TMove::Turn)},
        {TPadButton::DPadDown, ActionOf(TMove::Down)},
        {TPadButton::A, ActionOf(TMove::Drop)},
        {TPadButton::B, ActionOf(TMove::Turn)},
        {TPadButton::X, std::nullopt},
        {TPadButton::Y, ActionOf(TMove::Turn)},
        {TPadButton::LeftShoulder, std::nullopt},
        {TPadButton::RightShoulder, std::nullopt},
        {TPadButton::Back, TAction::Pause},
        {TPadButton::Start, TAction::Start},
    };
    // A new pad button stops the build here until the table says what it does by default.
    static_assert(std::size(buttons) == PadButtonCount);
    for (const auto& [button, action] : buttons)
        EXPECT_EQ(settings.PadAction(button), action) << int(button);
    EXPECT_FALSE(settings.Repeat.Own);
}

TEST(PlayerSettingsTest, OnlyTheShiftsAndTheStepDownRepeat)
{
    for (int action = 0; action < ActionCount; ++action) {
        // Goes through every action by number, so a new one must not repeat unless it is added to
        // this comparison.
        const TAction a = TAction(action);
        EXPECT_EQ(Repeats(a), a == ActionOf(TMove::Left) || a == ActionOf(TMove::Right) || a == ActionOf(TMove::Down))
            << action;
    }
}

// A key that an action holds is refused to every other action, never to the one that holds it; no key is never
// taken.
TEST(PlayerSettingsTest, KeyTakenByNamesTheOtherAction)
{
    TPlayerSettings settings = TPlayerSettings::Defaults();
    settings.Keys[int(TAction::Pause)] = {'P', 'W'};
    EXPECT_EQ(settings.KeyTakenBy('W', ActionOf(TMove::Turn)), TAction::Pause);
    EXPECT_EQ(settings.KeyTakenBy('W', TAction::Pause), std::nullopt);
    EXPECT_EQ(settings.KeyTakenBy(KeyCode::Left, TAction::Pause), ActionOf(TMove::Left));
    EXPECT_EQ(settings.KeyTakenBy('D', ActionOf(TMove::Turn)), std::nullopt);
    // Several actions may have an unused slot, so 0 must not count as a clash between them.
    EXPECT_EQ(settings.KeyTakenBy(0, TAction::Pause), std::nullopt);
    EXPECT_EQ(settings.KeyAction('W'), TAction::Pause);
}

} // namespace
