#pragma once

#include <QIcon>
#include <QImage>

namespace brusvel {

// The game's icon at one size: four grey squares in a T, drawn like the glass draws its squares. The installed
// icons are generated from it too, so the window and the desktop always show the same picture.
QImage GameIconImage(int size);

// The window icon: GameIconImage at the sizes a window asks for.
QIcon GameIcon();

} // namespace brusvel
