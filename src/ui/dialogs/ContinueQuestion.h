#pragma once

#include <QString>

#include <cstdint>

namespace brusvel {

// What Старт asks when the last game of the history can be continued: "Продолжить прерванную партию? (12 рядов,
// 834 балла)", its counts in the forms that each language gives them.
QString ContinueQuestionText(std::int32_t rows, std::int32_t points);

} // namespace brusvel
