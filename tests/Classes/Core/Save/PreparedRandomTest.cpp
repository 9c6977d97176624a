/*
 * Checks a list of random numbers kept as comma-separated text in sv_random_list.txt, and the
 * accessors that walk through it. The list is a singleton: destroy() followed by load() makes the
 * next draws come from the file, as after a restart. An accessor holds a position of its own;
 * getRandom() reads the number there and moves the position on, back to 0 after the last one. Text
 * and numbers must therefore match exactly, or a reloaded list would draw differently.
 */
#include "Core/Save/PreparedRandom.h"

#include "Core/Save/PreparedRandomAccessor.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Random.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <locale>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::FileUtils;

class PreparedRandomTest : public ::testing::Test {
protected:
    // The writable path is redirected before a new list can be created, so its file lands in the
    // temporary folder. The fixed seed gives the generator the same start in each test.
    void SetUp() override
    {
        FileUtils::getInstance()->resetForTests();
        FileUtils::getInstance()->setWritablePath(_dir.path());
        PreparedRandom::destroy();
        engine::Random::srand48(20240611);
    }
    // The singleton outlives the fixture, so it is dropped here; otherwise the next test would
    // start with this one's numbers.
    void TearDown() override
    {
        PreparedRandom::destroy();
        FileUtils::getInstance()->resetForTests();
    }

    std::string fileText() const
    {
        return FileUtils::getInstance()->getStringFromFile(_dir.file("sv_random_list.txt"));
    }

    // One accessor starts at 0 and is moved on by each draw, so the result is the list in order. A
    // count above the list's size would wrap and repeat numbers from the start.
    static std::vector<float> drawAll(int count)
    {
        PreparedRandomAccessor accessor(0);
        std::vector<float> numbers;
        for (int i = 0; i < count; ++i) {
            numbers.push_back(PreparedRandom::getInstance()->getRandom(accessor));
        }
        return numbers;
    }

    // The file has to be written before the new instance loads, because load() makes a list of its
    // own when it finds no file.
    void useList(const std::string& text)
    {
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(text, _dir.file("sv_random_list.txt")));
        PreparedRandom::destroy();
        PreparedRandom::getInstance()->load();
    }

    testsupport::TempAppDir _dir;
};

std::string streamText(double value)
{
    // A default stream keeps six significant digits: 0.123456789 becomes 0.123457. The classic
    // locale fixes the decimal point, which matters in a file where the comma separates numbers.
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << value;
    return stream.str();
}

// The digits of the mantissa without leading zeros.
int significantDigits(const std::string& number)
{
    // Without an 'e', find() returns npos and substr() keeps the whole text. For 1.05e-05 the
    // mantissa is 1.05 and the count 3; for 0.0012 the zeros in front are skipped and the count is
    // 2.
    std::string mantissa = number.substr(0, number.find('e'));
    int count = 0;
    bool leading = true;
    for (char c : mantissa) {
        if (c < '0' || c > '9' || (leading && c == '0')) {
            continue;
        }
        leading = false;
        ++count;
    }
    return count;
}

TEST_F(PreparedRandomTest, MakesAFileOf500NumbersInTheStreamFormat)
{
    PreparedRandom* list = PreparedRandom::getInstance();
    // Getting the instance neither makes numbers nor touches the disk; load() does both.
    EXPECT_EQ(list->size(), 0);
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(_dir.file("sv_random_list.txt")));
    list->load();
    ASSERT_EQ(list->size(), 500);

    std::string text = fileText();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_NE(text.front(), ',');
    EXPECT_NE(text.back(), ',');
    std::vector<float> numbers = drawAll(500);
    std::stringstream pieces(text);
    std::string piece;
    // General notation: a plain decimal or one digit, a fraction and a negative exponent.
    const std::regex general(R"(^(0|1|0\.\d*[1-9]|\d(\.\d*[1-9])?e-\d\d)$)");
    for (int i = 0; std::getline(pieces, piece, ','); ++i) {
        // Checked before the vector is indexed, so a file with too many pieces ends the test
        // instead of reading past the 500 drawn numbers.
        ASSERT_LT(i, 500);
        EXPECT_TRUE(std::regex_match(piece, general)) << piece;
        EXPECT_LE(significantDigits(piece), 6) << piece;
        // The number in memory must print as exactly the text in the file. A list that kept more
        // digits than it wrote would draw differently after a reload.
        EXPECT_EQ(piece, streamText(numbers[static_cast<std::size_t>(i)])) << i;
        EXPECT_GE(numbers[static_cast<std::size_t>(i)], 0.0f);
        EXPECT_LE(numbers[static_cast<std::size_t>(i)], 1.0f);
    }
}

TEST_F(PreparedRandomTest, AReloadedListGivesTheVeryNumbersOfTheFreshList)
{
    PreparedRandom::getInstance()->load();
    std::vector<float> fresh = drawAll(500);
    std::string written = fileText();

    // Without this the second load would work on the instance that still holds the fresh numbers,
    // and the comparison would prove nothing about the file.
    PreparedRandom::destroy();
    PreparedRandom::getInstance()->load();
    std::vector<float> resumed = drawAll(500);
    ASSERT_EQ(resumed.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        // Exact equality: a resumed battle must draw bit for bit what the first run drew.
        ASSERT_EQ(resumed[i], fresh[i]) << i;
    }
    // Saving again writes the same text back.
    ASSERT_TRUE(PreparedRandom::getInstance()->save());
    EXPECT_EQ(fileText(), written);
}

TEST_F(PreparedRandomTest, AccessorsWrapAtTheLastIndex)
{
    PreparedRandom::getInstance()->load();
    std::vector<float> numbers = drawAll(500);
    PreparedRandomAccessor accessor(499);
    // 499 is the last index of 500 numbers: the draw still returns that number and then sets the
    // position to 0.
    EXPECT_EQ(PreparedRandom::getInstance()->getRandom(accessor), numbers[499]);
    EXPECT_EQ(accessor.getIndex(), 0);
    EXPECT_EQ(PreparedRandom::getInstance()->getRandom(accessor), numbers[0]);
    EXPECT_EQ(accessor.getIndex(), 1);

    // A saved position beyond the list reads 0 once and starts over.
    PreparedRandomAccessor stale(612);
    EXPECT_EQ(PreparedRandom::getInstance()->getRandom(stale), 0.0f);
    EXPECT_EQ(stale.getIndex(), 0);
    PreparedRandomAccessor negative(-3);
    PreparedRandom::getInstance()->getRandom(negative);
    EXPECT_EQ(negative.getIndex(), 0);
    negative.incrementIndex(499);
    negative.resetIndex();
    EXPECT_EQ(negative.getIndex(), 0);
}

TEST_F(PreparedRandomTest, AnEmptyListReadsZero)
{
    // Nothing has been loaded yet, so the list has no numbers: a draw gives 0 and leaves the
    // position at 0, and a start index can still be asked for.
    PreparedRandomAccessor accessor(0);
    EXPECT_EQ(PreparedRandom::getInstance()->getRandom(accessor), 0.0f);
    EXPECT_EQ(accessor.getIndex(), 0);
    EXPECT_EQ(PreparedRandom::getInstance()->choiceIndexAtRandom(), 0);
    useList("");
    EXPECT_EQ(PreparedRandom::getInstance()->size(), 1);
    EXPECT_EQ(PreparedRandom::getInstance()->getRandom(accessor), 0.0f);
}

TEST_F(PreparedRandomTest, StartIndicesStayInsideTheList)
{
    useList("0.5");
    EXPECT_EQ(PreparedRandom::getInstance()->choiceIndexAtRandom(), 0);
    // Both the instance and its file have to go, or load() would read the single number again and
    // the loop would test one index instead of 500.
    PreparedRandom::destroy();
    ASSERT_TRUE(PreparedRandom::getInstance()->remove());
    PreparedRandom::getInstance()->load();
    for (int i = 0; i < 2000; ++i) {
        int index = PreparedRandom::getInstance()->choiceIndexAtRandom();
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 500);
    }
}

struct DrawCase {
    std::string list;
    int min;
    int max;
    // One result for each number of the list, in order, since a single accessor draws them all.
    std::vector<int> expected;
};

TEST_F(PreparedRandomTest, TypedDrawsScaleAndLimitTheNumbers)
{
    // Both bounds can be drawn. In the range 1 to 6, 0.5 gives 4, and 1 gives 6 and not 7. Equal
    // bounds give that bound for any number, and the piece "abc" counts as 0, which gives the
    // lower bound.
    const std::vector<DrawCase> cases = {
        {"0,0.5,0.9999,1", 1, 6, {1, 4, 6, 6}},
        {"0,0.5,0.9999,1", 3, 3, {3, 3, 3, 3}},
        {"0.1,0.35,abc", 0, 9, {1, 3, 0}},
    };
    for (const auto& c : cases) {
        useList(c.list);
        PreparedRandomAccessor accessor(0);
        for (int expected : c.expected) {
            EXPECT_EQ(accessor.get<int>(c.min, c.max), expected) << c.list;
        }
    }
    useList("0,0.5,1");
    PreparedRandomAccessor spread(0);
    EXPECT_FLOAT_EQ(spread.get<float>(0.9f, 1.1f), 0.9f);
    EXPECT_FLOAT_EQ(spread.get<float>(0.9f, 1.1f), 1.0f);
    EXPECT_FLOAT_EQ(spread.get<float>(0.9f, 1.1f), 1.1f);
    // The fourth draw from three numbers has wrapped to the first one, 0, and so gives the lower
    // bound 2.
    EXPECT_EQ(spread.get<unsigned long>(2, 4), 2ul);
}

TEST_F(PreparedRandomTest, AnExistingFileIsReusedAndRemoved)
{
    useList("0.25,0.75");
    // A file with two numbers is taken as it is and not filled up to 500.
    EXPECT_EQ(PreparedRandom::getInstance()->size(), 2);
    ASSERT_TRUE(PreparedRandom::getInstance()->save());
    EXPECT_EQ(fileText(), "0.25,0.75");
    EXPECT_TRUE(PreparedRandom::getInstance()->remove());
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(_dir.file("sv_random_list.txt")));
    // Removing a file that is already gone counts as success.
    EXPECT_TRUE(PreparedRandom::getInstance()->remove());
}

} // namespace
