#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace brusvel {

// The core keeps names as code page 1251 bytes, Qt shows Unicode: every name crosses between them here.
QString FromCp1251(std::string_view bytes);
// A character that code page 1251 lacks becomes '?', so what the player typed is never dropped silently.
std::string ToCp1251(const QString& text);

} // namespace brusvel
