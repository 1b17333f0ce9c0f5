#pragma once

#include <QString>

#include <cstdint>

namespace brusvel {

// Times and numbers of the history as the window shows them, in the player's language: a start in the player's
// local time (the tools keep UTC), whole numbers with their thousands apart, and fractions with the language's
// decimal sign.
QString LocalDateTimeText(std::int64_t utcMs);
QString NumberText(std::int64_t value);
QString DecimalText(double value, int digits = 1);
// Between groups of three digits, as NumberText writes them.
QString ThousandsSeparator();

} // namespace brusvel
