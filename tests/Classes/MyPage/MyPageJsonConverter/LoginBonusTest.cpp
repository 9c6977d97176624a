/*
 * Feeds short JSON texts to the login bonus reader and compares what comes back as plain strings.
 * One test flattens the sheets of a single bonus through `sheetsOf`, so that nested lists can be
 * checked in one comparison. The other reads a whole list of bonuses and checks the keys, their
 * order and their texts. The autorelease pool is emptied after each test, so what the reads leave
 * in it does not pile up.
 */
#include "MyPage/MyPageJsonConverter/LoginBonus.h"

#include "Core/Json/KWJSON.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LoginBonusTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }

    // The sheets of the bonus read from the text: one entry per sheet, each its items joined by
    // "|", or "<marker>" for an entry that is a text.
    static std::vector<std::string> sheetsOf(const std::string& bonus)
    {
        engine::RefPtr<MyPageJsonConverter::LoginBonus> reader(MyPageJsonConverter::LoginBonus::create());
        // `read` is a plain pointer that the pool keeps alive, so the texts are copied into `out`
        // and no engine object leaves this function.
        engine::Dictionary* read = reader->bonus(KWJSON::createWithJSONString(bonus.c_str(), bonus.size()));
        std::vector<std::string> out;
        // The cast gives null for a missing key and for a value of another type alike. No case
        // expects "(no sheets)", so a reader that left the key out would fail.
        auto* sheets = dynamic_cast<engine::Array*>(read->objectForKey("sheets"));
        if (sheets == nullptr) {
            out.push_back("(no sheets)");
            return out;
        }
        for (engine::Ref* sheet : *sheets) {
            if (auto* text = dynamic_cast<engine::String*>(sheet)) {
                out.push_back("<" + text->getString() + ">");
                continue;
            }
            std::string joined;
            for (engine::Ref* item : *static_cast<engine::Array*>(sheet)) {
                joined += (joined.empty() ? "" : "|") + static_cast<engine::String*>(item)->getString();
            }
            // An empty sheet still adds an entry, so `[[]]` gives one empty text while `[]` gives
            // no entry at all.
            out.push_back(joined);
        }
        return out;
    }
};

struct SheetCase {
    const char* bonus;
    std::vector<std::string> sheets;
};

TEST_F(LoginBonusTest, SheetsKeepTheirPlacesWithUnusableEntriesAsTheMarker)
{
    const std::vector<SheetCase> cases = {
        {R"({"sheets": [["a.png", "b.png"], ["c.png"]]})", {"a.png|b.png", "c.png"}},
        {R"({"sheets": [["a.png", "", "NULL", "null", 7, null, {"x": 1}]]})", {"a.png|none|none|none|none|none|none"}},
        {R"({"sheets": ["a.png", ["b.png"], 3]})", {"<none>", "b.png", "<none>"}},
        {R"({"sheets": [[]]})", {""}},
        {R"({"sheets": []})", {}},
        {R"({"sheets": "a.png"})", {}},
        {R"({})", {}},
    };
    for (const SheetCase& test : cases) {
        EXPECT_EQ(sheetsOf(test.bonus), test.sheets) << test.bonus;
    }
}

TEST_F(LoginBonusTest, EveryElementGivesABonusWithTheListedKeys)
{
    engine::RefPtr<MyPageJsonConverter::LoginBonus> reader(MyPageJsonConverter::LoginBonus::create());
    // The raw string hands the escape to the parser unchanged, which turns it into "A".
    const std::string text = R"([{"day": 3, "title": "t.png", "text": "\u0041"}, "odd", {}])";
    engine::Array* bonuses = reader->bonuses(KWJSON::createWithJSONString(text.c_str(), text.size()));
    ASSERT_EQ(bonuses->count(), 3u);
    const std::vector<std::vector<std::string>> expected = {
        {"3", "t.png", "A"}, {"none", "none", "none"}, {"none", "none", "none"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        auto* bonus = dynamic_cast<engine::Dictionary*>(bonuses->getObjectAtIndex(i));
        ASSERT_NE(bonus, nullptr);
        EXPECT_EQ(bonus->keys(), (std::vector<std::string>{"day", "title", "text", "sheets"}));
        EXPECT_EQ(
            (std::vector<std::string>{bonus->valueForKey("day")->getString(), bonus->valueForKey("title")->getString(),
                                      bonus->valueForKey("text")->getString()}),
            expected[i])
            << i;
    }
    EXPECT_EQ(reader->bonuses(nullptr)->count(), 0u);
}

} // namespace
