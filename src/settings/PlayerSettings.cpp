#include "settings/PlayerSettings.h"

#include <algorithm>

namespace brusvel {

bool Repeats(TAction action)
{
    return action == TAction::ShiftLeft || action == TAction::ShiftRight || action == TAction::StepDown;
}

TPlayerSettings TPlayerSettings::Defaults()
{
    TPlayerSettings settings;
    settings.Keys[int(TAction::ShiftLeft)] = {KeyCode::Left, 0};
    settings.Keys[int(TAction::ShiftRight)] = {KeyCode::Right, 0};
    settings.Keys[int(TAction::Turn)] = {KeyCode::Up, 0};
    settings.Keys[int(TAction::StepDown)] = {KeyCode::Down, 0};
    settings.Keys[int(TAction::Drop)] = {KeyCode::Space, 0};
    settings.PadActions[int(TPadButton::DPadLeft)] = TAction::ShiftLeft;
    settings.PadActions[int(TPadButton::DPadRight)] = TAction::ShiftRight;
    settings.PadActions[int(TPadButton::DPadUp)] = TAction::Turn;
    settings.PadActions[int(TPadButton::DPadDown)] = TAction::StepDown;
    settings.PadActions[int(TPadButton::A)] = TAction::Drop;
    settings.PadActions[int(TPadButton::B)] = TAction::Turn;
    settings.PadActions[int(TPadButton::Y)] = TAction::Turn;
    settings.PadActions[int(TPadButton::Back)] = TAction::Pause;
    settings.PadActions[int(TPadButton::Start)] = TAction::Start;
    return settings;
}

std::optional<TAction> TPlayerSettings::KeyAction(int key) const
{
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
        if (other != int(action) && std::ranges::find(Keys[other], key) != Keys[other].end())
            return TAction(other);
    }
    return std::nullopt;
}

} // namespace brusvel
