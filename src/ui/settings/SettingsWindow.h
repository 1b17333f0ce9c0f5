#pragma once

#include "settings/PlayerSettings.h"
#include "ui/kit/FixedWindow.h"

#include <array>

class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QCheckBox;

namespace brusvel {

class TKeyField;
class TSettingsStore;

// The player's keys, pad buttons and key repeat. The window edits a copy of the store's settings, which OK hands
// back to the store and Cancel, Escape or the close box drop. A key that another action holds is refused with a
// line in the window, never taken from it. Frees itself when closed. Having Cancel, the window takes Escape as
// it, and the pad's B with it, which ends a wait for a key before it leaves the window.
class TFormSettings : public TFixedWindow {
    Q_OBJECT

public:
    explicit TFormSettings(TSettingsStore& store, QWidget* parent = nullptr);

    // The action's name as the window and its refusals say it.
    static QString ActionName(TAction action);

    // What the settings file gave that could not be taken; hidden when the store had nothing to say.
    QLabel* LabelProblem;
    QGroupBox* GroupKeys;
    // Per key action, its two keys.
    std::array<std::array<TKeyField*, TPlayerSettings::KeysPerAction>, KeyActionCount> KeyFields;
    QGroupBox* GroupRepeat;
    QRadioButton* RadioDesktopRepeat;
    QRadioButton* RadioOwnRepeat;
    QSpinBox* SpinDelay;
    QSpinBox* SpinInterval;
    QSpinBox* SpinStepDown;
    QCheckBox* CheckShadow;
    QGroupBox* GroupPad;
    // Per pad button, the action it stands for in a game; the first item stands for none.
    std::array<QComboBox*, PadButtonCount> PadCombos;
    // Why the last key was refused; empty when it was not.
    QLabel* LabelRefusal;
    QDialogButtonBox* Buttons;

private:
    void CreateKeys();
    void CreateRepeat();
    void CreatePad();
    void EnableOwnRepeat();
    void CreateButtons();
    void OfferKey(int action, int slot, int key);
    void ClearKey(int action, int slot);
    // Puts FSettings into the controls.
    void ShowSettings();
    // The settings as the controls now stand.
    TPlayerSettings Chosen() const;
    void Save();

    TSettingsStore& FStore;
    // The copy being edited; its keys change as the player binds them, the rest is read from the controls.
    TPlayerSettings FSettings;
};

// Opens the Settings window over owner and returns when it has been closed.
void ShowSettingsWindow(TSettingsStore& store, QWidget* owner);

} // namespace brusvel
