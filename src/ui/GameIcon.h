#pragma once

#include <QIcon>

namespace brusvel {

// The window icon: four grey squares in a T, drawn like the glass draws its squares.
QIcon GameIcon();

} // namespace brusvel
