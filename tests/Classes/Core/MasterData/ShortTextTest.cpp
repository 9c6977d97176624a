#include "Core/MasterData/ShortText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every length the word-wise paths treat differently (below 4, 4 to 7, 8 to 64 with and without a
// whole last word, above 64), each differing at its first, middle and last byte.
TEST(ShortTextTest, EqualFindsADifferenceAtEveryPlaceOfEveryLength)
{
    for (std::size_t size = 0; size <= 70; ++size) {
        std::string a(size, 'x');
        for (std::size_t i = 0; i < size; ++i) {
            a[i] = static_cast<char>('a' + i % 26);
        }
        const std::string same = a;
        EXPECT_TRUE(short_text::equal(a, same)) << size;
        EXPECT_FALSE(short_text::equal(a, a + "!")) << size;
        for (std::size_t at : {std::size_t{0}, size / 2, size - 1}) {
            if (size == 0) {
                break;
            }
            std::string other = a;
            other[at] = '#';
            EXPECT_FALSE(short_text::equal(a, other)) << "size " << size << " at " << at;
        }
    }
}

TEST(ShortTextTest, CopyWritesExactlyTheTextsBytes)
{
    for (std::size_t size = 0; size <= 70; ++size) {
        std::string from(size, 'x');
        for (std::size_t i = 0; i < size; ++i) {
            from[i] = static_cast<char>('A' + i % 26);
        }
        std::string buffer(size + 16, '.');
        short_text::copy(buffer.data() + 8, from);
        EXPECT_EQ(buffer, std::string(8, '.') + from + std::string(8, '.')) << size;
    }
}

} // namespace
