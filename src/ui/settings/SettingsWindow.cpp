#include "ui/settings/SettingsWindow.h"

#include "ui/kit/MessageBoxes.h"
#include "ui/settings/KeyField.h"
#include "ui/settings/SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace brusvel {

namespace {

// A line of the window's own that wraps within whatever width the controls give the window, however long the
// sentence it shows.
QLabel* NewWrappedLine(const char* name, QWidget* parent)
{
    auto* line = new QLabel(parent);
    line->setObjectName(name);
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return line;
}

// The action an item of a pad button's list stands for: none for the first.
std::optional<TAction> ItemAction(int item)
{
    return item <= 0 ? std::nullopt : std::optional(static_cast<TAction>(item - 1));
}

} // namespace

TFormSettings::TFormSettings(TSettingsStore& store, QWidget* parent)
    : TFixedWindow("FormSettings", tr("Настройки"), QSize(0, 0), 13, TPlace::CentredOnScreen, parent)
    , FStore(store)
    , FSettings(store.Current())
{
    auto* window = new QVBoxLayout(this);
    // The window takes the size its controls ask for in the language and fonts it finds, and keeps it.
    window->setSizeConstraint(QLayout::SetFixedSize);

    // The store says what its file gave wrongly only once: here, the first time the window opens.
    LabelProblem = NewWrappedLine("LabelProblem", this);
    LabelProblem->setText(store.TakeReadProblem());
    LabelProblem->setVisible(!LabelProblem->text().isEmpty());
    window->addWidget(LabelProblem);

    // Created in the order that Tab follows: the keys, their repeat, the glass, the pad, then the window's buttons.
    CreateKeys();
    CreateRepeat();
    CheckShadow = new QCheckBox(tr("Показывать, куда упадёт фигура"), this);
    CheckShadow->setObjectName("CheckShadow");
    CreatePad();
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(GroupKeys);
    left->addWidget(GroupRepeat);
    left->addWidget(CheckShadow);
    left->addStretch();
    columns->addLayout(left);
    columns->addWidget(GroupPad, 0, Qt::AlignTop);
    window->addLayout(columns);

    LabelRefusal = NewWrappedLine("LabelRefusal", this);
    // Room for a refusal of two lines, so that the window does not grow when the first one comes.
    LabelRefusal->setMinimumHeight(2 * LabelRefusal->fontMetrics().lineSpacing());
    window->addWidget(LabelRefusal);

    CreateButtons();
    window->addWidget(Buttons);

    ShowSettings();
    KeyFields[0][0]->setFocus();
}

QString TFormSettings::ActionName(TAction action)
{
    if (const std::optional<TMove> move = MoveOf(action)) {
        switch (*move) {
        case TMove::Left: return tr("Сдвиг влево");
        case TMove::Right: return tr("Сдвиг вправо");
        case TMove::Turn: return tr("Поворот");
        case TMove::Down: return tr("Шаг вниз");
        case TMove::Drop: return tr("Сброс");
        }
    }
    return action == TAction::Pause ? tr("Пауза") : tr("Старт");
}

void TFormSettings::CreateKeys()
{
    GroupKeys = new QGroupBox(tr("Клавиши"), this);
    GroupKeys->setObjectName("GroupKeys");
    GroupKeys->setAccessibleName(GroupKeys->title());
    auto* grid = new QGridLayout(GroupKeys);
    for (int action = 0; action < KeyActionCount; ++action) {
        const QString name = ActionName(static_cast<TAction>(action));
        auto* label = new QLabel(name, GroupKeys);
        label->setObjectName(QStringLiteral("LabelKey%1").arg(action));
        grid->addWidget(label, action, 0);
        for (int slot = 0; slot < TPlayerSettings::KeysPerAction; ++slot) {
            auto* field = new TKeyField(GroupKeys);
            field->setObjectName(QStringLiteral("KeyField%1_%2").arg(action).arg(slot));
            field->setAccessibleName(tr("%1, клавиша %2").arg(name).arg(slot + 1));
            connect(
                field, &TKeyField::KeyOffered, this, [this, action, slot](int key) { OfferKey(action, slot, key); });
            connect(field, &TKeyField::ClearAsked, this, [this, action, slot] { ClearKey(action, slot); });
            grid->addWidget(field, action, slot + 1);
            KeyFields[action][slot] = field;
        }
    }
}

void TFormSettings::CreateRepeat()
{
    GroupRepeat = new QGroupBox(tr("Повтор клавиш"), this);
    GroupRepeat->setObjectName("GroupRepeat");
    GroupRepeat->setAccessibleName(GroupRepeat->title());
    auto* grid = new QGridLayout(GroupRepeat);
    RadioDesktopRepeat = new QRadioButton(tr("Как на рабочем столе"), GroupRepeat);
    RadioDesktopRepeat->setObjectName("RadioDesktopRepeat");
    grid->addWidget(RadioDesktopRepeat, 0, 0, 1, 2);
    RadioOwnRepeat = new QRadioButton(tr("Свой повтор"), GroupRepeat);
    RadioOwnRepeat->setObjectName("RadioOwnRepeat");
    grid->addWidget(RadioOwnRepeat, 1, 0, 1, 2);

    const auto addSpin = [this, grid](const char* name, const QString& caption, int maximum) {
        auto* label = new QLabel(caption, GroupRepeat);
        label->setObjectName(QByteArray("Label") + name);
        auto* spin = new QSpinBox(GroupRepeat);
        spin->setObjectName(QByteArray("Spin") + name);
        spin->setRange(0, maximum);
        // The label also names the box to a screen reader.
        label->setBuddy(spin);
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(spin, row, 1);
        return spin;
    };
    SpinDelay = addSpin("Delay", tr("Задержка, мс"), TKeyRepeat::MaxDelayMs);
    SpinInterval = addSpin("Interval", tr("Интервал, мс"), TKeyRepeat::MaxIntervalMs);
    SpinInterval->setAccessibleDescription(tr("0: фигура сразу сдвигается до упора"));
    auto* note = NewWrappedLine("LabelIntervalNote", GroupRepeat);
    note->setText(SpinInterval->accessibleDescription());
    grid->addWidget(note, grid->rowCount(), 0, 1, 2);
    // The step down's own interval, or none below 0, where it repeats at the shifts' interval.
    SpinStepDown = addSpin("StepDown", tr("Шаг вниз, мс"), TKeyRepeat::MaxIntervalMs);
    SpinStepDown->setMinimum(-1);
    SpinStepDown->setSpecialValueText(tr("как сдвиги"));
    SpinStepDown->setAccessibleDescription(tr("0: фигура сразу опускается до упора, не ложась"));
    auto* stepDownNote = NewWrappedLine("LabelStepDownNote", GroupRepeat);
    stepDownNote->setText(SpinStepDown->accessibleDescription());
    grid->addWidget(stepDownNote, grid->rowCount(), 0, 1, 2);

    connect(RadioOwnRepeat, &QRadioButton::toggled, this, &TFormSettings::EnableOwnRepeat);
}

void TFormSettings::EnableOwnRepeat()
{
    // The own repeat's times mean nothing while the desktop repeats the keys.
    const bool own = RadioOwnRepeat->isChecked();
    for (QWidget* control : GroupRepeat->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != RadioOwnRepeat && control != RadioDesktopRepeat)
            control->setEnabled(own);
}

void TFormSettings::CreatePad()
{
    GroupPad = new QGroupBox(tr("Кнопки геймпада"), this);
    GroupPad->setObjectName("GroupPad");
    GroupPad->setAccessibleName(GroupPad->title());
    auto* grid = new QGridLayout(GroupPad);
    // Indexed by TPadButton. The letters and the words on the buttons are the controller's own.
    const QString buttons[PadButtonCount] = {tr("Крестовина влево"), tr("Крестовина вправо"), tr("Крестовина вверх"),
        tr("Крестовина вниз"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("X"), QStringLiteral("Y"),
        tr("Левый бампер"), tr("Правый бампер"), QStringLiteral("Back"), QStringLiteral("Start")};
    for (int button = 0; button < PadButtonCount; ++button) {
        auto* label = new QLabel(buttons[button], GroupPad);
        label->setObjectName(QStringLiteral("LabelPad%1").arg(button));
        auto* combo = new QComboBox(GroupPad);
        combo->setObjectName(QStringLiteral("PadCombo%1").arg(button));
        combo->addItem(QStringLiteral("—"));
        for (int action = 0; action < ActionCount; ++action)
            combo->addItem(ActionName(static_cast<TAction>(action)));
        // The list's own name is the action it shows; the label names the button.
        label->setBuddy(combo);
        grid->addWidget(label, button, 0);
        grid->addWidget(combo, button, 1);
        PadCombos[button] = combo;
    }
}

void TFormSettings::CreateButtons()
{
    Buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, this);
    Buttons->setObjectName("Buttons");
    // The window's own words: Qt's would stay in English in a Russian game.
    const std::pair<QDialogButtonBox::StandardButton, QString> captions[] = {
        {QDialogButtonBox::Ok, tr("OK")},
        {QDialogButtonBox::Cancel, tr("Отмена")},
        {QDialogButtonBox::RestoreDefaults, tr("По умолчанию")},
    };
    for (const auto& [which, caption] : captions)
        Buttons->button(which)->setText(caption);
    Buttons->button(QDialogButtonBox::Ok)->setObjectName("ButtonOK");
    Buttons->button(QDialogButtonBox::Cancel)->setObjectName("ButtonCancel");
    Buttons->button(QDialogButtonBox::RestoreDefaults)->setObjectName("ButtonDefaults");
    connect(Buttons, &QDialogButtonBox::accepted, this, &TFormSettings::Save);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this, [this] {
        FSettings = TPlayerSettings::Defaults();
        ShowSettings();
    });
}

// Each action has two keys, so 1 - slot is the other one.
static_assert(TPlayerSettings::KeysPerAction == 2);

void TFormSettings::OfferKey(int action, int slot, int key)
{
    TPlayerSettings::TKeys& keys = FSettings.Keys[action];
    std::optional<TAction> holder = FSettings.KeyTakenBy(key, static_cast<TAction>(action));
    // The action's other key is no place for the same key either.
    if (keys[1 - slot] == key)
        holder = static_cast<TAction>(action);
    if (holder) {
        LabelRefusal->setText(tr("Клавиша %1 уже занята: %2").arg(TKeyField::KeyName(key), ActionName(*holder)));
        return;
    }
    keys[slot] = key;
    KeyFields[action][slot]->SetKey(key);
    LabelRefusal->clear();
}

void TFormSettings::ClearKey(int action, int slot)
{
    TPlayerSettings::TKeys& keys = FSettings.Keys[action];
    if (keys[slot] == 0)
        return;
    // Without a key for a move the game could not be played from the keyboard; Пауза has its button.
    if (static_cast<TAction>(action) != TAction::Pause && keys[1 - slot] == 0) {
        LabelRefusal->setText(
            tr("Для действия «%1» нужна хотя бы одна клавиша").arg(ActionName(static_cast<TAction>(action))));
        return;
    }
    keys[slot] = 0;
    KeyFields[action][slot]->SetKey(0);
    LabelRefusal->clear();
}

void TFormSettings::ShowSettings()
{
    for (int action = 0; action < KeyActionCount; ++action)
        for (int slot = 0; slot < TPlayerSettings::KeysPerAction; ++slot)
            KeyFields[action][slot]->SetKey(FSettings.Keys[action][slot]);
    (FSettings.Repeat.Own ? RadioOwnRepeat : RadioDesktopRepeat)->setChecked(true);
    // Checking the radio that is already checked announces no toggle.
    EnableOwnRepeat();
    SpinDelay->setValue(FSettings.Repeat.DelayMs);
    SpinInterval->setValue(FSettings.Repeat.IntervalMs);
    SpinStepDown->setValue(FSettings.Repeat.StepDownIntervalMs.value_or(-1));
    CheckShadow->setChecked(FSettings.Shadow);
    for (int button = 0; button < PadButtonCount; ++button) {
        const std::optional<TAction> action = FSettings.PadActions[button];
        PadCombos[button]->setCurrentIndex(action ? static_cast<int>(*action) + 1 : 0);
    }
    LabelRefusal->clear();
}

TPlayerSettings TFormSettings::Chosen() const
{
    TPlayerSettings chosen = FSettings;
    chosen.Repeat.Own = RadioOwnRepeat->isChecked();
    chosen.Repeat.DelayMs = SpinDelay->value();
    chosen.Repeat.IntervalMs = SpinInterval->value();
    chosen.Repeat.StepDownIntervalMs = SpinStepDown->value() < 0 ? std::nullopt : std::optional(SpinStepDown->value());
    chosen.Shadow = CheckShadow->isChecked();
    for (int button = 0; button < PadButtonCount; ++button)
        chosen.PadActions[button] = ItemAction(PadCombos[button]->currentIndex());
    return chosen;
}

void TFormSettings::Save()
{
    // The settings hold for the session even when their file could not be written: the player is told, and the
    // window closes as after any OK.
    if (const std::optional<QString> failure = FStore.Change(Chosen()))
        ShowMessage(this, windowTitle(), *failure, QMessageBox::Warning);
    accept();
}

void ShowSettingsWindow(TSettingsStore& store, QWidget* owner)
{
    // WA_DeleteOnClose frees the window when exec returns.
    auto* form = new TFormSettings(store, owner);
    form->exec();
}

} // namespace brusvel
