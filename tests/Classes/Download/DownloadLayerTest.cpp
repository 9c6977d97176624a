/*
 * Checks the texts of the download gauge through static functions, from plain numbers and without
 * creating a layer.
 */
#include "Download/DownloadLayer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct GaugeCase {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    int urls;
    int lowestPercent;
    int finished;
    const char* percent;
};

class DownloadGaugeTest : public ::testing::TestWithParam<GaugeCase> {};

TEST_P(DownloadGaugeTest, ThePercentShowsFinishedArchivesAndTheLowestOneInFlight)
{
    const GaugeCase& c = GetParam();
    EXPECT_EQ(DownloadLayer::percentText(DownloadLayer::computeRate(c.urls, c.lowestPercent, c.finished)), c.percent);
}

// The archive in flight counts as a fraction of one: (1 + 0.5) / 4 = 37.50% and (2 + 1) / 7 =
// 42.86%. With two of two finished, (2 + 1) / 2 is capped at 100%, and an empty list gives 0%.
INSTANTIATE_TEST_SUITE_P(Cases, DownloadGaugeTest,
                         ::testing::Values(GaugeCase{"OneOfFourAndHalfTheSecond", 4, 50, 1, "37.50%"},
                                           GaugeCase{"NothingYet", 4, 0, 0, "0.00%"},
                                           GaugeCase{"AllDone", 3, 0, 3, "100.00%"},
                                           GaugeCase{"NeverAboveTheWhole", 2, 100, 2, "100.00%"},
                                           GaugeCase{"EmptyList", 0, 50, 0, "0.00%"},
                                           GaugeCase{"ThirdOfSevenUnpacked", 7, 100, 2, "42.86%"}),
                         [](const ::testing::TestParamInfo<GaugeCase>& info) { return std::string(info.param.name); });

TEST(DownloadLayerTest, TheCountShowsFinishedOverTotal)
{
    EXPECT_EQ(DownloadLayer::countText(1, 4), "1 / 4");
}

} // namespace
