#include "ui/HistoryWords.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace brusvel {

namespace {

struct THistoryWords {
    Q_DECLARE_TR_FUNCTIONS(brusvel::THistoryWords)
};

// The locale whose digits the player's language writes; a translation names its own.
QLocale NumbersLocale()
{
    //: The locale whose thousands separator and decimal sign the numbers of the history take.
    return QLocale(THistoryWords::tr("ru_RU"));
}

} // namespace

QString LocalDateTimeText(std::int64_t utcMs)
{
    //: A game's start as Qt's date format writes it.
    return QDateTime::fromMSecsSinceEpoch(utcMs).toString(THistoryWords::tr("dd.MM.yyyy HH:mm"));
}

QString NumberText(std::int64_t value)
{
    return NumbersLocale().toString(qlonglong(value));
}

QString DecimalText(double value, int digits)
{
    return NumbersLocale().toString(value, 'f', digits);
}

QString ThousandsSeparator()
{
    return NumbersLocale().groupSeparator();
}

} // namespace brusvel
