/*
 * Builds the default controls and answers which action a key or pad button stands for. Keys are
 * stored by action, so a key's action is found by searching the rows, whereas a pad button indexes
 * its action directly. KeyTakenBy runs the same search as KeyAction but passes over one action's
 * row.
 */
#include "settings/PlayerSettings.h"

#include <algorithm>

namespace brusvel {

bool Repeats(TAction action)
{
    const std::optional<TMove> move = MoveOf(action);
    // Pause and Start give an empty optional, which equals no move, so they do not repeat.
    return move == TMove::Left || move == TMove::Right || move == TMove::Down;
}

TPlayerSettings TPlayerSettings::Defaults()
{
    TPlayerSettings settings;
    settings.Keys[int(ActionOf(TMove::Left))] = {KeyCode::Left, 0};
    settings.Keys[int(ActionOf(TMove::Right))] = {KeyCode::Right, 0};
    settings.Keys[int(ActionOf(TMove::Turn))] = {KeyCode::Up, 0};
    settings.Keys[int(ActionOf(TMove::Down))] = {KeyCode::Down, 0};
    settings.Keys[int(ActionOf(TMove::Drop))] = {KeyCode::Space, 0};
    settings.PadActions[int(TPadButton::DPadLeft)] = ActionOf(TMove::Left);
    settings.PadActions[int(TPadButton::DPadRight)] = ActionOf(TMove::Right);
    settings.PadActions[int(TPadButton::DPadUp)] = ActionOf(TMove::Turn);
    settings.PadActions[int(TPadButton::DPadDown)] = ActionOf(TMove::Down);
    settings.PadActions[int(TPadButton::A)] = ActionOf(TMove::Drop);
    settings.PadActions[int(TPadButton::B)] = ActionOf(TMove::Turn);
    settings.PadActions[int(TPadButton::Y)] = ActionOf(TMove::Turn);
    settings.PadActions[int(TPadButton::Back)] = TAction::Pause;
    settings.PadActions[int(TPadButton::Start)] = TAction::Start;
    return settings;
}

std::optional<TAction> TPlayerSettings::KeyAction(int key) const
{
    // Free slots hold 0, so a search for 0 would match the first action with a free slot.
    if (key == 0)
        return std::nullopt;
    for (int action = 0; action < KeyActionCount; ++action) {
        if (std::ranges::find(Keys[action], key) != Keys[action].end())
            return TAction(action);
    }
    return std::nullopt;
}

std::optional<TAction> TPlayerSettings::PadAction(TPadButton button) const
{
    return PadActions[int(button)];
}

std::optional<TAction> TPlayerSettings::KeyTakenBy(int key, TAction action) const
{
    if (key == 0)
        return std::nullopt;
    for (int other = 0; other < KeyActionCount; ++other) {
        // Its own row is no clash: by the defaults, Space gives none for the drop but the drop for
        // Pause.
        if (other != int(action) && std::ranges::find(Keys[other], key) != Keys[other].end())
            return TAction(other);
    }
    return std::nullopt;
}

} // namespace brusvel
