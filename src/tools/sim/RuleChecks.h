#pragma once

#include "game/Glass.h"
#include "platform/Phrase.h"

#include <cstdint>
#include <string>

namespace brusvel::sim {

// Checks a running game against the rules after every step: a MoveFigure call or a tick. Before each step take a
// snapshot with Before; after it call AfterMove or AfterTick. Broken names the first rule found broken.
class TRuleChecks {
public:
    void GameStarted(const TGlass& glass);
    void Before(const TGlass& glass);
    void AfterMove(const TGlass& glass);
    void AfterTick(const TGlass& glass, int gameOvers);

    bool Ok() const { return FBroken.empty(); }
    const std::string& Broken() const { return FBroken; }

private:
    void Require(bool holds, TPhraseSource rule);
    void CheckCounters(const TGlass& glass);
    void CheckFallingFigure(const TGlass& glass);

    TGrid FGrid;
    bool FHasFigure = false;
    TFigure::TState FFigure{};
    std::int32_t FCountRow = 0;
    std::int32_t FBalls = 0;
    double FSpeedFactor = 1.0;
    std::string FBroken;
};

} // namespace brusvel::sim
