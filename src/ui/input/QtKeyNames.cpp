#include "ui/input/QtKeyNames.h"

#include <QKeySequence>
#include <QString>

namespace brusvel {

// The core names the default keys by number, before any window exists: they must be the window system's own.
static_assert(KeyCode::Space == Qt::Key_Space);
static_assert(KeyCode::Left == Qt::Key_Left);
static_assert(KeyCode::Up == Qt::Key_Up);
static_assert(KeyCode::Right == Qt::Key_Right);
static_assert(KeyCode::Down == Qt::Key_Down);

std::string TQtKeyNames::Name(int key) const
{
    const std::string name = QKeySequence(key).toString(QKeySequence::PortableText).toStdString();
    // Some keys, such as AltGr, get a name that stands for no key at all; one the file could not give back is
    // better not written.
    return Key(name) == key ? name : std::string();
}

std::optional<int> TQtKeyNames::Key(std::string_view name) const
{
    const QKeySequence sequence =
        QKeySequence::fromString(QString::fromUtf8(name.data(), qsizetype(name.size())), QKeySequence::PortableText);
    if (sequence.count() != 1)
        return std::nullopt;
    const QKeyCombination combination = sequence[0];
    if (combination.keyboardModifiers() != Qt::NoModifier || combination.key() == Qt::Key_unknown)
        return std::nullopt;
    return int(combination.key());
}

} // namespace brusvel
