#pragma once

#include "platform/Image.h"

#include <string>

namespace brusvel {

// Writes the surface as a binary PPM, so anyone can look at a glass without a window. False when it cannot.
bool SavePpm(TImage& image, const std::string& path);

} // namespace brusvel
