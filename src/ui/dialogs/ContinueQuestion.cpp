#include "ui/dialogs/ContinueQuestion.h"

#include <QCoreApplication>

#include <array>
#include <cstddef>

namespace brusvel {

namespace {

// Russian counts take one of three forms by their last digits: 1 ряд, 2 ряда, 5 рядов, 11 рядов, 21 ряд. Each form
// is a text of its own, translated with the other language's own forms of the count, which its translation
// chooses by its own rule. In the order of the forms' lists below.
enum class TRussianCount { One, Few, Many };

TRussianCount RussianCount(std::int32_t count)
{
    const std::int64_t n = count < 0 ? -std::int64_t(count) : count;
    if (n % 100 >= 11 && n % 100 <= 14)
        return TRussianCount::Many;
    if (n % 10 == 1)
        return TRussianCount::One;
    if (n % 10 >= 2 && n % 10 <= 4)
        return TRussianCount::Few;
    return TRussianCount::Many;
}

using TCountForms = std::array<const char*, 3>;

constexpr TCountForms RowForms = {QT_TRANSLATE_N_NOOP("brusvel::TContinueWords", "%n ряд"),
    QT_TRANSLATE_N_NOOP("brusvel::TContinueWords", "%n ряда"),
    QT_TRANSLATE_N_NOOP("brusvel::TContinueWords", "%n рядов")};
constexpr TCountForms PointForms = {QT_TRANSLATE_N_NOOP("brusvel::TContinueWords", "%n балл"),
    QT_TRANSLATE_N_NOOP("brusvel::TContinueWords", "%n балла"),
    QT_TRANSLATE_N_NOOP("brusvel::TContinueWords", "%n баллов")};

QString CountText(std::int32_t count, const TCountForms& forms)
{
    return QCoreApplication::translate(
        "brusvel::TContinueWords", forms[std::size_t(RussianCount(count))], nullptr, count);
}

} // namespace

QString ContinueQuestionText(std::int32_t rows, std::int32_t points)
{
    return QCoreApplication::translate("brusvel::TContinueWords", "Продолжить прерванную партию? (%1, %2)")
        .arg(CountText(rows, RowForms), CountText(points, PointForms));
}

} // namespace brusvel
