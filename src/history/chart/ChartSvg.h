#pragma once

#include "history/chart/ChartPicture.h"
#include "history/record/GameRecord.h"
#include "platform/Phrase.h"

#include <string>
#include <string_view>
#include <vector>

namespace brusvel {

// The picture as an SVG document of the picture's size, every item as the shape it describes.
std::string ChartSvg(const TChartPicture& picture);

// The history's chart as brusvel-results writes it: in the language of say, in UTC, one column a unit.
std::string HistoryChartSvg(const std::vector<TGameRecord>& games, const TSay& say);

// UTF-8 text as it may stand in XML content or in an attribute's value.
std::string XmlText(std::string_view utf8);

} // namespace brusvel
