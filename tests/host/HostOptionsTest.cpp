/*
 * Checks the host's command-line parser in-process: each test hands a list of arguments to a small
 * wrapper, which builds an argv and returns the parsed options or nothing, with the reason in a
 * string. Two tests cover what is accepted: the defaults, and plain values with their inclusive
 * limits. A parameterized test runs over a table of bad arguments and compares the complete
 * message, so rewording a message in the parser means changing the constants and rows here too.
 */
#include "HostOptions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using host::HostOptions;
using host::parseHostOptions;

// The pointers in argv borrow from args, which outlives the call. Unlike the argv of main, this
// one has no closing null pointer, so the count alone marks its end.
std::optional<HostOptions> parse(const std::vector<std::string>& args, std::string& error)
{
    // Takes the program-name slot: {"--frames", "7"} is passed with a count of 3, and an empty
    // list with a count of 1.
    std::vector<const char*> argv{"duskhollow-host"};
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    return parseHostOptions(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(HostOptionsTest, NothingGivenMeansUnboundedRealTimeWithTheDefaults)
{
    std::string error;
    auto options = parse({}, error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_EQ(options->writablePath, "");
    EXPECT_EQ(options->resourcesPath, "");
    EXPECT_EQ(options->serverUrl, "");
    // Negative stands for "no bound". Input cannot produce it, since "-5" frames and "-1" seconds
    // are refused, while 0 seconds is a real value that is accepted.
    EXPECT_LT(options->frames, 0);
    EXPECT_LT(options->seconds, 0.0);
    EXPECT_EQ(options->dumpEvery, 0.0);
    EXPECT_FALSE(options->fixedStep);
    EXPECT_FALSE(options->help);
}

TEST(HostOptionsTest, PlainValuesAreTakenAndALaterOptionWins)
{
    std::string error;
    // The second --seconds replaces the 8 and also sits exactly on the upper limit. "007" shows
    // that leading zeros are allowed, ".25" that a digit before the point is optional.
    auto options = parse({"--seconds", "8", "--frames", "007", "--dump-every", ".25", "--fixed-step", "--writable", "w",
                          "--resources", "r", "--server", "https://127.0.0.1:8443/", "--seconds", "86400"},
                         error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_EQ(options->seconds, 86400.0);
    EXPECT_EQ(options->frames, 7);
    EXPECT_EQ(options->dumpEvery, 0.25);
    EXPECT_TRUE(options->fixedStep);
    EXPECT_EQ(options->writablePath, "w");
    EXPECT_EQ(options->resourcesPath, "r");
    EXPECT_EQ(options->serverUrl, "https://127.0.0.1:8443/");

    // Covers a scheme in capitals, a missing port, a bracketed IPv6 host and a query.
    for (const char* url :
         {"HTTPS://example.com", "https://example.com", "https://[::1]:8443/root/", "https://h/?a=1"}) {
        EXPECT_TRUE(parse({"--server", url}, error).has_value()) << url << ": " << error;
    }
    // Both ends of the range count as valid, and "1." needs no digit after its point.
    for (const char* seconds : {"0", "0.5", "1.", "86400.0"}) {
        EXPECT_TRUE(parse({"--seconds", seconds}, error).has_value()) << seconds << ": " << error;
    }
    // The largest signed 64-bit value, 2^63 - 1; the FramesPastLongLong row below holds the next
    // number, which must be refused.
    auto most = parse({"--frames", "9223372036854775807"}, error);
    ASSERT_TRUE(most.has_value()) << error;
    EXPECT_EQ(most->frames, 9223372036854775807LL);
}

struct RefusedCase {
    const char* name;
    std::vector<std::string> args;
    std::string error; // the whole one-line reason
};

// Printed by name, so test names stay short and the same from build to build.
void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.name;
}

// Adds nothing to the gtest base; it ties the parameter type to the suite, so a new case needs
// just a new table row.
class HostOptionsRefusedTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(HostOptionsRefusedTest, GivesOneLineNamingOptionAndValue)
{
    const RefusedCase& c = GetParam();
    std::string error;
    // EXPECT rather than ASSERT, so the message is still compared when the parser wrongly accepts
    // the arguments.
    EXPECT_FALSE(parse(c.args, error).has_value());
    EXPECT_EQ(error, c.error);
}

// Starts after the option name because --seconds and --dump-every share it. All three texts stop
// at an opening quote; the row adds the value and the closing quote, as in "--seconds" + kSeconds
// + "nan\"".
const std::string kSeconds = " needs seconds from 0 to 86400 (such as 8 or 0.5), not \"";
const std::string kFrames = "--frames needs a whole number of frames (digits only), not \"";
const std::string kServer = "--server needs an https URL such as https://127.0.0.1:8443/, not \"";

// Several rows sit just past a limit: 86400.5 seconds, port 65536 and 2^63 frames. The 400 nines
// exceed the largest double, about 1.8e308. In ValueMissing, --fixed-step takes no value, so the
// closing --seconds is the option left without one. The lambda at the end makes each name the
// test's suffix, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, HostOptionsRefusedTest,
    testing::Values(
        RefusedCase{"SecondsNan", {"--seconds", "nan"}, "--seconds" + kSeconds + "nan\""},
        RefusedCase{"SecondsInf", {"--seconds", "inf"}, "--seconds" + kSeconds + "inf\""},
        RefusedCase{"SecondsInfinity", {"--seconds", "infinity"}, "--seconds" + kSeconds + "infinity\""},
        RefusedCase{"SecondsNegative", {"--seconds", "-1"}, "--seconds" + kSeconds + "-1\""},
        RefusedCase{"SecondsPastTheBound", {"--seconds", "86400.5"}, "--seconds" + kSeconds + "86400.5\""},
        RefusedCase{"SecondsTooLongForADouble",
                    {"--seconds", std::string(400, '9')},
                    "--seconds" + kSeconds + std::string(400, '9') + "\""},
        RefusedCase{"SecondsExponent", {"--seconds", "1e3"}, "--seconds" + kSeconds + "1e3\""},
        RefusedCase{"SecondsHex", {"--seconds", "0x10"}, "--seconds" + kSeconds + "0x10\""},
        RefusedCase{"SecondsTwoPoints", {"--seconds", "1.2.3"}, "--seconds" + kSeconds + "1.2.3\""},
        RefusedCase{"SecondsLeadingSpace", {"--seconds", " 5"}, "--seconds" + kSeconds + " 5\""},
        RefusedCase{"SecondsEmpty", {"--seconds", ""}, "--seconds" + kSeconds + "\""},
        RefusedCase{"DumpEveryNan", {"--dump-every", "NaN"}, "--dump-every" + kSeconds + "NaN\""},
        RefusedCase{"DumpEveryPastTheBound", {"--dump-every", "1000000"}, "--dump-every" + kSeconds + "1000000\""},
        RefusedCase{"FramesFraction", {"--frames", "1.5"}, kFrames + "1.5\""},
        RefusedCase{"FramesExponent", {"--frames", "1e3"}, kFrames + "1e3\""},
        RefusedCase{"FramesPlusSign", {"--frames", "+5"}, kFrames + "+5\""},
        RefusedCase{"FramesNegative", {"--frames", "-5"}, kFrames + "-5\""},
        RefusedCase{"FramesHex", {"--frames", "0x10"}, kFrames + "0x10\""},
        RefusedCase{"FramesTrailingSpace", {"--frames", "5 "}, kFrames + "5 \""},
        RefusedCase{"FramesPastLongLong", {"--frames", "9223372036854775808"}, kFrames + "9223372036854775808\""},
        RefusedCase{"FramesEmpty", {"--frames", ""}, kFrames + "\""},
        RefusedCase{"ServerHttp", {"--server", "http://127.0.0.1/"}, kServer + "http://127.0.0.1/\""},
        RefusedCase{"ServerNoScheme", {"--server", "example.com"}, kServer + "example.com\""},
        RefusedCase{"ServerNoHost", {"--server", "https://"}, kServer + "https://\""},
        RefusedCase{"ServerOnlyAPort", {"--server", "https://:443/"}, kServer + "https://:443/\""},
        RefusedCase{"ServerPortZero", {"--server", "https://h:0/"}, kServer + "https://h:0/\""},
        RefusedCase{"ServerPortPastRange", {"--server", "https://h:65536/"}, kServer + "https://h:65536/\""},
        RefusedCase{"ServerPortNotANumber", {"--server", "https://h:x/"}, kServer + "https://h:x/\""},
        RefusedCase{"ServerCredentials", {"--server", "https://u:p@h/"}, kServer + "https://u:p@h/\""},
        RefusedCase{"ServerSpace", {"--server", "https://h /"}, kServer + "https://h /\""},
        RefusedCase{"WritableEmpty", {"--writable", ""}, "--writable needs a folder, not an empty text"},
        RefusedCase{"ResourcesEmpty", {"--resources", ""}, "--resources needs a folder, not an empty text"},
        RefusedCase{"ValueMissing", {"--fixed-step", "--seconds"}, "--seconds needs a value"},
        RefusedCase{"UnknownOption", {"--fast"}, "unknown argument \"--fast\""}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

} // namespace
