// The posted fields as the game wrote them: only the fields named as encoded are decoded, and one
// of those that came without its encoding matches nothing.
#include "HostPostedFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::PostedFields;

TEST(HostPostedFieldsTest, OnlyTheEncodedFieldsAreDecodedAndOneThatIsNoBase64HasNoValue)
{
    // "MTcw" is the Base64 of "170", "MA==" that of "0".
    const host::ReceivedFields received{
        {"key", "r0adw1n"}, {"damage", "MTcw"}, {"rest_hp", "0"}, {"comb", "MA=="}, {"my_alives", ""}};
    EXPECT_EQ(
        host::decodePostedFields(received, {"damage", "rest_hp", "my_alives"}),
        (PostedFields{
            {"key", "r0adw1n"}, {"damage", "170"}, {"rest_hp", std::nullopt}, {"comb", "MA=="}, {"my_alives", ""}}));
    // A page that takes plain values (the tutorial's) names no field as encoded: all stay as sent.
    EXPECT_EQ(
        host::decodePostedFields(received, {}),
        (PostedFields{{"key", "r0adw1n"}, {"damage", "MTcw"}, {"rest_hp", "0"}, {"comb", "MA=="}, {"my_alives", ""}}));
}

} // namespace
