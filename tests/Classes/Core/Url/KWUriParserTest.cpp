/*
 * Pins down how KWUriParser cuts a URI into its parts, turns some escapes back, reads the query
 * into a dictionary and decodes percent text. Splitting goes from left to right, each part being
 * cut from what the one before left over, so a missing separator changes the later parts too. Most
 * tests are tables of input and expected text, including odd and incomplete input, whose results
 * are fixed here as well.
 */
#include "Core/Url/KWUriParser.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<KWUriParser> parse(const std::string& uri)
{
    // initializeByNew hands over a new object that the caller must delete, which the unique_ptr
    // does.
    return std::unique_ptr<KWUriParser>(KWUriParser::initializeByNew(uri.c_str(), "", ""));
}

struct SplitCase {
    std::string uri;
    std::string scheme;
    std::string host;
    std::string controller;
    std::string action;
    std::string actionOther;
    std::string query;
};

TEST(KWUriParserTest, SplitsIntoSevenParts)
{
    const std::vector<SplitCase> cases = {
        {"native://battle/start/12/34?a=b", "native", "battle", "start", "12", "34", "a=b"},
        // No slash after the controller: the whole rest is the controller, then the query is cut off.
        {"native://page/unit?x=1", "native", "page", "unit?x=1", "unit", "", "x=1"},
        {"native://page/unit/", "native", "page", "unit", "", "", ""},
        {"native://a/b/c/d/e", "native", "a", "b", "c", "d/e", ""},
        // Without a slash after the host the rest stays whole, so it is read again as controller and action.
        {"native://none", "native", "none", "none", "none", "", ""},
        {"https://example.com:8443/api/x?k=v&l=w", "https", "example.com:8443", "api", "x", "", "k=v&l=w"},
        // Without a colon the scheme is the whole text and the rest starts at its third character.
        {"abcdef", "abcdef", "cdef", "cdef", "cdef", "", ""},
        {"ab", "ab", "", "", "", "", ""},
        // Ending within two characters of the colon leaves everything but the scheme empty.
        {"native:/", "native", "", "", "", "", ""},
        {"native://", "native", "", "", "", "", ""},
        {"", "", "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        auto parser = parse(c.uri);
        ASSERT_TRUE(parser);
        // These inputs hold no escapes that the parser turns back, so the stored text equals the
        // input.
        EXPECT_EQ(parser->uri(), c.uri);
        EXPECT_EQ(parser->scheme(), c.scheme) << c.uri;
        EXPECT_EQ(parser->host(), c.host) << c.uri;
        EXPECT_EQ(parser->controller(), c.controller) << c.uri;
        EXPECT_EQ(parser->action(), c.action) << c.uri;
        EXPECT_EQ(parser->actionOther(), c.actionOther) << c.uri;
        EXPECT_EQ(parser->query(), c.query) << c.uri;
        EXPECT_EQ(parser->port(), "80") << c.uri;
    }
}

TEST(KWUriParserTest, KeepsMethodAndBodyAndTakesNullAsEmpty)
{
    std::unique_ptr<KWUriParser> parser(KWUriParser::initializeByNew("http://h/c", "POST", "a=1"));
    EXPECT_EQ(parser->method(), "POST");
    EXPECT_EQ(parser->body(), "a=1");

    // Null for any of the three arguments is read as empty text, and the port keeps its default.
    std::unique_ptr<KWUriParser> empty(KWUriParser::initializeByNew(nullptr, nullptr, nullptr));
    EXPECT_EQ(empty->uri(), "");
    EXPECT_EQ(empty->method(), "");
    EXPECT_EQ(empty->body(), "");
    EXPECT_EQ(empty->port(), "80");
}

TEST(KWUriParserTest, TurnsUpperCaseBraceAndQuoteEscapesBackOnly)
{
    // Only %7B, %7D and %22 are turned back, and this happens to the stored URI before it is
    // split, so uri() and query() both show the result. The lower case %7b stays as it is.
    auto parser = parse("native://x/y?d=%7B%22a%22:1%7D&e=%7b%22");
    EXPECT_EQ(parser->uri(), "native://x/y?d={\"a\":1}&e=%7b\"");
    EXPECT_EQ(parser->query(), "d={\"a\":1}&e=%7b\"");
}

TEST(KWUriParserTest, QueryDictionaryKeepsOnlyKeyValuePairsUndecoded)
{
    // Of the six pieces between the & signs, "a=b", "g=" and "k=%20v+w" are kept, the second with
    // an empty value. The empty piece and "c" have no equals sign and "d=e=f" has two, so these
    // are left out.
    auto parser = parse("native://h/c?a=b&&c&d=e=f&g=&k=%20v+w");
    engine::Dictionary* query = parser->queryDictionary();
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->keys(), (std::vector<std::string>{"a", "g", "k"}));
    EXPECT_EQ(query->valueForKey("a")->getString(), "b");
    EXPECT_EQ(query->valueForKey("g")->getString(), "");
    EXPECT_EQ(query->valueForKey("k")->getString(), "%20v+w");

    // A URI without a query gives an empty dictionary, not null, so callers can use the result
    // directly.
    EXPECT_EQ(parse("native://h/c")->queryDictionary()->count(), 0u);
    // No frame loop runs here to empty the pool, so the test does it itself, after its last use of
    // the dictionaries.
    engine::AutoreleasePool::getInstance().clear();
}

TEST(KWUriParserTest, ReplaceContinuesAfterEachReplacement)
{
    KWUriParser parser;
    // The search goes on behind the inserted text. Each of the three letters is doubled once,
    // giving six, and the new letters are not replaced again.
    EXPECT_EQ(parser.replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(parser.replace("a.b.c", ".", ""), "abc");
    // An empty search text matches nothing and leaves the input unchanged.
    EXPECT_EQ(parser.replace("abc", "", "x"), "abc");
    EXPECT_EQ(parser.replace("xyxy", "xy", "y"), "yy");
}

struct DecodeCase {
    std::string text;
    std::string decoded;
};

TEST(KWUriParserTest, DecodesPercentEscapesWithLineBreaksAsBr)
{
    // A %0D directly followed by %0A is one line break, while either one alone is a break too:
    // "%0D%0D%0A" is a lone break and a pair, so two. An escape that is cut short or has a wrong
    // digit stays as text. In "%%41" the first sign is kept and reading goes on at the next
    // character, which gives "%A".
    const std::vector<DecodeCase> cases = {
        {"a%20b+c", "a b c"},
        {"100%", "100%"},
        {"%zz", "%zz"},
        {"%4", "%4"},
        {"%4g1", "%4g1"},
        {"x%0D%0Ay", "x<br>y"},
        {"x%0d%0ay", "x<br>y"},
        {"x%0Ay", "x<br>y"},
        {"x%0ay", "x<br>y"},
        {"x%0Dy", "x<br>y"},
        {"x%0D%0D%0Ay", "x<br><br>y"},
        {"x%0A%0Ay", "x<br><br>y"},
        {"x%0D%0", "x<br>%0"},
        {"%e3%81%82", "\xe3\x81\x82"},
        {"%41%4a%4A", "AJJ"},
        {"%%41", "%A"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KWUriParser::urlToDecode(c.text), c.decoded) << c.text;
    }
}

TEST(KWUriParserTest, HexToCharReadsEitherCase)
{
    EXPECT_EQ(KWUriParser::hexToChar('4', '1'), 'A');
    EXPECT_EQ(KWUriParser::hexToChar('7', 'e'), '~');
    EXPECT_EQ(KWUriParser::hexToChar('7', 'E'), '~');
    // Plain char may be signed, in which case 0xff would read as -1; the cast makes the comparison
    // the same on every platform.
    EXPECT_EQ(static_cast<unsigned char>(KWUriParser::hexToChar('f', 'F')), 0xffu);
}
} // namespace
