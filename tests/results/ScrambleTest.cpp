/*
 * Checks the XOR scrambling first on plain buffers, then on a file that the store saved. Scrambled
 * works on a copy, so a test can hold the result against its input. The key's length of 24 is
 * written out in the checks, and a test of its own ties that number to ResultsKey.
 */
#include "ResultsTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace brusvel;
using namespace brusvel::test;

namespace {

std::vector<std::uint8_t> Scrambled(std::vector<std::uint8_t> bytes, std::int32_t size)
{
    TFileResults::ScrambleBuffer(bytes.data(), size, ResultsKey.data(), std::int32_t(ResultsKey.size()));
    return bytes;
}

TEST(ScrambleTest, EachByteMeetsTheKeyByteOfItsPositionAndTwiceIsIdentity)
{
    // Lengths just around one key, one byte past two keys, and 1464 bytes, which is 61 whole keys.
    for (const std::int32_t size : {1, 23, 24, 25, 49, 122 * 12}) {
        std::vector<std::uint8_t> bytes(std::size_t(size) + 3);
        for (std::size_t k = 0; k < bytes.size(); ++k)
            bytes[k] = std::uint8_t(k * 37 + 11);
        const std::vector<std::uint8_t> once = Scrambled(bytes, size);
        for (std::size_t k = 0; k < bytes.size(); ++k) {
            // The three bytes past size must come back untouched, hence a key of 0 for them.
            const std::uint8_t key = k < std::size_t(size) ? std::uint8_t(ResultsKey[k % 24]) : 0;
            ASSERT_EQ(once[k], bytes[k] ^ key) << "size " << size << ", byte " << k;
        }
        EXPECT_EQ(Scrambled(once, size), bytes);
    }
}

TEST(ScrambleTest, SizeOfZeroOrBelowLeavesTheBuffer)
{
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    EXPECT_EQ(Scrambled(bytes, 0), bytes);
    EXPECT_EQ(Scrambled(bytes, -5), bytes);
}

TEST(ScrambleTest, KeyIsTwentyFourBytesWithoutCrOrNul)
{
    EXPECT_EQ(ResultsKey.size(), 24u);
    for (const char c : ResultsKey)
        EXPECT_TRUE(c != '\r' && c != '\0');
}

class StoredFileTest : public TResultsFixture {};

TEST_F(StoredFileTest, BeginsWithTwentyFourZeroBytesThenTheScrambledCr)
{
    Results.Save();
    const std::string stored = ReadBytes(Results.FilePath());
    ASSERT_GT(stored.size(), 25u);
    // The file's first line is the key itself, and a byte XORed with itself is 0.
    EXPECT_EQ(stored.substr(0, 24), std::string(24, '\0'));
    EXPECT_EQ(stored[24], char('\r' ^ ResultsKey[0]));
}

} // namespace
