/*
 * Feeds JSON replies to the gacha page's data source and compares what its getters then return
 * with expected texts, numbers and lists. A test passes a reply through setup(), which parses it
 * and hands it to the one _source the fixture holds, and then reads the model back either getter
 * by getter or as the compact lines of outline(). Gachas, exec buttons and dialog buttons are
 * looked up by 1-based numbers, so most of the tables check how a reply turns into those numbers.
 * Some tests set up the same _source several times on purpose, because what a later reply replaces
 * and what it leaves standing is part of the behaviour.
 */
#include "QOX/Gacha/QOXGachaTopDataSource.h"

#include "Core/Json/KWJSON.h"
#include "Resource/ResourcesManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "support/EngineTestFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using DataSource = QOXGachaTopDataSource;

// A page reply with every key: two gachas, the first with two exec buttons, and the three dialogs.
constexpr const char* kFullReply = R"({
    "name_text": "Rin", "coin_text": "1,200", "friend_text": "350", "header_medal_text": "12",
    "header_add_medal_text": "+5", "exchange_medal_text": "40", "add_medal_text": "+5 medals",
    "friend_path": "phtml/img/qox/gacha/friend.png", "friend_mate_path": "phtml/img/qox/gacha/mate.png",
    "friend_badge_text": "3", "friend_mate_badge_text": "1", "back_url": "/quest/index",
    "exchange_url": "/exchange/index", "first_view_key": 2, "exchange_unit_id": 10011,
    "gacha": {
        "1": {"navi_text": "<p>Rare summon</p>", "banner_path": "b1.png", "bg_path": "bg1.png", "navi_path": "n1.png",
              "main_path": "m1.png", "name_path": "na1.png", "rate_path": "r1.png", "detail_path": "d1.png",
              "balloon_path": "ba1.png", "plate_path": "p1.png", "rate_url": "/gacha/rate/1",
              "detail_url": "native://page/gachadetail/?gacha_type=1&gacha_id=2",
              "button": {
                  "1": {"path": "once.png", "dialog": {"text": "Summon once?", "button": {
                      "1": {"path": "yes.png", "title": "Yes", "url": "native://gacha/gachaj%2Fdraw%2F1"},
                      "2": {"path": "no.png", "title": "No"}}}},
                  "2": {"path": "ten.png", "dialog": {"text": "Summon ten?"}}}},
        "2": {"banner_path": "b2.png", "bg_path": "bg2.png", "button": {"1": {"path": "friend_once.png"}}}
    },
    "dialog": {"text": "Welcome", "button": {"1": {"path": "ok.png", "title": "OK"}}},
    "friend_dialog": {"text": "Friend summon", "button": {"1": {"title": "Go", "url": "/friend"}}},
    "friend_mate_dialog": {"text": "Mate summon"}
})";

// Gives a test a fresh data source and a pack directory holding one unit picture. The directory is
// the search root, so the model's relative picture paths can be looked up in it.
class QOXGachaTopDataSourceTest : public testsupport::EngineTestFixture {
protected:
    // With "pack/" as root, the relative path "phtml/sp/image/card/char/10011.png" finds the file
    // that SetUp writes under that directory.
    std::vector<std::string> searchPaths() const override { return {_dir.file("pack/")}; }
    void resetMore() override
    {
        // The manager is a process-wide singleton and the pool is shared as well. Without this,
        // resources or autoreleased objects of one test would still be there in the next.
        ResourcesManager::Destroy();
        engine::AutoreleasePool::getInstance().clear();
    }
    void SetUp() override
    {
        // The base fixture goes first because the lines below already use the file utilities and
        // the test's directory.
        testsupport::EngineTestFixture::SetUp();
        ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(_dir.file("pack/phtml/sp/image/card/char")));
        // The content is just the text "png", not a picture. That is enough because the tests
        // compare paths and never draw the file; what counts is that 10011 exists and other ids do
        // not.
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
            "png", _dir.file("pack/phtml/sp/image/card/char/10011.png")));
        _source = DataSource::create();
        ASSERT_NE(_source, nullptr);
        // The test keeps a raw pointer, so it takes its own reference. That keeps the object alive
        // independently of the autorelease pool; TearDown gives the reference back.
        _source->retain();
    }
    void TearDown() override
    {
        // Balances the retain of SetUp, and comes before the base class takes the engine
        // environment down.
        _source->release();
        testsupport::EngineTestFixture::TearDown();
    }

    // The reply of the text; the test fails when it does not parse.
    static KWJSON* reply(const char* text)
    {
        KWJSON* json = KWJSON::createWithJSONString(text);
        // EXPECT rather than ASSERT, since a function that returns a value cannot use ASSERT.
        // After a failed parse the null goes on to setup(), which leaves the model as it was, so
        // the text printed here is the hint to look for.
        EXPECT_NE(json, nullptr) << text;
        return json;
    }
    void setup(const char* text) { _source->setup(reply(text)); }

    // Each gacha's banner, then for each exec button its path, its dialog's text and each dialog
    // button's title, in number order: one line a gacha.
    std::vector<std::string> outline() const
    {
        std::vector<std::string> lines;
        // The configs are ordered maps, so lines and entries come out in ascending number whatever
        // order they were inserted in. The expected lists rely on that.
        for (const auto& [number, gacha] : _source->getGachaConfigs()) {
            std::string line = std::to_string(number) + ":" + gacha.bannerPath;
            for (const auto& [buttonNumber, button] : gacha.buttons) {
                // The brackets are written even when the button has no dialog, so such a button
                // reads "1=e.png[]". Paths and URLs of dialog buttons are not part of the line and
                // need checks of their own.
                line += " " + std::to_string(buttonNumber) + "=" + button.path + "[" + button.dialog.text;
                for (const auto& [dialogNumber, dialogButton] : button.dialog.buttons) {
                    // The space comes before each button, not between them. A dialog with no text
                    // and one button titled Go therefore gives "[ 1=Go]", with the space right
                    // after the bracket.
                    line += " " + std::to_string(dialogNumber) + "=" + dialogButton.title;
                }
                line += "]";
            }
            lines.push_back(line);
        }
        return lines;
    }

    // Owned through the retain in SetUp. It is the same object for a whole test, so repeated
    // setup() calls build on each other.
    DataSource* _source = nullptr;
};

TEST_F(QOXGachaTopDataSourceTest, AFullReplyFillsEveryTextOfTheModel)
{
    setup(kFullReply);

    // Pairs of getter and expected text. The getters are wrapped in lambdas so that they run
    // inside the loop below, where a mismatch is reported with its index in this table.
    const std::vector<std::pair<std::function<std::string()>, std::string>> texts = {
        {[&] { return _source->getNameText(); }, "Rin"},
        {[&] { return _source->getCoinNumText(); }, "1,200"},
        {[&] { return _source->getFriendPointNumText(); }, "350"},
        {[&] { return _source->getHeaderMedalNumText(); }, "12"},
        {[&] { return _source->getHeaderAddMedalNumText(); }, "+5"},
        {[&] { return _source->getExchangeMedalNumText(); }, "40"},
        {[&] { return _source->getAddMedalNumText(); }, "+5 medals"},
        {[&] { return _source->getBackUrl(); }, "/quest/index"},
        {[&] { return _source->getFriendButtonPath(); }, "phtml/img/qox/gacha/friend.png"},
        {[&] { return _source->getFriendMateButtonPath(); }, "phtml/img/qox/gacha/mate.png"},
        {[&] { return _source->getFriendBagdeText(); }, "3"},
        {[&] { return _source->getFriendMateBagdeText(); }, "1"},
        {[&] { return _source->getExchangeUrl(); }, "/exchange/index"},
        {[&] { return _source->getExchangeUnitPath(); }, "phtml/sp/image/card/char/10011.png"},
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].first(), texts[i].second) << "text " << i;
    }
    // The reply asks for 2 and has two gachas, so the key is in range and is kept.
    EXPECT_EQ(_source->getFirstViewKey(), 2);

    // Taken as a copy, so the pairs below do not depend on how long the returned config lives.
    const DataSource::GachaConfig first = _source->getGachaConfig(1);
    const std::vector<std::pair<std::string, std::string>> pictures = {
        {first.naviText, "<p>Rare summon</p>"}, {first.bannerPath, "b1.png"}, {first.bgPath, "bg1.png"},
        {first.naviPath, "n1.png"}, {first.mainPath, "m1.png"}, {first.namePath, "na1.png"},
        {first.ratePath, "r1.png"}, {first.detailPath, "d1.png"}, {first.balloonPath, "ba1.png"},
        {first.platePath, "p1.png"}, {first.rateUrl, "/gacha/rate/1"},
        {first.detailUrl, "native://page/gachadetail/?gacha_type=1&gacha_id=2"},
    };
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i].first, pictures[i].second) << "gacha text " << i;
    }
    // Covers the nesting in one comparison. Gacha 2's button has no dialog, hence the empty
    // brackets at its end.
    EXPECT_EQ(outline(), (std::vector<std::string>{"1:b1.png 1=once.png[Summon once? 1=Yes 2=No] 2=ten.png[Summon ten?]",
                                                   "2:b2.png 1=friend_once.png[]"}));

    const DataSource::DialogButtonConfig yes = _source->getDialogButtonConfig(1, 1, 1);
    EXPECT_EQ(yes.path, "yes.png");
    // The "%2F" is still in its encoded form: the model hands the URL on as the reply gave it and
    // does not decode it.
    EXPECT_EQ(yes.url, "native://gacha/gachaj%2Fdraw%2F1");
    // The second dialog button of the reply has no "url" key; a missing text reads as an empty
    // string.
    EXPECT_EQ(_source->getDialogButtonConfig(1, 1, 2).url, "");
    EXPECT_EQ(_source->getDialogConfig(1, 2).text, "Summon ten?");
    EXPECT_EQ(_source->getButtonConfig(2, 1).path, "friend_once.png");

    EXPECT_EQ(_source->getDispDialogConfig().text, "Welcome");
    // ASSERT, because at(1) on the next line would throw if the map had no button 1.
    ASSERT_EQ(_source->getDispDialogConfig().buttons.size(), 1u);
    EXPECT_EQ(_source->getDispDialogConfig().buttons.at(1).title, "OK");
    EXPECT_EQ(_source->getFriendDialogConfig().text, "Friend summon");
    EXPECT_EQ(_source->getFriendDialogConfig().buttons.at(1).url, "/friend");
    EXPECT_EQ(_source->getFriendMateDialogConfig().text, "Mate summon");
    EXPECT_TRUE(_source->getFriendMateDialogConfig().buttons.empty());
}

// The members are numbered by where they stand, whatever their names, at every level; members that
// are no object (texts, numbers, lists, null) are passed over and take no number.
TEST_F(QOXGachaTopDataSourceTest, MembersAreNumberedInDocumentOrderAndNonObjectsTakeNoNumber)
{
    struct Case {
        const char* name;
        const char* gachas;
        std::vector<std::string> outline;
    };
    // The names in these replies deliberately disagree with the positions. In "mixed kinds" the
    // number 5 is skipped, "2" becomes gacha 1, the list, the null and the true are skipped, and
    // "6" becomes gacha 2.
    const std::vector<Case> cases = {
        {"named 10 then 2", R"({"10": {"banner_path": "ten.png"}, "2": {"banner_path": "two.png"}})",
         {"1:ten.png", "2:two.png"}},
        {"unnamed order", R"({"b": {"banner_path": "x.png"}, "a": {"banner_path": "y.png"}, "c": {"banner_path": "z.png"}})",
         {"1:x.png", "2:y.png", "3:z.png"}},
        {"a text first", R"({"1": "soon", "2": {"banner_path": "two.png"}})", {"1:two.png"}},
        {"mixed kinds", R"({"1": 5, "2": {"banner_path": "a.png"}, "3": [{"banner_path": "list.png"}], "4": null,
                           "5": true, "6": {"banner_path": "b.png"}})",
         {"1:a.png", "2:b.png"}},
        {"buttons 10 then 2", R"({"1": {"banner_path": "g.png", "button": {"10": {"path": "ten.png"}, "x": "skip",
                                 "2": {"path": "two.png"}}}})",
         {"1:g.png 1=ten.png[] 2=two.png[]"}},
        {"dialog buttons", R"({"1": {"banner_path": "g.png", "button": {"1": {"path": "e.png", "dialog": {"text": "T",
                              "button": {"9": {"title": "Nine"}, "0": 0, "3": {"title": "Three"}}}}}}})",
         {"1:g.png 1=e.png[T 1=Nine 2=Three]"}},
        {"a repeated name counts once", R"({"1": {"banner_path": "first.png"}, "1": {"banner_path": "again.png"},
                                            "2": {"banner_path": "two.png"}})",
         {"1:first.png", "2:two.png"}},
        {"no object at all", R"({"1": "a", "2": 2})", {}},
        {"gacha is a list", R"([{"banner_path": "list.png"}])", {}},
        {"gacha is a text", R"("none")", {}},
    };
    for (const Case& c : cases) {
        // The case's text is the whole value of "gacha", so a case can also put a list or a plain
        // text there. The same _source serves all the cases, so a gacha left over from the case
        // before would show up in the outline; the cases that expect no lines depend on this.
        setup((std::string(R"({"gacha": )") + c.gachas + "}").c_str());
        EXPECT_EQ(outline(), c.outline) << c.name;
    }
}

TEST_F(QOXGachaTopDataSourceTest, MissingTextsAndButtonsAreEmpty)
{
    struct Case {
        const char* name;
        const char* gacha;
        std::vector<std::string> outline;
    };
    // Each case is the body of a single gacha. An object with no keys still counts as a gacha,
    // which is why the first two expect the line "1:" and not an empty list.
    const std::vector<Case> cases = {
        {"gacha without anything", R"({})", {"1:"}},
        {"gacha buttons not an object", R"({"button": "none"})", {"1:"}},
        {"button without dialog", R"({"banner_path": "g.png", "button": {"1": {"path": "e.png"}}})", {"1:g.png 1=e.png[]"}},
        {"button without path", R"({"button": {"1": {"dialog": {"text": "T"}}}})", {"1: 1=[T]"}},
        {"dialog without button", R"({"button": {"1": {"path": "e.png", "dialog": {"text": "T"}}}})", {"1: 1=e.png[T]"}},
        {"dialog without text", R"({"button": {"1": {"path": "e.png", "dialog": {"button": {"1": {"title": "Go"}}}}}})",
         {"1: 1=e.png[ 1=Go]"}},
        {"dialog not an object", R"({"button": {"1": {"path": "e.png", "dialog": "Sure?"}}})", {"1: 1=e.png[]"}},
    };
    for (const Case& c : cases) {
        setup((std::string(R"({"gacha": {"1": )") + c.gacha + "}}").c_str());
        EXPECT_EQ(outline(), c.outline) << c.name;
        const DataSource::DialogButtonConfig button = _source->getDialogButtonConfig(1, 1, 1);
        // The title is left out of the sum on purpose: "dialog without text" does bring a button
        // 1, titled Go, but without path and URL. In the other cases there is no such button and
        // the lookup gives an empty config.
        EXPECT_EQ(button.path + button.url, "") << c.name;
    }
}

// Leaves of the gachas are read as texts: numbers give their digits and escaped characters the
// characters themselves.
TEST_F(QOXGachaTopDataSourceTest, GachaLeavesAreReadAsDecodedTexts)
{
    setup(R"({"gacha": {"1": {"rate_url": 15, "navi_text": "Rare \\u30ac", "button": {"1": {"path": "e.png",
             "dialog": {"text": "\\u00e9t\\u00e9", "button": {"1": {"title": 3, "url": "/a"}}}}}}}})");
    // The reply holds the number 15, not a text, and the getter still returns its digits.
    EXPECT_EQ(_source->getGachaConfig(1).rateUrl, "15");
    // The three bytes are the UTF-8 form of U+30AC, so the check is on the character itself and
    // not on its escaped spelling.
    EXPECT_EQ(_source->getGachaConfig(1).naviText, "Rare \xE3\x82\xAC");
    // "\xC3\xA9" is U+00E9 in UTF-8. The plain "t" may follow directly because it is no hex digit;
    // a letter from a to f there would be taken into the escape.
    EXPECT_EQ(_source->getDialogConfig(1, 1).text, "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(_source->getDialogButtonConfig(1, 1, 1).title, "3");
}

TEST_F(QOXGachaTopDataSourceTest, TheFirstViewKeyStaysWithinTheGachas)
{
    // Empty objects are enough here, since they count as gachas. The valid keys are then 1 to 3.
    const std::string threeGachas = R"("gacha": {"1": {}, "2": {}, "3": {}})";
    struct Case {
        std::string reply;
        int key;
    };
    // A key out of range falls back to 1 and is not moved to the nearest valid one: with three
    // gachas, 5 gives 1 and not 3. A key written as the text "2" works like the number. Without
    // gachas the result is 1 too, although no gacha has that number.
    const std::vector<Case> cases = {
        {"{" + threeGachas + R"(, "first_view_key": 0})", 1},
        {"{" + threeGachas + R"(, "first_view_key": 5})", 1},
        {"{" + threeGachas + R"(, "first_view_key": -2})", 1},
        {"{" + threeGachas + R"(, "first_view_key": 3})", 3},
        {"{" + threeGachas + R"(, "first_view_key": "2"})", 2},
        {"{" + threeGachas + "}", 1},
        {R"({"first_view_key": 2})", 1},
        {R"({"first_view_key": 1})", 1},
        {R"({"gacha": {}, "first_view_key": 0})", 1},
    };
    for (const Case& c : cases) {
        setup(c.reply.c_str());
        EXPECT_EQ(_source->getFirstViewKey(), c.key) << c.reply;
    }
}

TEST_F(QOXGachaTopDataSourceTest, AnEmptyReplyGivesEmptyTextsAndTheDefaults)
{
    // Before the first reply even the back URL is empty. The default of "/mypage/index" comes from
    // setup(), as the check after the empty reply shows, not from creating the object.
    EXPECT_EQ(_source->getBackUrl(), "");
    EXPECT_TRUE(_source->getGachaConfigs().empty());

    setup("{}");
    EXPECT_EQ(_source->getBackUrl(), "/mypage/index");
    EXPECT_EQ(_source->getFirstViewKey(), 1);
    // Without a unit id the path is that of a placeholder picture, not an empty string, unlike the
    // texts listed below.
    EXPECT_EQ(_source->getExchangeUnitPath(), "phtml/sp/image/com/undefined.png");
    const std::vector<std::string> texts = {
        _source->getNameText(),          _source->getCoinNumText(),         _source->getFriendPointNumText(),
        _source->getHeaderMedalNumText(), _source->getHeaderAddMedalNumText(), _source->getExchangeMedalNumText(),
        _source->getAddMedalNumText(),   _source->getFriendButtonPath(),    _source->getFriendMateButtonPath(),
        _source->getFriendBagdeText(),   _source->getFriendMateBagdeText(), _source->getExchangeUrl(),
        _source->getDispDialogConfig().text, _source->getFriendDialogConfig().text,
        _source->getFriendMateDialogConfig().text,
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i], "") << "text " << i;
    }
    EXPECT_TRUE(_source->getGachaConfigs().empty());
    // The list has one entry per gacha, so without gachas it is empty.
    EXPECT_TRUE(_source->createBannerPaths().empty());
}

TEST_F(QOXGachaTopDataSourceTest, TheExchangeUnitPictureIsTheUnitsStandingPictureWhenItIsThere)
{
    // Only 10011 has a file in the pack. 10012 is a well-formed id whose picture is absent, so it
    // falls back just like id 0 or a missing id, which shows that the file's existence decides.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {R"({"exchange_unit_id": 10011})", "phtml/sp/image/card/char/10011.png"},
        {R"({"exchange_unit_id": "10011"})", "phtml/sp/image/card/char/10011.png"},
        {R"({"exchange_unit_id": 10012})", "phtml/sp/image/com/undefined.png"},
        {R"({"exchange_unit_id": 0})", "phtml/sp/image/com/undefined.png"},
        {R"({})", "phtml/sp/image/com/undefined.png"},
    };
    for (const auto& [text, path] : cases) {
        setup(text);
        // The expected path is relative to the search root: it carries no "pack/" in front, even
        // though the file lies there.
        EXPECT_EQ(_source->getExchangeUnitPath(), path) << text;
    }
}

// A reply is read anew each time: the gachas are replaced, and a dialog the reply leaves out keeps
// the one read before (the page keeps showing the last opening dialog it was given).
TEST_F(QOXGachaTopDataSourceTest, ASecondReplyReplacesTheGachasAndKeepsTheDialogsItLeavesOut)
{
    setup(kFullReply);
    // Leaves out "dialog" and "friend_mate_dialog" but brings a "friend_dialog" without buttons,
    // so one reply shows both a kept and a replaced dialog.
    setup(R"({"gacha": {"1": {"banner_path": "new.png"}}, "friend_dialog": {"text": "Friends again"}})");

    EXPECT_EQ(outline(), (std::vector<std::string>{"1:new.png"}));
    EXPECT_EQ(_source->getDispDialogConfig().text, "Welcome");
    EXPECT_EQ(_source->getDispDialogConfig().buttons.at(1).title, "OK");
    EXPECT_EQ(_source->getFriendDialogConfig().text, "Friends again");
    // A dialog the reply does bring replaces the old one as a whole. The earlier Go button is gone
    // and not merged into the new text.
    EXPECT_TRUE(_source->getFriendDialogConfig().buttons.empty());
    EXPECT_EQ(_source->getFriendMateDialogConfig().text, "Mate summon");
    // Texts are not kept the way dialogs are: the back URL returns from "/quest/index" to its
    // default, and the name below becomes empty.
    EXPECT_EQ(_source->getBackUrl(), "/mypage/index");
    EXPECT_EQ(_source->getNameText(), "");

    // A dialog that is no object is no dialog: the earlier one stays.
    setup(R"({"dialog": "Hello"})");
    EXPECT_EQ(_source->getDispDialogConfig().text, "Welcome");
    // This last reply has no "gacha" key at all, and that clears the gachas just as an empty
    // object would.
    EXPECT_TRUE(_source->getGachaConfigs().empty());

    DataSource::DialogConfig shown;
    shown.text = "Shown now";
    // The setters write to the same configs a reply fills, so the getters show the new dialog at
    // once, without another setup().
    _source->setDispDialogConfig(shown);
    EXPECT_EQ(_source->getDispDialogConfig().text, "Shown now");
    _source->setFriendMateDialogConfig(shown);
    EXPECT_EQ(_source->getFriendMateDialogConfig().text, "Shown now");
}

TEST_F(QOXGachaTopDataSourceTest, ANullReplyChangesNothing)
{
    setup(kFullReply);
    // Null is different from "{}": an empty reply would reset the name to "" and the key to 1,
    // while null leaves everything from the full reply in place.
    _source->setup(nullptr);
    EXPECT_EQ(_source->getNameText(), "Rin");
    EXPECT_EQ(_source->getFirstViewKey(), 2);
    EXPECT_EQ(_source->getGachaConfigs().size(), 2u);
    EXPECT_EQ(_source->getDispDialogConfig().text, "Welcome");

    // A second object that never had a reply. It is not retained, as it is needed just for the
    // next three lines.
    auto* fresh = DataSource::create();
    fresh->setup(nullptr);
    EXPECT_TRUE(fresh->getGachaConfigs().empty());
    // Still empty, so null does not even fill in the default back URL.
    EXPECT_EQ(fresh->getBackUrl(), "");
}

TEST_F(QOXGachaTopDataSourceTest, BannerAndButtonPathListsFollowTheNumbers)
{
    setup(R"({"gacha": {"7": {"banner_path": "b7.png", "button": {"4": {"path": "x.png"}, "1": {"path": "y.png"}}},
                        "3": {"banner_path": "b3.png"}, "5": {"button": {"1": {"path": "z.png"}}}}})");
    // Gachas "7", "3" and "5" become 1, 2 and 3. The third has no banner path but keeps its place
    // with an empty string, so entry i of the list belongs to gacha i + 1.
    EXPECT_EQ(_source->createBannerPaths(), (std::vector<std::string>{"b7.png", "b3.png", ""}));
    // The map is keyed by button number, not by name: "4" stands first and is 1, "1" stands second
    // and is 2.
    EXPECT_EQ(_source->createButtonPaths(1), (std::map<int, std::string>{{1, "x.png"}, {2, "y.png"}}));
    EXPECT_TRUE(_source->createButtonPaths(2).empty());
    EXPECT_EQ(_source->createButtonPaths(3), (std::map<int, std::string>{{1, "z.png"}}));
    // Past the last gacha, and 0 below it is before the first. Both give an empty map, the same
    // answer as for gacha 2, which exists but has no buttons.
    EXPECT_TRUE(_source->createButtonPaths(4).empty());
    EXPECT_TRUE(_source->createButtonPaths(0).empty());
}

// The page may ask for numbers a reply did not bring (a reply without gachas, a button the layout
// has and the reply lacks): it gets empty configs and the model stays as it was.
TEST_F(QOXGachaTopDataSourceTest, LookUpsOfMissingNumbersGiveEmptyConfigsAndAddNothing)
{
    setup(kFullReply);
    struct Case {
        int gacha, button, dialogButton;
    };
    // The lookup fails at a different level from case to case: gachas 0, 3 and -1 do not exist,
    // gacha 1 has no buttons 0 and 3, button 1/1 has just two dialog buttons, 1/2 has a dialog
    // without buttons, and 2/1 has no dialog.
    const std::vector<Case> cases = {{0, 1, 1}, {3, 1, 1}, {-1, 1, 1}, {1, 0, 1}, {1, 3, 1}, {1, 1, 3}, {1, 2, 1}, {2, 1, 1}};
    for (const Case& c : cases) {
        const std::string at = std::to_string(c.gacha) + "/" + std::to_string(c.button) + "/" + std::to_string(c.dialogButton);
        const DataSource::DialogButtonConfig button = _source->getDialogButtonConfig(c.gacha, c.button, c.dialogButton);
        EXPECT_EQ(button.path + button.title + button.url, "") << at;
        // Gachas 1 and 2 are in the reply, so their own configs are filled and must not be
        // expected to be empty.
        if (c.gacha != 1 && c.gacha != 2) {
            EXPECT_EQ(_source->getGachaConfig(c.gacha).bannerPath, "") << at;
            EXPECT_TRUE(_source->getGachaConfig(c.gacha).buttons.empty()) << at;
        }
        // Limits the empty-button checks to exec buttons that are truly absent. For {1, 1, 3} the
        // exec button exists and has a path; just its third dialog button is missing.
        if (_source->getGachaConfig(c.gacha).buttons.count(c.button) == 0) {
            EXPECT_EQ(_source->getButtonConfig(c.gacha, c.button).path, "") << at;
            EXPECT_EQ(_source->getDialogConfig(c.gacha, c.button).text, "") << at;
            EXPECT_TRUE(_source->getDialogConfig(c.gacha, c.button).buttons.empty()) << at;
        }
    }
    // Catches lookups that insert, as operator[] of std::map does: asking for gacha 3 that way
    // would add a line "3:" here.
    EXPECT_EQ(outline(), (std::vector<std::string>{"1:b1.png 1=once.png[Summon once? 1=Yes 2=No] 2=ten.png[Summon ten?]",
                                                   "2:b2.png 1=friend_once.png[]"}));

    setup("{}");
    // Number 1 is also the first view key of a reply without gachas, so this is a lookup such a
    // reply leads to naturally.
    EXPECT_EQ(_source->getGachaConfig(1).bannerPath, "");
    EXPECT_TRUE(_source->getGachaConfigs().empty());
}

} // namespace
