#include "ui/ContinueQuestion.h"

#include <QCoreApplication>

namespace brusvel {

namespace {

struct TContinueWords {
    Q_DECLARE_TR_FUNCTIONS(brusvel::TContinueWords)
};

// Russian counts take one of three forms by their last digits: 1 ряд, 2 ряда, 5 рядов, 11 рядов, 21 ряд. Each form
// is a text of its own, translated with the other language's own forms of the count, which its translation
// chooses by its own rule.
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

QString RowsText(std::int32_t rows)
{
    switch (RussianCount(rows)) {
    case TRussianCount::One: return TContinueWords::tr("%n ряд", nullptr, rows);
    case TRussianCount::Few: return TContinueWords::tr("%n ряда", nullptr, rows);
    case TRussianCount::Many: break;
    }
    return TContinueWords::tr("%n рядов", nullptr, rows);
}

QString PointsText(std::int32_t points)
{
    switch (RussianCount(points)) {
    case TRussianCount::One: return TContinueWords::tr("%n балл", nullptr, points);
    case TRussianCount::Few: return TContinueWords::tr("%n балла", nullptr, points);
    case TRussianCount::Many: break;
    }
    return TContinueWords::tr("%n баллов", nullptr, points);
}

} // namespace

QString ContinueQuestionText(std::int32_t rows, std::int32_t points)
{
    return TContinueWords::tr("Продолжить прерванную партию? (%1, %2)").arg(RowsText(rows), PointsText(points));
}

} // namespace brusvel
