#include "Connection/Url.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class UrlTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }
};

TEST_F(UrlTest, ParametersAreWrittenInAscendingKeyOrder)
{
    Url* url = Url::create();
    ASSERT_NE(url, nullptr);
    url->setUrl("mycardj/getDeck/");
    url->appendGetParamater("deck_no", 2);
    url->appendGetParamater("a", "x");
    EXPECT_EQ(url->makeUrl(), "mycardj/getDeck/?a=x&deck_no=2");

    // Byte-wise: upper case before lower case, "_" between them, shorter prefixes first.
    url->setUrl("p");
    for (const char* key : {"b", "a_b", "B", "ab", "a", "A1"}) {
        url->appendGetParamater(key, key);
    }
    url->appendGetParamater("id", 4000000000LL);
    url->appendGetParamater("a", "second");
    EXPECT_EQ(url->makeUrl(), "p?A1=A1&B=B&a=second&a_b=a_b&ab=ab&b=b&id=4000000000");

    url->setUrl("plain/path");
    EXPECT_EQ(url->makeUrl(), "plain/path");
}

TEST_F(UrlTest, SetUrlSortsTheQueryAndDropsPiecesWithoutExactlyOneEquals)
{
    struct Case {
        const char* text;
        const char* made;
    };
    const std::vector<Case> cases = {
        {"mycardj/getDeck/?y=2&x=1", "mycardj/getDeck/?x=1&y=2"},
        {"a/?flag&x=1", "a/?x=1"},
        {"a/?x=1=2&y=", "a/?y="},
        {"a/?", "a/"},
        {"https://h.example/a?b=1&a=2", "https://h.example/a?a=2&b=1"},
        // Wire form in, the same wire form out.
        {"a/?v=x%26y&w=Ab+/c", "a/?v=x%26y&w=Ab+/c"},
    };
    Url* url = Url::create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        url->appendGetParamater("stale", "1");
        url->setUrl(c.text);
        EXPECT_EQ(url->makeUrl(), c.made);
    }
}

TEST_F(UrlTest, AValueStaysOneParameterAndBadKeysAreRefused)
{
    testsupport::LogCapture log;
    Url* url = Url::create();
    url->setUrl("questj/x/");
    EXPECT_TRUE(url->appendGetParamater("q", "a&b=c#d%e"));
    EXPECT_FALSE(url->appendGetParamater("x&admin", "1"));
    EXPECT_FALSE(url->appendGetParamater("x=1", "1"));
    EXPECT_EQ(url->makeUrl(), "questj/x/?q=a%26b=c%23d%25e");
    EXPECT_TRUE(log.contains("query parameter: refused the key"));
}

TEST_F(UrlTest, OnlyTextEntriesOfADictionaryAreAdded)
{
    auto* dictionary = engine::Dictionary::create();
    dictionary->setObject(engine::String::create("1"), "s");
    dictionary->setObject(engine::Integer::create(2), "i");
    dictionary->setObject(engine::Dictionary::create(), "d");
    Url* url = Url::create();
    url->setUrl("p");
    url->appendGetParamaterFromDictionary(dictionary);
    url->appendGetParamaterFromDictionary(nullptr);
    EXPECT_EQ(url->makeUrl(), "p?s=1");
}

} // namespace
