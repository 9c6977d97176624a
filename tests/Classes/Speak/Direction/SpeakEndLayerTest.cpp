/*
 * Checks the menu that ends a story, first on its own and then on a running player. The early
 * tests build the layer from its layout, give it script data or menu items directly, and read back
 * which items are enabled or which choices an observer heard. The later ones start a whole story
 * with play(), open the menu by tapping skip and tap an item found by its tag. They then check
 * whether the web scene took over or the story stayed. Tags 101 to 104 stand for again, end,
 * previous and next in both parts.
 */
#include "Classes/Speak/Direction/SpeakPlayerTestFixture.h"

#include "Core/Widget/MenuItemAnimationImage.h"
#include "Speak/Direction/SpeakEndLayerObserver.h"

#include "engine/base/ValueObjects.h"
#include "engine/input/Touch.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SpeakEndLayerTest : public SpeakPlayerTestFixture {
protected:
    // Gives null for a null layer, a layer without a menu, a tag no child has, or a child that is
    // not a menu item.
    static engine::MenuItem* itemOf(SpeakEndLayer* layer, int tag)
    {
        engine::Menu* menu = layer != nullptr ? layer->getMenu() : nullptr;
        return menu != nullptr ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(tag)) : nullptr;
    }

    static engine::RefPtr<SpeakData> dataOf(const std::string& json)
    {
        // Callers keep this reference in a local, because setup() on the layer is given only the
        // raw pointer.
        engine::RefPtr<SpeakData> data = SpeakData::create();
        data->setup(KWJSON::createWithJSONString(json.c_str()));
        return data;
    }
};

// The choices heard, by name.
class RecordingObserver : public SpeakEndLayerObserver {
public:
    void again() override { calls.push_back("again"); }
    void end() override { calls.push_back("end"); }
    void prev() override { calls.push_back("prev"); }
    void next() override { calls.push_back("next"); }

    // Kept in call order, so one comparison shows which choices were heard, in what order, and
    // that nothing else was.
    std::vector<std::string> calls;
};

TEST_F(SpeakEndLayerTest, TheLayoutHoldsTheFourItemsWithTheLastTwoDisabled)
{
    runSceneWithServerResources();
    SpeakEndLayer* layer = SpeakEndLayer::createFromCcbi();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getMenu(), nullptr);
    for (int tag : {101, 102, 103, 104}) {
        engine::MenuItem* item = itemOf(layer, tag);
        // The cast gives null for a missing item as well as for one of another class, so this also
        // guards the next line.
        ASSERT_NE(dynamic_cast<MenuItemAnimationImage*>(item), nullptr) << tag;
        // setup() has not run yet, so this is the state the layout itself gives: 101 and 102
        // enabled, 103 and 104 disabled.
        EXPECT_EQ(item->isEnabled(), tag < 103) << tag;
    }
}

struct MenuCase {
    const char* name;
    // JSON members without the braces around them; the test adds those.
    const char* members;
    bool prevEnabled;
    bool nextEnabled;
};

// The base is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class SpeakEndLayerMenuTest : public SpeakEndLayerTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(SpeakEndLayerMenuTest, SetupEnablesPreviousAndNextOnlyWithTheirUrls)
{
    runSceneWithServerResources();
    SpeakEndLayer* layer = SpeakEndLayer::createFromCcbi();
    ASSERT_NE(layer, nullptr);
    engine::RefPtr<SpeakData> data = dataOf(std::string("{") + GetParam().members + "}");
    layer->setup(data.get());
    EXPECT_EQ(itemOf(layer, 103)->isEnabled(), GetParam().prevEnabled);
    EXPECT_EQ(itemOf(layer, 104)->isEnabled(), GetParam().nextEnabled);
    EXPECT_TRUE(itemOf(layer, 101)->isEnabled());
    EXPECT_TRUE(itemOf(layer, 102)->isEnabled());
}

// "Neither" still carries a member, so its data is a filled object that merely lacks both URLs.
// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Urls, SpeakEndLayerMenuTest,
                         ::testing::Values(MenuCase{"Neither", R"("MESSAGE_NUM": 1)", false, false},
                                           MenuCase{"Previous", R"("PREV_URL": "/story/1")", true, false},
                                           MenuCase{"Next", R"("NEXT_URL": "/story/3")", false, true},
                                           MenuCase{"Both", R"("PREV_URL": "/story/1", "NEXT_URL": "/story/3")", true,
                                                    true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpeakEndLayerTest, SetupNeverDisablesAndIgnoresNoData)
{
    runSceneWithServerResources();
    SpeakEndLayer* layer = SpeakEndLayer::createFromCcbi();
    ASSERT_NE(layer, nullptr);
    // Null data must leave the layout's state as it was, with next still disabled.
    layer->setup(nullptr);
    EXPECT_FALSE(itemOf(layer, 104)->isEnabled());
    // Enabled by hand first: the data that follows has no NEXT_URL, so a setup() that also
    // disabled items would show here.
    itemOf(layer, 104)->setEnabled(true);
    engine::RefPtr<SpeakData> data = dataOf(R"({"MESSAGE_NUM": 1})");
    layer->setup(data.get());
    EXPECT_TRUE(itemOf(layer, 104)->isEnabled());
}

TEST_F(SpeakEndLayerTest, EachItemsTagCallsItsChoiceAndOthersNothing)
{
    runSceneWithServerResources();
    SpeakEndLayer* layer = SpeakEndLayer::createFromCcbi();
    ASSERT_NE(layer, nullptr);
    // Without an observer nothing is called, and nothing breaks.
    layer->actionOfMenuItem(itemOf(layer, 101));

    RecordingObserver observer;
    layer->setObserver(&observer);
    // Deliberately not in tag order, so the expected list proves that each tag is matched to its
    // own choice.
    for (int tag : {104, 101, 103, 102}) {
        layer->actionOfMenuItem(itemOf(layer, tag));
    }
    // Three senders that must add nothing to the calls: an item with an unknown tag, an object
    // that holds 101 but is no menu item, and null.
    engine::RefPtr<engine::MenuItem> stranger = engine::MenuItem::create();
    stranger->setTag(105);
    layer->actionOfMenuItem(stranger.get());
    layer->actionOfMenuItem(engine::Integer::create(101));
    layer->actionOfMenuItem(nullptr);
    EXPECT_EQ(observer.calls, (std::vector<std::string>{"next", "again", "prev", "end"}));
}

TEST_F(SpeakEndLayerTest, TheLayerClaimsOnlyTouchesInsideItsBox)
{
    engine::RefPtr<engine::Scene> scene = runSceneWithServerResources();
    SpeakEndLayer* layer = SpeakEndLayer::createFromCcbi();
    ASSERT_NE(layer, nullptr);
    // At half scale, with its corner at (100, 100), a layer 400 wide covers 100 to 300. The inside
    // touch then falls at 200 and the outside one at 400, which the unscaled width would still
    // cover. A hit test that ignored the scale would therefore fail.
    layer->setScale(0.5f);
    layer->setAnchorPoint(engine::Vec2(0, 0));
    layer->setPosition(engine::Vec2(100, 100));
    scene->addChild(layer);
    const engine::Size size = layer->getContentSize();
    engine::Touch inside;
    inside.setTouchInfo(0, engine::Vec2(100 + size.width * 0.25f, 100 + size.height * 0.25f));
    engine::Touch outside;
    outside.setTouchInfo(1, engine::Vec2(100 + size.width * 0.75f, 100 + size.height * 0.75f));
    EXPECT_TRUE(layer->onTouchBegan(&inside, nullptr));
    EXPECT_FALSE(layer->onTouchBegan(&outside, nullptr));
}

// ---- the menu on the player --------------------------------------------------------------------

constexpr const char* kBothUrls = R"("DISP_END_FLG": true, "PREV_URL": "/story/prev/1", "NEXT_URL": "/story/next/3")";

struct LeaveCase {
    const char* name;
    int tag;
    const char* url;
};

class SpeakEndLayerLeaveTest : public SpeakEndLayerTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(SpeakEndLayerLeaveTest, AnItemTappedOnTheMenuLeavesForItsUrl)
{
    SpeakLayer* player = play(script(3, kBothUrls));
    ASSERT_NE(player, nullptr);
    // The script sets the end flag, so skip opens the menu instead of leaving, and its items can
    // then be tapped.
    ASSERT_TRUE(_touches.tap(player->getSkipSprite()));
    ASSERT_TRUE(player->getSpeakEndLayer()->isVisible());
    ASSERT_TRUE(_touches.tap(itemOf(player->getSpeakEndLayer(), GetParam().tag)));
    EXPECT_TRUE(leftFor(GetParam().url));
}

// "End" expects the RESULT_URL that script() writes into each script; the other two expect the
// URLs of kBothUrls.
INSTANTIATE_TEST_SUITE_P(Items, SpeakEndLayerLeaveTest,
                         ::testing::Values(LeaveCase{"End", 102, "/quest/index"},
                                           LeaveCase{"Previous", 103, "/story/prev/1"},
                                           LeaveCase{"Next", 104, "/story/next/3"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpeakEndLayerTest, AgainTappedOnTheMenuStartsTheStoryOver)
{
    SpeakLayer* player = play(script(3, kBothUrls));
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(_touches.tap(player->getSkipSprite()));
    ASSERT_TRUE(_touches.tap(itemOf(player->getSpeakEndLayer(), 101)));
    // Skip had moved the story to its last message, so index 0 can only come from the restart.
    EXPECT_EQ(player->getTalkIndex(), 0);
    EXPECT_FALSE(player->getSpeakEndLayer()->isVisible());
    EXPECT_TRUE(stillPlaying());
}

TEST_F(SpeakEndLayerTest, PreviousAndNextWithoutUrlsKeepTheStory)
{
    SpeakLayer* player = play(script(3, R"("DISP_END_FLG": true)"));
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(_touches.tap(player->getSkipSprite()));
    // The disabled items take no tap, and the choices themselves lead nowhere without a URL.
    ASSERT_TRUE(_touches.tap(itemOf(player->getSpeakEndLayer(), 103)));
    player->prev();
    player->next();
    // Gives a requested scene change the same two frames that leftFor() allows before it looks.
    _driver.stepFrames(2);
    EXPECT_TRUE(stillPlaying());
    EXPECT_TRUE(WebScene::_accessUrl.empty());
    // A missing URL is not a refused one, so nothing may be logged.
    EXPECT_FALSE(logged("refused a result link"));
    // The player can still leave by the result.
    player->end();
    // Read before any frame is stepped: the web scene clears the access URL as it opens, and
    // leftFor() steps frames.
    EXPECT_EQ(WebScene::_accessUrl, "/quest/index");
    EXPECT_TRUE(leftFor("/quest/index"));
}

TEST_F(SpeakEndLayerTest, ARefusedNextUrlKeepsTheStory)
{
    // The URL is present, so item 104 is enabled and takes the tap; the refusal comes only when
    // the player tries to leave.
    SpeakLayer* player = play(script(3, R"("DISP_END_FLG": true, "NEXT_URL": "native://init/")"));
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(_touches.tap(player->getSkipSprite()));
    ASSERT_TRUE(_touches.tap(itemOf(player->getSpeakEndLayer(), 104)));
    _driver.stepFrames(2);
    EXPECT_TRUE(stillPlaying());
    EXPECT_TRUE(WebScene::_accessUrl.empty());
    EXPECT_TRUE(logged("refused a result link"));
}

} // namespace
