// A long run of the built-in player mixed with random moves, every step checked against the rules, with its speed.
//   brusvel_soak [--figures N] [--seed S] [--moves-per-tick K]
// Exit status: 0 when every rule held, 1 at the first broken rule, 2 for a wrong command line.

#include "support/Soak.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <limits>
#include <string>

using namespace brusvel::sim;

namespace {

// The whole text must be one decimal number. For an unsigned type from_chars takes no sign or
// leading space and reports a value beyond 64 bits as an error; comparing end refuses a tail, so
// "12x" stops at the x and fails.
bool ParseNumber(const std::string& text, std::uint64_t& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::string Summary(const TSoakResult& soak, double seconds)
{
    // When no time was measured, both rates print as 0 instead of dividing by zero.
    const double perSecond = seconds > 0 ? 1 / seconds : 0;
    char line[256];
    std::snprintf(line, sizeof line,
        "Проверено: игр %lld (на предельной скорости %lld), фигур %lld, шагов %lld (тактов %lld, ходов %lld) "
        "за %.1f с: %.0f шагов/с, %.0f фигур/с\n",
        (long long)soak.Games, (long long)soak.TopSpeedGames, (long long)soak.Figures, (long long)soak.Steps(),
        (long long)soak.Ticks, (long long)soak.Moves, seconds, double(soak.Steps()) * perSecond,
        double(soak.Figures) * perSecond);
    return line;
}

} // namespace

int main(int argc, char** argv)
{
    std::int64_t figures = 1000000;
    std::uint64_t seed = 1;
    TPlayOptions options;
    // Arguments go in pairs of name and value; a last name without its value leaves parsed false.
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        std::uint64_t value = 0;
        const bool parsed = i + 1 < argc && ParseNumber(argv[i + 1], value);
        // The limits keep the casts below from losing digits. An unknown name gets the limit 0:
        // any larger value exceeds it, and 0 itself is refused by the next test, which lets only
        // the seed be zero.
        const std::uint64_t most = name == "--figures" ? 1000000000000u
            : name == "--moves-per-tick"               ? 1000000u
            : name == "--seed"                         ? std::numeric_limits<std::uint64_t>::max()
                                                       : 0;
        if (!parsed || value > most || (value == 0 && name != "--seed")) {
            std::cerr << "brusvel_soak [--figures N] [--seed S] [--moves-per-tick K]: неверно «" << name << "»\n";
            return 2;
        }
        if (name == "--figures")
            figures = std::int64_t(value);
        else if (name == "--seed")
            seed = value;
        else
            options.MovesPerTick = std::int32_t(value);
    }

    // The steady clock keeps the speed right if the system time is changed during the run.
    const auto start = std::chrono::steady_clock::now();
    const TSoakResult soak = RunSoak(figures, seed, options);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Printed before the check for a broken rule, so a failed run also shows how far it got.
    std::cout << Summary(soak, seconds);
    if (!soak.Broken.empty()) {
        std::cerr << "brusvel_soak: нарушено правило: " << soak.Broken << '\n';
        return 1;
    }
    return 0;
}
