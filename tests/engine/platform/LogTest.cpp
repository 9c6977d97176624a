/*
 * Drives the static Log through a sink that copies lines into the fixture, then checks level
 * filtering, printf-style formatting and the once-per-name warning for unsupported features. Level
 * and sink belong to the whole process, so the fixture saves both before a test and puts them back
 * after it.
 */
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Log;
using engine::LogLevel;

struct Line {
    LogLevel level;
    std::string tag;
    std::string message;
};

class LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _previousLevel = Log::level();
        // The sink is handed string views, so the lambda copies them into strings that outlive the
        // call. It also captures this, so it must be replaced before the fixture is destroyed.
        _previousSink = Log::setSink([this](LogLevel level, std::string_view tag, std::string_view message) {
            _lines.push_back({level, std::string(tag), std::string(message)});
        });
    }
    void TearDown() override
    {
        Log::setSink(_previousSink);
        Log::setLevel(_previousLevel);
    }

    std::vector<Line> _lines;
    engine::LogSink _previousSink;
    LogLevel _previousLevel = LogLevel::Info;
};

TEST_F(LogTest, LinesBelowTheLevelAreDropped)
{
    Log::setLevel(LogLevel::Warning);
    Log::debug("t", "d");
    Log::info("t", "i");
    Log::warning("t", "w");
    Log::error("t", "e");
    ASSERT_EQ(_lines.size(), 2u);
    EXPECT_EQ(_lines[0].level, LogLevel::Warning);
    EXPECT_EQ(_lines[1].message, "e");
}

TEST_F(LogTest, WritefFormatsAndTagsTheLine)
{
    Log::setLevel(LogLevel::Debug);
    Log::writef(LogLevel::Info, "FileUtils", "cannot open %s: %d", "a.txt", 2);
    ASSERT_EQ(_lines.size(), 1u);
    EXPECT_EQ(_lines[0].tag, "FileUtils");
    EXPECT_EQ(_lines[0].message, "cannot open a.txt: 2");
}

TEST_F(LogTest, UnsupportedWarnsOncePerName)
{
    // Names are remembered for the whole process, so a repeated run needs fresh ones.
    static int run = 0;
    const std::string first = "LogTest::first" + std::to_string(run);
    // The increment sits in the second name, so both names of one run share a number and the next
    // run gets a new one.
    const std::string second = "LogTest::second" + std::to_string(run++);
    Log::unsupported(first);
    Log::unsupported(first);
    Log::unsupported(second);
    ASSERT_EQ(_lines.size(), 2u);
    EXPECT_EQ(_lines[0].level, LogLevel::Warning);
    EXPECT_NE(_lines[0].message.find(first), std::string::npos);
    EXPECT_NE(_lines[1].message.find(second), std::string::npos);
}

} // namespace
