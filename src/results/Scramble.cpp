/*
 * XORs a buffer in place with a repeating key, so a second pass with the same key restores the
 * original bytes.
 */
#include "results/FileResults.h"

namespace brusvel {

void TFileResults::ScrambleBuffer(std::uint8_t* buffer, std::int32_t size, const char* key, std::int32_t keyLength)
{
    if (keyLength <= 0)
        return;
    std::int32_t keyPosition = 0;
    for (std::int32_t i = 0; i < size; ++i) {
        buffer[i] ^= static_cast<std::uint8_t>(key[keyPosition]);
        if (++keyPosition == keyLength)
            keyPosition = 0;
    }
}

} // namespace brusvel
