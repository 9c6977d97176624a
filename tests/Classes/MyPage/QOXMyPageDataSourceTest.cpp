/*
 * Gives reply texts to the home page's data source and checks what it keeps and what it writes
 * elsewhere. A test parses a reply with `setupWith` or `setupWithFile`, then reads the model
 * through its getters, with `textAt` walking down the nested lists. Several tests set the same
 * model up twice, because what a second reply leaves alone matters as much as what it replaces.
 * The review flag and the master tables are also read back after their singletons are destroyed,
 * which shows that they reached the disk.
 */
#include "MyPage/QOXMyPageDataSource.h"

#include "Core/Audio/AudioManager.h"
#include "Core/Json/KWJSON.h"
#include "QOX/Common/QOXStaticDataCollection.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/platform/UserDefault.h"
#include "support/EngineTestFixture.h"
#include "support/ResourcePack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The model against a temporary app folder: master tables, the key-value store and the sound
// mapping (which knows music number 2) all live there and start empty.
class QOXMyPageDataSourceTest : public testsupport::EngineTestFixture {
protected:
    static constexpr const char* kMusic2 = "sounds/bgm/bgm_002.mp3";

    // With the temporary folder as the search path, the sound mapping that `SetUp` writes there
    // can be found by its relative name.
    std::vector<std::string> searchPaths() const override { return {_dir.path()}; }

    // These singletons outlive a test. Without the reset, the tables, the stored flag or the sound
    // mapping of one test would still be in memory for the next.
    void resetMore() override
    {
        QOXStaticDataCollection::destroy();
        engine::UserDefault::destroyInstance();
        AudioManager::resetForTests();
    }

    void SetUp() override
    {
        EngineTestFixture::SetUp();
        ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(_dir.file("sounds")));
        auto* mapping = engine::Dictionary::create();
        mapping->setObject(engine::String::create(kMusic2), "2");
        ASSERT_TRUE(engine::PropertyList::writeToFile(mapping, _dir.file("sounds/mapping.plist")));
        // The mapping has to be on disk before the audio manager is reset and the model is
        // created, since the first test expects the model's music path to be the one under key
        // "2".
        AudioManager::resetForTests();
        _model = QOXMyPageDataSource::create();
        ASSERT_TRUE(_model);
    }

    void TearDown() override
    {
        // The test's own reference goes first, then the pool's, and the base fixture takes its
        // part down last, when the model is no longer held here.
        _model.reset();
        engine::AutoreleasePool::getInstance().clear();
        EngineTestFixture::TearDown();
    }

    void setupWith(const std::string& text) { _model->setup(KWJSON::createWithJSONString(text.c_str(), text.size())); }
    void setupWithFile(const char* name) { setupWith(testsupport::testDataText(std::string("mypage/") + name)); }

    // The text under the keys, one level per key; "(absent)" when any level is missing.
    static std::string textAt(engine::Ref* root, const std::vector<std::string>& keys)
    {
        engine::Ref* at = root;
        // Each key goes one level down. For the logins, {"0", "sheets", "0", "3"} takes the first
        // bonus, its "sheets", the first sheet and the fourth item in it.
        for (const std::string& key : keys) {
            if (auto* dictionary = dynamic_cast<engine::Dictionary*>(at)) {
                at = dictionary->objectForKey(key);
            } else if (auto* array = dynamic_cast<engine::Array*>(at)) {
                // For an array the key must be a number in digits, as `std::stoul` throws on other
                // text. An index past the end becomes null and so ends as "(absent)".
                const std::size_t index = std::stoul(key);
                at = index < array->count() ? array->getObjectAtIndex(index) : nullptr;
            } else {
                // Once the walk has lost its way, `at` stays null through the remaining keys
                // because both casts fail on null, so no early exit is needed.
                at = nullptr;
            }
        }
        auto* text = dynamic_cast<engine::String*>(at);
        // "(absent)" is kept apart from the reader's marker "none": the first means that no text
        // was found there, the second that the key exists with nothing usable in the reply. A
        // dictionary or an array at the end of the path counts as absent too.
        return text != nullptr ? text->getString() : "(absent)";
    }

    // The fallback is what comes back when nothing is stored. Callers pass the opposite of the
    // value they expect, so a flag that was never written fails the check.
    static bool storedReviewFlag(bool fallback)
    {
        return engine::UserDefault::getInstance()->getBoolForKey(QOXMyPageDataSource::kStoredShowReviewRequest,
                                                                 fallback);
    }

    engine::RefPtr<QOXMyPageDataSource> _model;
};

// Before a reply the lists are null, not empty. The difference counts, because an empty bonus list
// is a valid reply of its own.
TEST_F(QOXMyPageDataSourceTest, StartsEmptyWithTheMusicOfMappingTwo)
{
    EXPECT_EQ(_model->getButtons(), nullptr);
    EXPECT_EQ(_model->getIcons(), nullptr);
    EXPECT_EQ(_model->getLogins(), nullptr);
    EXPECT_EQ(_model->getBanners(), nullptr);
    EXPECT_FALSE(_model->getUIActionFlg());
    EXPECT_FALSE(_model->isMe());
    EXPECT_TRUE(_model->getMarqueeText().empty());
    EXPECT_EQ(_model->getBgmPath(), kMusic2);
}

// One expectation: the path that `textAt` follows and the text that must stand at its end.
struct Field {
    std::vector<std::string> keys;
    std::string expected;
};

TEST_F(QOXMyPageDataSourceTest, AFullReplyFillsEveryFieldAsTexts)
{
    setupWithFile("getData-full.json");
    ASSERT_NE(_model->getButtons(), nullptr);
    ASSERT_NE(_model->getIcons(), nullptr);
    ASSERT_NE(_model->getLogins(), nullptr);
    ASSERT_NE(_model->getBanners(), nullptr);
    EXPECT_EQ(_model->getButtons()->keys(), (std::vector<std::string>{"11", "12"}));
    // Every listed key is there, in the reader's order, whether the reply had it or not.
    for (const char* tag : {"11", "12"}) {
        auto* button = dynamic_cast<engine::Dictionary*>(_model->getButtons()->objectForKey(tag));
        ASSERT_NE(button, nullptr) << tag;
        EXPECT_EQ(button->keys(), (std::vector<std::string>{"url", "path", "badge", "pos_x", "pos_y", "pos_type",
                                                            "scale", "text", "visible"}))
            << tag;
    }

    // Button 12 has the same keys as button 11, with "none" where the reply gave nothing usable.
    // The bytes in the "text" row are the UTF-8 form of one character, the star U+2605.
    const std::vector<Field> buttons = {
        {{"11", "url"}, "native://page/gachatop/"},
        {{"11", "path"}, "/sp/image/com/btn-gacha.png?v=2"},
        {{"11", "badge"}, "3"},
        {{"11", "pos_x"}, "40"},
        {{"11", "pos_type"}, "2"},
        {{"11", "text"}, "Summon \xe2\x98\x85"},
        {{"11", "visible"}, "1"},
        {{"12", "visible"}, "0"},
        {{"12", "badge"}, "none"},
        {{"12", "pos_x"}, "none"},
        {{"12", "text"}, "none"},
    };
    for (const Field& field : buttons) {
        EXPECT_EQ(textAt(_model->getButtons(), field.keys), field.expected) << field.keys[0] << "/" << field.keys[1];
    }

    // Flags are not brought to one spelling: this icon's "visible" is the text "true", while
    // button 11 has "1". Code that reads the field has to accept both.
    const std::vector<Field> icons = {{{"31", "path"}, "sp/image/com/icon_e.png"}, {{"31", "visible"}, "true"}};
    for (const Field& field : icons) {
        EXPECT_EQ(textAt(_model->getIcons(), field.keys), field.expected) << field.keys[1];
    }

    // Numbers are kept as texts that read back as the number.
    EXPECT_FLOAT_EQ(std::stof(textAt(_model->getButtons(), {"11", "scale"})), 1.5f);
    EXPECT_FLOAT_EQ(std::stof(textAt(_model->getIcons(), {"31", "scale"})), 0.5f);

    // Sheet items that are not a usable picture name are the marker, in their place.
    const std::vector<Field> logins = {
        {{"0", "day"}, "2"},
        {{"0", "title"}, "img/qox/login/title_daily.png"},
        {{"0", "text"}, "Day 2"},
        {{"0", "sheets", "0", "0"}, "img/qox/login/item_coin.png"},
        {{"0", "sheets", "0", "1"}, "none"},
        {{"0", "sheets", "0", "2"}, "none"},
        {{"0", "sheets", "0", "3"}, "none"},
        {{"0", "sheets", "0", "4"}, "img/qox/login/item_stone.png"},
        {{"1", "day"}, "1"},
        {{"1", "text"}, "Campaign"},
    };
    for (const Field& field : logins) {
        EXPECT_EQ(textAt(_model->getLogins(), field.keys), field.expected) << field.keys[0] << "/" << field.keys[1];
    }
    ASSERT_EQ(_model->getLogins()->count(), 2u);
    // The second bonus still has a "sheets" array with nothing in it, so the key can be relied on
    // even when there is no sheet to show.
    auto* second = dynamic_cast<engine::Dictionary*>(_model->getLogins()->getObjectAtIndex(1));
    ASSERT_NE(second, nullptr);
    auto* noSheets = dynamic_cast<engine::Array*>(second->objectForKey("sheets"));
    ASSERT_NE(noSheets, nullptr);
    EXPECT_EQ(noSheets->count(), 0u);

    // The banners are one dictionary: the board's own settings lie at the top and the pictures in
    // the array under "list", hence the paths of one and of three keys.
    const std::vector<Field> banners = {
        {{"pos_x"}, "320"},
        {{"pos_type"}, "1"},
        {{"interval"}, "4"},
        {{"scale"}, "none"},
        {{"navi_width"}, "none"},
        {{"list", "0", "path"}, "img/banner/a.png"},
        {{"list", "0", "text"}, "A"},
        {{"list", "1", "url"}, "none"},
        {{"list", "1", "text"}, "none"},
    };
    for (const Field& field : banners) {
        EXPECT_EQ(textAt(_model->getBanners(), field.keys), field.expected) << field.keys[0];
    }

    EXPECT_TRUE(_model->getUIActionFlg());
    EXPECT_TRUE(_model->isMe());
    EXPECT_EQ(_model->getMarqueeText(), (std::vector<std::string>{"First news", "Third news"}));
    EXPECT_TRUE(storedReviewFlag(false));
}

TEST_F(QOXMyPageDataSourceTest, AReplyWithoutTheListsKeepsThemButClearsTheNewsAndTheFlags)
{
    setupWithFile("getData-full.json");
    // Holding the first lists keeps their memory in use, so a new list could not turn up at an old
    // address. Equal pointers below therefore mean that the very same objects were kept, not
    // copies with the same content.
    engine::RefPtr<engine::Dictionary> buttons(_model->getButtons());
    engine::RefPtr<engine::Dictionary> icons(_model->getIcons());
    engine::RefPtr<engine::Array> logins(_model->getLogins());
    engine::RefPtr<engine::Dictionary> banners(_model->getBanners());

    setupWithFile("getData-bare.json");

    EXPECT_EQ(_model->getButtons(), buttons.get());
    EXPECT_EQ(_model->getIcons(), icons.get());
    EXPECT_EQ(_model->getLogins(), logins.get());
    EXPECT_EQ(_model->getBanners(), banners.get());
    EXPECT_TRUE(_model->getMarqueeText().empty());
    EXPECT_FALSE(_model->getUIActionFlg());
    EXPECT_FALSE(_model->isMe());
    // The reply without the flag writes false over the true that the full reply stored. With true
    // as the fallback, a deleted entry would not pass for it.
    EXPECT_FALSE(storedReviewFlag(true));
}

TEST_F(QOXMyPageDataSourceTest, OnlyAnObjectOrAnArrayReplacesAList)
{
    setupWithFile("getData-full.json");
    engine::RefPtr<engine::Dictionary> buttons(_model->getButtons());
    // A text, a number and null leave the earlier buttons, icons and banners in place. The empty
    // array is of a list type and replaces the two bonuses.
    setupWith(R"({"BUTTONS": "x", "ICONS": 3, "LOGINS": [], "BANNERS": null})");
    EXPECT_EQ(_model->getButtons(), buttons.get());
    EXPECT_EQ(textAt(_model->getIcons(), {"31", "path"}), "sp/image/com/icon_e.png");
    EXPECT_EQ(textAt(_model->getBanners(), {"pos_x"}), "320");
    // An empty bonus list is a list all the same: the home page still opens the bonus for it.
    ASSERT_NE(_model->getLogins(), nullptr);
    EXPECT_EQ(_model->getLogins()->count(), 0u);

    // Here both values are objects, so they replace the old ones completely. Button "6" is a plain
    // text and still becomes a dictionary, filled with markers, and the empty banner object gives
    // "none" for its settings and an empty "list" instead of null.
    setupWith(R"({"BUTTONS": {"5": {"url": "edit_mode"}, "6": "plain"}, "BANNERS": {}})");
    EXPECT_EQ(_model->getButtons()->keys(), (std::vector<std::string>{"5", "6"}));
    EXPECT_EQ(textAt(_model->getButtons(), {"5", "url"}), "edit_mode");
    EXPECT_EQ(textAt(_model->getButtons(), {"5", "visible"}), "none");
    EXPECT_EQ(textAt(_model->getButtons(), {"6", "url"}), "none");
    EXPECT_EQ(textAt(_model->getBanners(), {"pos_x"}), "none");
    auto* list = dynamic_cast<engine::Array*>(_model->getBanners()->objectForKey("list"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 0u);
}

// `marquee` is a bare JSON value, not a whole reply; the test wraps it as the member "MARQUEE".
struct MarqueeCase {
    const char* marquee;
    std::vector<std::string> texts;
};

TEST_F(QOXMyPageDataSourceTest, NewsTextsComeFromAnObjectInDocumentOrderWithoutEmptyOnes)
{
    // In the second row "b" comes before "a", so sorting by key would give the wrong order. In the
    // third, 42 becomes the text "42", the escape becomes three UTF-8 bytes and null is dropped.
    // An array or a plain text gives no news at all, even with words in it.
    const std::vector<MarqueeCase> cases = {
        {R"({"z": "one", "a": "", "m": "three"})", {"one", "three"}},
        {R"({"b": "2nd", "a": "1st"})", {"2nd", "1st"}},
        {R"({"n": 42, "u": "\u3042", "x": null})", {"42", "\xe3\x81\x82"}},
        {R"(["one", "two"])", {}},
        {R"("one")", {}},
        {R"({})", {}},
    };
    for (const MarqueeCase& test : cases) {
        // The old line makes the empty results mean something: a setup that merely skipped an
        // unusable value would leave "left over" behind.
        _model->setMarqueeText({"left over"});
        setupWith(std::string(R"({"MARQUEE": )") + test.marquee + "}");
        EXPECT_EQ(_model->getMarqueeText(), test.texts) << test.marquee;
    }
}

TEST_F(QOXMyPageDataSourceTest, TheReviewFlagIsStoredAtOnceAndSurvivesARestart)
{
    // The number 1, the boolean true and the text "1" all store true. A reply without the member
    // stores false and does not keep the earlier value.
    const std::vector<std::pair<const char*, bool>> cases = {
        {R"({"SHOW_REQUEST_REVIEW": 1})", true},
        {R"({"SHOW_REQUEST_REVIEW": 0})", false},
        {R"({"SHOW_REQUEST_REVIEW": true})", true},
        {R"({"SHOW_REQUEST_REVIEW": "1"})", true},
        {R"({})", false},
    };
    for (const auto& [reply, stored] : cases) {
        setupWith(reply);
        // A fresh store reads the file: the flag was flushed, not only kept in memory.
        engine::UserDefault::destroyInstance();
        // The new store is asked with the opposite value as the fallback, so an entry missing from
        // the file cannot look like a stored one.
        EXPECT_EQ(storedReviewFlag(!stored), stored) << reply;
    }
}

TEST_F(QOXMyPageDataSourceTest, TheMasterRecordsOfTheReplyAreAppliedAndSaved)
{
    setupWithFile("getData-full.json");
    QOXStaticDataCollection* masters = QOXStaticDataCollection::sharedInstance();
    ASSERT_NE(masters->getUnitMaster()->getRecordByMasterId("9001"), nullptr);
    ASSERT_NE(masters->getEvoMaster()->getRecordByMasterId("71"), nullptr);
    // The table starts empty in the temporary folder, so this stamp came in through the reply.
    EXPECT_EQ(masters->getUnitMaster()->getLastModified(), "2026-12-30 10:00:00");
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(masters->getUnitMaster()->getDefaultPath()));
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(masters->getEvoMaster()->getDefaultPath()));

    // Tables loaded afresh from their files hold the records: they were saved.
    QOXStaticDataCollection::destroy();
    // `masters` points to the destroyed collection from here on, so the collection has to be asked
    // for again.
    EXPECT_NE(QOXStaticDataCollection::sharedInstance()->getUnitMaster()->getRecordByMasterId("9001"), nullptr);
    EXPECT_NE(QOXStaticDataCollection::sharedInstance()->getEvoMaster()->getRecordByMasterId("71"), nullptr);
    // A reply without records leaves the tables as they are.
    setupWithFile("getData-bare.json");
    EXPECT_NE(QOXStaticDataCollection::sharedInstance()->getUnitMaster()->getRecordByMasterId("9001"), nullptr);
}

} // namespace
