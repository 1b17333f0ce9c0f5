#include "ui/settings/KeyField.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace brusvel {

TKeyField::TKeyField(QWidget* parent) : QPushButton(parent)
{
    // Wide enough for the request while it waits, so that the button keeps its size and place.
    setMinimumWidth(
        fontMetrics().horizontalAdvance(tr("Нажмите клавишу…")) + 2 * fontMetrics().averageCharWidth() + 12);
    connect(this, &QPushButton::clicked, this, [this] { SetWaiting(true); });
    ShowKey();
}

QString TKeyField::KeyName(int key)
{
    return key == 0 ? QStringLiteral("—") : QKeySequence(key).toString(QKeySequence::NativeText);
}

void TKeyField::SetKey(int key)
{
    FKey = key;
    ShowKey();
}

void TKeyField::SetWaiting(bool waiting)
{
    FWaiting = waiting;
    ShowKey();
}

void TKeyField::ShowKey()
{
    setText(FWaiting ? tr("Нажмите клавишу…") : KeyName(FKey));
    // The accessible name says which key of which action this is; the key itself is said beside it.
    setAccessibleDescription(text());
}

bool TKeyField::event(QEvent* event)
{
    if (FWaiting) {
        // A shortcut of the window (a caption's underlined letter) must not take the key the player gives, and Tab
        // must not move the focus: both would happen before keyPressEvent.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        }
    }
    return QPushButton::event(event);
}

void TKeyField::keyPressEvent(QKeyEvent* event)
{
    if (FWaiting) {
        event->accept();
        const int key = event->key();
        // A held key repeats its press; the first one answered the request. A key without a number, such as a
        // dead key, is no answer yet.
        if (event->isAutoRepeat() || key == 0 || key == Qt::Key_unknown)
            return;
        SetWaiting(false);
        if (key != Qt::Key_Escape)
            emit KeyOffered(key);
        return;
    }
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        event->accept();
        emit ClearAsked();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TKeyField::focusOutEvent(QFocusEvent* event)
{
    // The player went to another control: the request is withdrawn, not answered by a later key.
    if (FWaiting)
        SetWaiting(false);
    QPushButton::focusOutEvent(event);
}

} // namespace brusvel
