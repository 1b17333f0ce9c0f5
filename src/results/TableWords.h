#pragma once

#include "platform/Phrase.h"

namespace brusvel {

// The words of the two tables of results, which the results window and brusvel-results both show, and whose
// columns the history's tables share.
inline constexpr TPhraseSource TableByRowsTitle = BRUSVEL_PHRASE("TableWords", "По количеству убранных рядов");
inline constexpr TPhraseSource TableByBallsTitle = BRUSVEL_PHRASE("TableWords", "По количеству набранных баллов");
inline constexpr TPhraseSource TablePlaceHeading = BRUSVEL_PHRASE("TableWords", "Место");
inline constexpr TPhraseSource TableRowsHeading = BRUSVEL_PHRASE("TableWords", "Ряды");
inline constexpr TPhraseSource TablePointsHeading = BRUSVEL_PHRASE("TableWords", "Баллы");
inline constexpr TPhraseSource TableNameHeading = BRUSVEL_PHRASE("TableWords", "Имя");

} // namespace brusvel
