/*
 * Pins down how form bodies of the shape key=value&key=value are escaped, appended to, searched
 * and stripped. Encoding and decoding are checked against one table in both directions, so an
 * escape added on one side must be known to the other. Finding and removing follow the same rule:
 * a field counts by its whole key, followed by "=", and text inside another field's value is no
 * field. The tests share no state.
 */
#include "Connection/FormEncoding.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

TEST(FormEncodingTest, ValuesKeepTheWireFormAndEscapeOnlyWhatCouldSplitAField)
{
    struct Case {
        // A std::string, since one value holds a zero byte: with its s suffix "nul\0x" has five
        // characters, where a plain literal would stop after three.
        std::string value;
        std::string wire;
    };
    const std::vector<Case> cases = {
        {"Ab+/c=", "Ab+/c="},            // Base64 goes as it is
        {"a b", "a b"},                  // a space is no separator
        {"x&ver=9", "x%26ver=9"},        // no new field
        {"50%", "50%25"},                // no escape of its own
        {"a#frag", "a%23frag"},          // no fragment
        {"l1\nl2\r\t", "l1%0Al2%0D%09"}, // no header or line injection
        {"nul\0x"s, "nul%00x"},
        {"del\x7f", "del%7F"},
        {"caf\xc3\xa9", "caf\xc3\xa9"}, // UTF-8 untouched
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wire);
        EXPECT_EQ(FormEncoding::encodeValue(c.value), c.wire);
        // The way back must be exact, which is why "%" itself is escaped: a raw "%26" sent bare
        // would come back as "&".
        EXPECT_EQ(FormEncoding::decodeValue(c.wire), c.value);
    }
    // Only the escapes the encoder writes are read back; others keep their text.
    EXPECT_EQ(FormEncoding::decodeValue("%2B%3d%20%4"), "%2B%3d%20%4");
    // Lowercase hex is read too, so "%0a" becomes a newline, while "%2a" stays three characters.
    EXPECT_EQ(FormEncoding::decodeValue("%26%2a%0a"), "&%2a\n");
}

TEST(FormEncodingTest, KeysThatCouldNameAnotherFieldAreRefused)
{
    for (std::string key : {"ver", "modified_cmnd", "a.b-c", "a b", "+/"}) {
        EXPECT_TRUE(FormEncoding::isValidKey(key)) << key;
    }
    // Keys are refused, not escaped, so even the already escaped "a%26" fails.
    for (std::string key : {"a&b", "a=b", "a?b", "a#b", "a%26", "a\nb", "del\x7f"}) {
        EXPECT_FALSE(FormEncoding::isValidKey(key)) << key;
    }

    testsupport::LogCapture log;
    std::string body = "ldata=x";
    // A refused key must leave the body as it was, with no half-written field or stray "&".
    EXPECT_FALSE(FormEncoding::appendField(body, "k&ver", "1", true));
    EXPECT_EQ(body, "ldata=x");
    EXPECT_TRUE(log.contains("form field: refused the key"));
    EXPECT_TRUE(FormEncoding::appendField(body, "k", "a&b", true));
    // The last argument decides about the leading "&": with false, "j=2" is put straight behind
    // "a%26b".
    EXPECT_TRUE(FormEncoding::appendField(body, "j", "2", false));
    EXPECT_EQ(body, "ldata=x&k=a%26bj=2");
}

TEST(FormEncodingTest, AFieldIsFoundOnlyByItsWholeKey)
{
    struct Case {
        const char* body;
        bool hasVer;
        bool hasVerMst;
    };
    const std::vector<Case> cases = {
        {"ver=1", true, false},
        {"ldata=x&ver=1.2.3", true, false},
        {"ldata=x&ver_mst=1", false, true},
        {"ldata=x&server=ver=1", false, false},      // inside another field's value
        {"ldata=ver=1&ver_mstx=2", false, false},    // inside the blob; a longer key
        {"ldata=x&xver=1&aver_mst=2", false, false}, // keys merely ending in it
        {"ldata=x&ver", false, false},               // no "="
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Both keys are looked up in each body because "ver" is the start of "ver_mst"; a prefix
        // match would show up here.
        EXPECT_EQ(FormEncoding::hasField(c.body, "ver"), c.hasVer);
        EXPECT_EQ(FormEncoding::hasField(c.body, "ver_mst"), c.hasVerMst);
    }
}

TEST(FormEncodingTest, AFieldIsRemovedOnlyByItsWholeKey)
{
    struct Case {
        const char* body;
        const char* without;
    };
    const std::vector<Case> cases = {
        {"ldata=x", ""},
        {"ldata=x&ver=1", "ver=1"},
        {"a=1&ldata=x&b=2&ldata=y", "a=1&b=2"},
        {"xldata=1&ldatax=2&v=ldata=3", "xldata=1&ldatax=2&v=ldata=3"},
        {"ldata&a=1", "ldata&a=1"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // The separator goes with the field, so no "&" is left at either end or doubled, and
        // repeated fields all go: "a=1&ldata=x&b=2&ldata=y" becomes "a=1&b=2".
        EXPECT_EQ(FormEncoding::withoutField(c.body, "ldata"), c.without);
        EXPECT_FALSE(FormEncoding::hasField(FormEncoding::withoutField(c.body, "ldata"), "ldata"));
    }
}

} // namespace
