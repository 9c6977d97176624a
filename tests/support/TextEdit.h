#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// The text with its first `from` replaced by `to`; the test fails when `from` is not in it, so a
// fixture edited away from under a test shows as that, not as a puzzling result.
//
// Header only: it reports through the test framework, which only the test programs link.
inline std::string replaced(const std::string& text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "the fixture no longer holds " << from;
    if (at == std::string::npos) {
        return text;
    }
    return text.substr(0, at) + to + text.substr(at + from.size());
}

} // namespace testsupport
