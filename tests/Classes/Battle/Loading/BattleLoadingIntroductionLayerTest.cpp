/*
 * Drives the loading screen's character introduction from a battle-start reply to its finish
 * timeline. The "loading_character" object becomes a unit, its type decides which labels and
 * pictures of the layout are filled, and the same type names the timelines that isFinishedAction
 * is polled for. Tests that start from a reply go through shown(), which sets the layer up and
 * then puts it on the running scene. The layer stays in _layer, so it can still be asked after it
 * has left the scene. Whatever is missing, be it layout, timeline or stage, has to count as
 * finished, because the battle start waits on these answers.
 */
#include "LoadingScreenFixture.h"

#include "Battle/Loading/BattleDataSettingLayer.h"
#include "Battle/Loading/BattleLoadingIntroductionLayer.h"
#include "Battle/Loading/CCBBattleLoadingIntroduction.h"
#include "Core/Json/KWJSON.h"

#include "engine/layout/AnimationManager.h"
#include "engine/platform/Random.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The start and finish are polled separately. The tests also ask for 999, an id that is neither
// and must stay unfinished.
constexpr int kStart = BattleDataSettingLayer::ACTION_ID_START;
constexpr int kFinish = BattleDataSettingLayer::ACTION_ID_FINISH;

// Only a member, without outer braces, because battleStartWith() splices it into the reply. Rare
// and attribute are both 4 and choose the rarity and stand pictures.
const char* const kType1 = R"("loading_character": {"m_card_id": 40034, "rare": 4, "attribute": 4, "type": "type1",
    "name": "Gale Archer", "skill_name": "Storm Volley", "skill_text": "Arrows fall.", "command1": "FIGHT",
    "command2": "", "command3": "Aim", "command4": "Tailwind", "message": "Never misses twice."})";

class BattleLoadingIntroductionLayerTest : public LoadingScreenFixture {
protected:
    // The introduction of a reply with these members, on the scene; null when it introduces no one.
    BattleLoadingIntroductionLayer* shown(const std::string& members)
    {
        // Stored before the set-up, so the reference also holds a layer that introduces no one.
        // Another call in the same test replaces it.
        _layer = BattleLoadingIntroductionLayer::create();
        if (!_layer->setupWithJSON(battleStartDocument(members), engine::Size(640, 960))) {
            return nullptr;
        }
        _scene->addChild(_layer.get());
        return _layer.get();
    }

    // Null when the layout could not be loaded, although the set-up itself succeeded, so tests
    // check shown() and layout() separately.
    CCBBattleLoadingIntroduction* layout() const { return _layer->getCCBIntroduction(); }

    // A missing label reads "(none)", which makes a comparison fail with a readable text instead
    // of dereferencing null.
    static std::string text(const engine::Label* label) { return label ? label->getString() : "(none)"; }

    // A layout of the introduction's file name in the writable folder, found before the pack's.
    void useLayout(const std::string& timelines)
    {
        // The stream does not create folders, so the caller makes ccbi/battle first. It is a
        // temporary that closes at the end of this statement, so the file is complete before the
        // search paths change. NowLoading is the only member bound, which means the set-up must
        // cope with absent name, skill and picture nodes.
        std::ofstream(_dir.file("ccbi/battle/BattleLoadingIntroduction.ccbi").c_str())
            << R"({"root": {"class": "CCBBattleLoadingIntroduction", "children": [
                 {"class": "Label", "font": "Helvetica", "fontSize": 12, "text": "", "member": {"name": "NowLoading"}}]},
               "timelines": [)" +
                   timelines + "]}";
        // The order matters: the writable folder comes first and wins for this one file, while the
        // pack behind it still serves the rest.
        engine::FileUtils::getInstance()->setSearchPaths({_dir.path(), testsupport::serverResourcesPath()});
    }

    engine::RefPtr<BattleLoadingIntroductionLayer> _layer;
};

// An array, a string or a null under the key is treated like a missing character: the set-up
// returns false and the layer never reaches the scene.
TEST_F(BattleLoadingIntroductionLayerTest, ADocumentWithoutACharacterObjectIntroducesNoOne)
{
    for (const char* members :
         {"", R"("loading_character": [1, 2])", R"("loading_character": "Orc")", R"("loading_character": null)"}) {
        EXPECT_EQ(shown(members), nullptr) << members;
    }
    // A null document is a permitted argument and gives the same answer.
    EXPECT_FALSE(BattleLoadingIntroductionLayer::create()->setupWithJSON(nullptr, engine::Size(640, 960)));
}

TEST_F(BattleLoadingIntroductionLayerTest, TheFirstTypeShowsCardStandRaritySkillAndCommands)
{
    ASSERT_NE(shown(kType1), nullptr);
    ASSERT_NE(layout(), nullptr);
    EXPECT_EQ(_layer->getContentSize(), engine::Size(640, 960));
    EXPECT_EQ(_layer->getPosition(), engine::Vec2::ZERO);
    EXPECT_EQ(_layer->getIntroductionType(), "type1");
    EXPECT_EQ(text(layout()->getUnitName()), "Gale Archer");
    EXPECT_EQ(text(layout()->getUnitDescription()), "Never misses twice.");
    EXPECT_EQ(text(layout()->getSkillName()), "Storm Volley");
    EXPECT_EQ(text(layout()->getSkillEffect()), "Arrows fall.");
    EXPECT_EQ(text(layout()->getCommandName1()), "1.FIGHT");
    EXPECT_EQ(text(layout()->getCommandName2()), "2.-") << "an empty command shows a dash";
    EXPECT_EQ(text(layout()->getCommandName3()), "3.Aim");
    EXPECT_EQ(text(layout()->getCommandName4()), "4.Tailwind");
    // Only the end of a path is compared, since its front depends on the search path where the
    // file was found.
    EXPECT_TRUE(textureOf(layout()->getUnit()).ends_with("phtml/sp/image/card/char/40034.png"));
    EXPECT_TRUE(textureOf(layout()->getUnitStand()).ends_with("images/battle_loading/stand4.png"));
    EXPECT_TRUE(textureOf(layout()->getUnitRarity()).ends_with("images/battle_loading/rarity_4.png"));
    EXPECT_TRUE(textureOf(layout()->getUnitFull()).ends_with("colle/11.png")) << "the layout's own picture stays";
}

TEST_F(BattleLoadingIntroductionLayerTest, TheSecondTypeShowsTheFullPictureNameAndDescriptionOnly)
{
    // The card id comes as text here and must still end up in the picture's path. The skill name
    // is sent although this type does not show it, so a label filled by mistake would read
    // "Hidden".
    ASSERT_NE(shown(R"("loading_character": {"m_card_id": "2012", "type": "type2", "name": "Queen",
                    "skill_name": "Hidden", "message": ""})"),
              nullptr);
    EXPECT_EQ(text(layout()->getUnitName()), "Queen");
    EXPECT_EQ(text(layout()->getUnitDescription()), "-");
    EXPECT_TRUE(textureOf(layout()->getUnitFull()).ends_with("phtml/sp/image/char/colle/2012.png"));
    EXPECT_EQ(text(layout()->getSkillName()), "None") << "the layout's own text stays";
    EXPECT_TRUE(textureOf(layout()->getUnit()).ends_with("card/char/30011.png"));
}

TEST_F(BattleLoadingIntroductionLayerTest, AnotherTypeShowsOnlyNameAndDescriptionAndDoesNotHoldTheStart)
{
    // The message key is left out, which gives the default message. In the test above the key is
    // there but empty and gives a dash, so the two cases must stay apart.
    ASSERT_NE(shown(R"("loading_character": {"type": "type3", "name": "Nobody", "skill_name": "Hidden"})"), nullptr);
    EXPECT_EQ(text(layout()->getUnitName()), "Nobody");
    EXPECT_EQ(text(layout()->getUnitDescription()), "Imma Orc\xEF\xBC\x81");
    EXPECT_EQ(text(layout()->getSkillName()), "None");
    // The timeline's name is the type followed by "_start". When the layout has none of that name,
    // the action is finished within this call and the name is logged.
    _layer->playStartAction();
    EXPECT_TRUE(_layer->isFinishedAction(kStart)) << "the layout has no \"type3_start\"";
    EXPECT_TRUE(logged("\"type3_start\""));
}

TEST_F(BattleLoadingIntroductionLayerTest, MissingKeysTakeTheDefaultsAndNumbersMayComeAsText)
{
    // Conversion works both ways: the text "0" becomes the number 0, and the number 7 becomes the
    // text "7".
    KWJSON* json = KWJSON::createWithJSONString(R"({"rare": "0", "attribute": -2, "command4": 7})");
    const BattleLoadingIntroductionLayer::UnitInfo info = BattleLoadingIntroductionLayer::createUnitInfoWithJSON(json);
    EXPECT_EQ(info.cardId, 30011);
    EXPECT_EQ(info.rarity, 0);
    // Reading keeps the value as sent. The lower bound is applied only when a picture path is
    // built, so -2 stays -2 here and becomes stand1 below.
    EXPECT_EQ(info.attribute, -2);
    EXPECT_EQ(info.type, "type1");
    EXPECT_EQ(info.name, "Orc");
    EXPECT_EQ(info.command1, "FIGHT");
    EXPECT_EQ(info.command2, "None");
    EXPECT_EQ(info.command4, "7");
    // Values below 1 take the pictures of 1.
    EXPECT_EQ(CCBBattleLoadingIntroduction::getPathOfUnitRarity(info.rarity), "images/battle_loading/rarity_1.png");
    EXPECT_EQ(CCBBattleLoadingIntroduction::getPathOfUnitStand(info.attribute), "images/battle_loading/stand1.png");
}

TEST_F(BattleLoadingIntroductionLayerTest, TheStartAndFinishTimelinesOfTheTypeAreWaitedOn)
{
    ASSERT_NE(shown(kType1), nullptr);
    // On the stage an action that has not been played is unfinished, so a caller must play it
    // before waiting on it.
    EXPECT_FALSE(_layer->isFinishedAction(kStart));
    _layer->playStartAction();
    EXPECT_EQ(layout()->getCCBAnimationManager()->getRunningSequenceName(), "type1_start");
    // The start must last longer than 20 frames, a third of a second, and end within the 15 that
    // follow.
    _driver.stepFrames(20);
    EXPECT_FALSE(_layer->isFinishedAction(kStart));
    EXPECT_TRUE(_driver.stepUntil([&] { return _layer->isFinishedAction(kStart); }, 15));
    EXPECT_FALSE(_layer->isFinishedAction(kFinish));
    _driver.stepFrames(90);
    // The loop follows the start without a call from here, and playFinishAction() has to take over
    // from it.
    EXPECT_EQ(layout()->getCCBAnimationManager()->getRunningSequenceName(), "type1_loop");
    _layer->playFinishAction();
    EXPECT_TRUE(_driver.stepUntil([&] { return _layer->isFinishedAction(kFinish); }, 30));
    EXPECT_FALSE(_layer->isFinishedAction(999));
}

TEST_F(BattleLoadingIntroductionLayerTest, TheLoadingLineShowsTwoDotsAfterSixFrames)
{
    // The generator and the phase live outside the layer, so both are fixed before it is created
    // to make the line repeatable.
    engine::Random::srand48(3);
    dataManager()->changeDataSettingPhase(0);
    ASSERT_NE(shown(kType1), nullptr);
    for (int frame = 0; frame < 6; ++frame) {
        // Called directly instead of stepping the driver, so exactly six updates are counted.
        _layer->updateLayer(1.0f / 60.0f);
    }
    EXPECT_EQ(_layer->getElapsedFrameCount(), 6);
    const std::string line = text(layout()->getNowLoading());
    // The digits after "0." are left open; only the dots, the whole part and the ending are fixed.
    EXPECT_TRUE(line.starts_with("NOW LOADING ..   0.")) << line;
    EXPECT_TRUE(line.ends_with("\xEF\xBC\x85 [0]")) << line;
}

TEST_F(BattleLoadingIntroductionLayerTest, WithoutItsLayoutNothingShowsAndNothingIsWaitedOn)
{
    // Undoes the paths from SetUp(), so the layout file cannot be found while the reply is still
    // readable.
    engine::FileUtils::getInstance()->setSearchPaths({});
    ASSERT_NE(shown(kType1), nullptr) << "the character is still read";
    EXPECT_EQ(layout(), nullptr);
    EXPECT_EQ(_layer->getChildrenCount(), 0u);
    _layer->updateLayer(0.0f);
    // Without a layout an update returns before it counts the frame.
    EXPECT_EQ(_layer->getElapsedFrameCount(), 0);
    _layer->playStartAction();
    EXPECT_TRUE(_layer->isFinishedAction(kStart));
    _layer->playFinishAction();
    EXPECT_TRUE(_layer->isFinishedAction(kFinish));
    EXPECT_TRUE(logged("no introduction layout"));
}

TEST_F(BattleLoadingIntroductionLayerTest, AMissingFinishTimelineEndsAtOnceWhileTheStartPlays)
{
    std::filesystem::create_directories(_dir.file("ccbi/battle"));
    // 0.25 s is 15 frames at 1/60 s, within the 20 allowed below. The finish timeline is left out
    // on purpose.
    useLayout(R"({"name": "type1_start", "duration": 0.25})");
    ASSERT_NE(shown(kType1), nullptr);
    ASSERT_NE(layout(), nullptr);
    _layer->playStartAction();
    EXPECT_FALSE(_layer->isFinishedAction(kStart));
    EXPECT_TRUE(_driver.stepUntil([&] { return _layer->isFinishedAction(kStart); }, 20));
    _layer->playFinishAction();
    // Asked without stepping a frame: the missing timeline must already count as finished when
    // playFinishAction() returns.
    EXPECT_TRUE(_layer->isFinishedAction(kFinish));
    EXPECT_TRUE(logged("no timeline \"type1_finish\""));
}

// Off the stage no timeline runs; a screen that is not shown must not hold the battle start.
TEST_F(BattleLoadingIntroductionLayerTest, OffTheStageTheTimelinesCountAsFinished)
{
    ASSERT_NE(shown(kType1), nullptr);
    _layer->removeFromParent();
    _layer->playStartAction();
    EXPECT_TRUE(_layer->isFinishedAction(kStart));
    _layer->playFinishAction();
    EXPECT_TRUE(_layer->isFinishedAction(kFinish));
    // Being off the stage finishes only the known actions; an unknown id is still refused.
    EXPECT_FALSE(_layer->isFinishedAction(999));
}

// The demo entry is chosen as k mod 11 with k = 1 + floor(lrand48 / 2^31 * 100), at most 100.
TEST_F(BattleLoadingIntroductionLayerTest, TheDemoPicksItsEntryFromThePlatformGenerator)
{
    // The order is part of the expectation, because the row is picked by index. For example, k =
    // 11 gives row 0 and k = 100 gives row 1.
    const struct {
        int cardId;
        int rarity;
        int attribute;
        const char* type;
    } entries[] = {{10011, 1, 1, "type1"}, {20312, 2, 2, "type1"}, {30233, 3, 3, "type1"}, {40034, 4, 4, "type1"},
                   {50075, 5, 5, "type1"}, {60375, 5, 6, "type1"}, {2012, 5, 6, "type2"},  {11, 5, 5, "type2"},
                   {28, 5, 1, "type2"},    {2021, 4, 4, "type2"},  {2032, 1, 1, "type2"}};
    std::vector<bool> seen(11, false);
    for (long seed = 1; seed <= 60; ++seed) {
        // Seeded here to see the draw and again below, so that createUnitInfoDemo() starts from
        // the same one. The entry must therefore come from its first lrand48().
        engine::Random::srand48(seed);
        const long draw = engine::Random::lrand48();
        // lrand48() stays below 2^31, so k runs from 1 to 100. A draw of 2^30 gives 1 + 50 = 51,
        // and 51 mod 11 = 7 selects card 11.
        const int k = std::min(100, 1 + static_cast<int>(static_cast<double>(draw) / 2147483648.0 * 100.0));
        const auto& expected = entries[k % 11];
        engine::Random::srand48(seed);
        const BattleLoadingIntroductionLayer::UnitInfo info = BattleLoadingIntroductionLayer::createUnitInfoDemo();
        EXPECT_EQ(info.cardId, expected.cardId) << "seed " << seed;
        EXPECT_EQ(info.rarity, expected.rarity);
        EXPECT_EQ(info.attribute, expected.attribute);
        EXPECT_EQ(info.type, expected.type);
        EXPECT_FALSE(info.name.empty());
        EXPECT_FALSE(info.message.empty());
        if (info.type == "type1") {
            EXPECT_EQ(info.command1, "FIGHT");
        }
        seen[static_cast<std::size_t>(k % 11)] = true;
    }
    // Guards against seeds that keep hitting the same few rows, which would leave the comparison
    // above nearly empty.
    EXPECT_GE(std::count(seen.begin(), seen.end(), true), 8) << "the seeds reach most entries";
    engine::Random::srand48(5);
    _layer = BattleLoadingIntroductionLayer::create();
    _layer->setupForDemo(engine::Size(320, 480));
    ASSERT_NE(layout(), nullptr);
    // The demo set-up keeps the one unit it drew, and the layout must show that same unit, not a
    // second draw.
    EXPECT_EQ(_layer->getUnitsInfo().size(), 1u);
    EXPECT_EQ(_layer->getIntroductionType(), _layer->getUnitsInfo().front().type);
    EXPECT_EQ(text(layout()->getUnitName()), _layer->getUnitsInfo().front().name);
}

} // namespace
