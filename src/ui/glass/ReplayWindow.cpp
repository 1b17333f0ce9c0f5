/*
 * Buttons and keys both go through ReplayKey, which drives the player, and the player's Changed
 * signal brings control back to ShowReplayState to rewrite the label. The player exists only after
 * FormCreate has succeeded, so that must happen before the window is shown and can receive a key.
 */
#include "ui/glass/ReplayWindow.h"

#include "history/reports/TimePhrases.h"
#include "render/WindowLayout.h"
#include "ui/glass/ReplayPlayer.h"
#include "ui/input/KeyHook.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace brusvel {

TReplayWindow::TReplayWindow(TGameRecord record, std::size_t number, TClock& clock)
    : TGlassWindow(clock)
    , FRecord(std::move(record))
{
    setObjectName("ReplayWindow");
    setWindowTitle(tr("%1 — повтор партии %2").arg(QCoreApplication::applicationName()).arg(number));
    // The smaller type leaves the game's own captions the larger.
    QFont font = centralWidget()->font();
    font.setPixelSize(13);
    LabelReplay = AddLabel("LabelReplay", QString(), layout::LabelReplay, true, true);
    LabelReplay->setFont(font);
    LabelReplayKeys = AddLabel("LabelReplayKeys", tr("Пробел — пауза\n+ и − — скорость\nHome — сначала\nEsc — закрыть"),
        layout::LabelReplayKeys, true, true);
    LabelReplayKeys->setFont(font);

    connect(Button1, &QPushButton::clicked, this, [this] { ReplayKey(Qt::Key_Home); });
    connect(ButtonPause, &QPushButton::clicked, this, [this] { ReplayKey(Qt::Key_Space); });
    // The replay takes its keys while its window is the active one, also when it stands modal over the history.
    FKeyHook = new TKeyHook([this] { return isActiveWindow(); }, [this](int key, bool) { ReplayKey(key); }, this);
    qApp->installEventFilter(FKeyHook);
}

TReplayWindow::~TReplayWindow()
{
    // The hook's callbacks use this window, so it stops receiving events before the window's
    // members are destroyed.
    qApp->removeEventFilter(FKeyHook);
}

bool TReplayWindow::FormCreate()
{
    if (!FitGlass())
        return false;
    CreateGlass();
    // The record is moved out here, which is why a second call would have nothing to play.
    FReplay = std::make_unique<TReplayPlayer>(*Glass, std::move(FRecord), Clock(), nullptr);
    // Connected before Start, which emits Changed at once and so fills the label for the first
    // time.
    connect(FReplay.get(), &TReplayPlayer::Changed, this, &TReplayWindow::ShowReplayState);
    FReplay->Start();
    return true;
}

void TReplayWindow::ShowReplayState()
{
    QString state = tr("Повтор\n%1 из %2\nскорость %3×")
                        .arg(QString::fromStdString(MinutesSecondsText(FReplay->ShownMs())),
                            QString::fromStdString(MinutesSecondsText(FReplay->LengthMs())))
                        .arg(FReplay->Speed());
    // Pause is tested first, so a replay paused at its end reads as paused.
    if (FReplay->Paused())
        state += u'\n' + tr("пауза");
    else if (FReplay->AtEnd())
        state += u'\n' + tr("конец");
    LabelReplay->setText(state);
}

void TReplayWindow::ReplayKey(int key)
{
    switch (key) {
    case Qt::Key_Space: FReplay->SetPaused(!FReplay->Paused()); break;
    case Qt::Key_Plus:
    // On common layouts = and + share a key, as do − and _, so Shift makes no difference.
    case Qt::Key_Equal: FReplay->Faster(); break;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: FReplay->Slower(); break;
    case Qt::Key_Home: FReplay->Start(); break;
    case Qt::Key_Escape: close(); break;
    default: break;
    }
}

void OpenReplayWindow(const TGameRecord& record, std::size_t number, bool shadow, TClock& clock)
{
    auto* window = new TReplayWindow(record, number, clock);
    // The glass does not exist yet; the setting is kept and CreateGlass applies it.
    window->SetShadow(shadow);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (!window->FormCreate()) {
        // A window that was never shown gets no close, so WA_DeleteOnClose would not free it.
        delete window;
        return;
    }
    // Modality takes effect when a window is shown, so it is set before show.
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
}

} // namespace brusvel
