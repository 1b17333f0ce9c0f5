/*
 * Converts events to compact text and back. A kind's number is its letter's index in Letters, so
 * both directions rest on that one string matching the enumeration's order. Encoding writes the
 * differences between times and decoding adds them up, giving up the whole text at the first
 * fault.
 */
#include "history/record/ReplayText.h"

#include <cctype>
#include <cstdint>
#include <limits>

namespace brusvel {

namespace {

// By the kind's number: the moves in their order, then a tick and the two ends of a pause.
constexpr std::string_view Letters = "LRUDST[]";

std::optional<TGameEvent> EventOf(char code)
{
    const bool refused = code >= 'a' && code <= 'z';
    // For example, 'l' is looked up as 'L' at index 0 and becomes a refused Left. A 't' finds the
    // tick but is turned down, since only moves can be refused.
    const std::size_t kind = Letters.find(refused ? char(std::toupper(static_cast<unsigned char>(code))) : code);
    if (kind == std::string_view::npos || (refused && !IsMove(TGameEventKind(kind))))
        return std::nullopt;
    return TGameEvent{0, TGameEventKind(kind), !refused};
}

} // namespace

char EventLetter(TGameEventKind kind)
{
    return Letters[std::size_t(kind)];
}

std::string EncodeReplay(const std::vector<TGameEvent>& events, std::uint32_t previousMs)
{
    std::string text;
    text.reserve(events.size() * 4);
    std::uint32_t previous = previousMs;
    for (const TGameEvent& event : events) {
        // Times must not decrease, nor start below previousMs: the unsigned difference would wrap
        // to a huge delay.
        text += std::to_string(event.TimeMs - previous);
        const char code = EventLetter(event.Kind);
        text += event.Accepted ? code : char(std::tolower(static_cast<unsigned char>(code)));
        previous = event.TimeMs;
    }
    return text;
}

std::optional<std::vector<TGameEvent>> DecodeReplay(std::string_view text)
{
    std::vector<TGameEvent> events;
    std::uint64_t time = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        std::uint64_t delta = 0;
        const std::size_t digits = position;
        while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
            delta = delta * 10 + std::uint64_t(text[position] - '0');
            // Checked after each digit, so delta stays within 32 bits before the next
            // multiplication and cannot overflow its 64.
            if (delta > std::numeric_limits<std::uint32_t>::max())
                return std::nullopt;
            ++position;
        }
        // Either a character without a time before it, or a time at the end without its character.
        if (position == digits || position == text.size())
            return std::nullopt;
        std::optional<TGameEvent> event = EventOf(text[position++]);
        time += delta;
        if (!event || time > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
        event->TimeMs = std::uint32_t(time);
        events.push_back(*event);
    }
    return events;
}

} // namespace brusvel
