/*
 * Checks the background effects of a battle stage and the banner of a party status by reading the
 * node tree and the effect arrays after each call. A battle is described first, the stage is then
 * built from it, and effects are created, added and played on that stage. They land on a back or a
 * front layer, which numbers them and counts what was played there; an effect that has ended stays
 * in that count. The banner tests extend the same fixture and also look at the motions of the
 * party's units.
 */
#include "Battle/Action/BattleCCBDelete.h"
#include "Battle/Action/BattleCCBEffect.h"
#include "Battle/Action/BattleCharacterMotion.h"
#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleEffectBaseLayer.h"
#include "Battle/Action/BattleLayerEffect.h"
#include "Battle/Stage/BattlePartyStatusEffectLayer.h"
#include "Battle/Stage/BattleStageEffectLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Core/Json/DataConverter.h"
#include "Core/Widget/KWLabel.h"
#include "support/BattleStageFixture.h"
#include "support/LogCapture.h"

#include "engine/base/ValueObjects.h"
#include "engine/render/TreeDump.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::BattleStageFixture;

class BattleStageEffectsTest : public BattleStageFixture {
protected:
    // A decoration as a special boss's view hands it over: a stage layout effect without a tag.
    static engine::Dictionary* decoration(const char* addLayer, const char* layout = "bg_mist")
    {
        // With the default layout the path becomes ccbi/effects/bg/bg_mist.ccbi. The duration of
        // 9999 keeps the effect from ending by itself during a test, so an end seen there comes
        // from a delete effect.
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::String::create("ccb_on_stage"), "Name");
        data->setObject(engine::String::createWithFormat("ccbi/effects/bg/%s.ccbi", layout), "Filepath");
        data->setObject(engine::Float::create(9999.0f), "Duration");
        data->setObject(engine::String::create(addLayer), "AddLayer");
        return data;
    }

    engine::Array* effectsOf(BattleStageEffectLayer* layer) const
    {
        engine::Array* effects = engine::Array::create();
        for (engine::Node* child : layer->getForStageLayer()->getChildren()) {
            effects->addObject(child);
        }
        return effects;
    }

    static BattleLayerEffect* effectAt(engine::Array* effects, std::size_t index)
    {
        return dynamic_cast<BattleLayerEffect*>(effects->getObjectAtIndex(index));
    }
};

TEST_F(BattleStageEffectsTest, TwoBackIdsMadeBeforeAnyPlaysShareTheFirstTagAndThenTheNextTagIsThree)
{
    setUpBattle(1, {1});
    buildStage();
    BattleStageEffectLayer* back = _stage->getStageEffectBackLayer();
    ASSERT_EQ(back->getNextTagOfStageLayerEffect(), 1);

    // A tag is 5000 plus the layer's next number, and creating an effect does not advance that
    // number. Both effects are made while it is 1, so both get 5001.
    engine::Array* effects = _stage->createStageEffectsData({"bg_mist", "bg_embers"}, "stage_back");
    ASSERT_NE(effects, nullptr);
    ASSERT_EQ(effects->count(), 2u);
    const char* layouts[] = {"ccbi/effects/bg/bg_mist.ccbi", "ccbi/effects/bg/bg_embers.ccbi"};
    for (std::size_t i = 0; i < 2; ++i) {
        BattleLayerEffect* effect = effectAt(effects, i);
        EXPECT_EQ(effect->getFilepath(), layouts[i]);
        EXPECT_FLOAT_EQ(effect->getDuration(), 9999.0f);
        EXPECT_EQ(effect->getLayerTag(), 5001);
        EXPECT_EQ(effect->getAddLayerName(), "stage_back");
        EXPECT_FALSE(effect->getWaitFinish());
        EXPECT_FALSE(effect->getFinishedRemoveFlag());
        EXPECT_EQ(DataConverter::toInt(effect->getSetupData()->objectForKey("executor_number"), 0), 1);
    }
    // Playing is what advances the number, once per effect: from 1 to 2 to 3, even though the two
    // effects share a tag.
    _stage->playStageEffects(effects);
    EXPECT_EQ(back->getForStageLayer()->getChildrenCount(), 2u);
    EXPECT_EQ(back->getNextTagOfStageLayerEffect(), 3);
    EXPECT_EQ(_stage->getStageEffectFrontLayer()->getCountOfStageLayerEffects(), 0);

    // No names or no add-layer give no array.
    EXPECT_EQ(_stage->createStageEffectsData({}, "stage_back"), nullptr);
    EXPECT_EQ(_stage->createStageEffectsData({"bg_mist"}, ""), nullptr);
    EXPECT_EQ(_stage->createStageEffect(nullptr), nullptr);
}

TEST_F(BattleStageEffectsTest, TheStagesBackgroundEffectsPlayOnTheirLayersAndScrollDuringTheStageStart)
{
    // The ids are separated by #, which gives two back effects and one front effect, three in all.
    // They are already on their layers when buildStage returns.
    setUpBattle(1, {1}, {{"background_ef_back", "bg_mist#bg_embers"}, {"background_ef_front", "bg_embers"}});
    buildStage();
    ASSERT_EQ(_stage->getStageEffectsInBattle()->count(), 3u);
    EXPECT_EQ(_stage->getStageEffectBackLayer()->getCountOfStageLayerEffects(), 2);
    EXPECT_EQ(_stage->getStageEffectFrontLayer()->getCountOfStageLayerEffects(), 1);
    const std::string back = engine::dumpTree(_stage->getStageEffectBackLayer());
    EXPECT_NE(back.find("BattleCCBEffectStage"), std::string::npos) << back;

    _stage->setupForStageInfoInit();
    for (engine::Ref* entry : *_stage->getStageEffectsInBattle()) {
        EXPECT_EQ(static_cast<BattleCCBEffect*>(entry)->getPlayingTimeLineName(), "scroll");
    }
    // Starting the battle's effects again makes them anew and plays only the new ones.
    _stage->startStageEffectsInBattle();
    // The array holds the new set only, hence 3 again, while the back layer has counted the old
    // two and the new two. Playing the old ones once more would raise that 4 further.
    EXPECT_EQ(_stage->getStageEffectsInBattle()->count(), 3u);
    EXPECT_EQ(_stage->getStageEffectBackLayer()->getCountOfStageLayerEffects(), 4);
}

TEST_F(BattleStageEffectsTest, EndingAWavesDecorationsPlaysDeleteEffectsOnTheSameLayerAndTheyAreNotPlayedAgain)
{
    setUpBattle(1, {1, 1});
    buildStage();
    BattleStageEffectLayer* front = _stage->getStageEffectFrontLayer();
    BattleLayerEffect* first = _stage->createStageEffect(decoration("stage_front"));
    engine::Array* wave = engine::Array::create();
    wave->addObject(first);
    // Adding puts the decoration in the wave's array; setupForBattleStartInit then plays that
    // array, which leaves the effect on the front layer under tag 5001.
    _stage->addStageEffectsInStage(wave);
    _stage->setupForBattleStartInit(0);
    EXPECT_EQ(first->getParent(), front->getForStageLayer());
    ASSERT_EQ(first->getLayerTag(), 5001);

    // A second decoration takes the next tag, 5002.
    BattleLayerEffect* second = _stage->createStageEffect(decoration("stage_front", "bg_embers"));
    engine::Array* more = engine::Array::create();
    more->addObject(second);
    _stage->addStageEffectsInStage(more);
    // The array now holds both decorations, but the count goes to 2 and not 3: the one already
    // playing is skipped.
    _stage->startStageEffectsInStage();
    ASSERT_EQ(second->getLayerTag(), 5002);
    EXPECT_EQ(front->getCountOfStageLayerEffects(), 2);

    _stage->setupForNextStage();
    // Two delete effects on the front layer, counted, each naming its effect by the tag less 5000.
    EXPECT_EQ(front->getCountOfStageLayerEffects(), 4);
    std::vector<int> deleteTags;
    // Decorations and deletes are siblings here, so the cast picks out the deletes. Their order
    // follows the children: tags 5001 and 5002 become 1 and 2.
    for (engine::Node* child : front->getForStageLayer()->getChildren()) {
        if (auto* end = dynamic_cast<BattleCCBDelete*>(child)) {
            deleteTags.push_back(DataConverter::toInt(end->getSetupData()->objectForKey("Tag"), 0));
            EXPECT_EQ(end->getAddLayerName(), "stage_front");
        }
    }
    EXPECT_EQ(deleteTags, (std::vector<int>{1, 2}));
    // Gives the delete effects frames in which to end their targets, whose own duration is far
    // from over.
    _driver.stepFrames(60);
    EXPECT_TRUE(first->isFinished());
    EXPECT_TRUE(second->isFinished());
    // Ended, they stay on their layer and in the wave's array.
    EXPECT_EQ(first->getParent(), front->getForStageLayer());
    EXPECT_EQ(_stage->getStageEffectsInStage()->count(), 2u);

    // The next wave's decoration plays; the ended ones are not played again.
    BattleLayerEffect* next = _stage->createStageEffect(decoration("stage_front"));
    engine::Array* nextWave = engine::Array::create();
    nextWave->addObject(next);
    _stage->addStageEffectsInStage(nextWave);
    _stage->setupForBattleStartInit(1);
    // The 4 counted before plus the new one. Replaying the two ended decorations, which are still
    // in the array, would give 7.
    EXPECT_EQ(front->getCountOfStageLayerEffects(), 5);
    EXPECT_EQ(next->getParent(), front->getForStageLayer());
    EXPECT_TRUE(first->isFinished());
}

struct HostileIdCase {
    const char* name;
    // A std::string and not a char pointer, because one case carries a zero byte in the middle,
    // where a plain C string would end.
    std::string id;
};

class BattleStageHostileIdTest : public BattleStageEffectsTest, public ::testing::WithParamInterface<HostileIdCase> {};

TEST_P(BattleStageHostileIdTest, AnIdThatIsNotAPlainRelativeNameIsRefusedWithALogLineAndMakesNoEffect)
{
    setUpBattle(1, {1});
    buildStage();
    testsupport::LogCapture log;
    // The refused id stands in front of a good one, so a count of 1 with bg_mist shows that a
    // refusal skips a single id and the rest are still made.
    engine::Array* effects = _stage->createStageEffectsData({GetParam().id, "bg_mist"}, "stage_back");
    ASSERT_NE(effects, nullptr);
    ASSERT_EQ(effects->count(), 1u);
    EXPECT_EQ(effectAt(effects, 0)->getFilepath(), "ccbi/effects/bg/bg_mist.ccbi");
    EXPECT_TRUE(log.contains("stage background effect id was refused"));
}

// EmbeddedNul passes its length: the seven characters of bg_mist, the zero byte and x make 9.
// Without it the string would end at bg_mist, an id that is accepted.
INSTANTIATE_TEST_SUITE_P(
    Ids, BattleStageHostileIdTest,
    ::testing::Values(HostileIdCase{"Empty", ""}, HostileIdCase{"Absolute", "/etc/passwd"},
                      HostileIdCase{"Backslash", "bg\\mist"}, HostileIdCase{"ParentSegment", "../../../etc/passwd"},
                      HostileIdCase{"InnerParentSegment", "a/../../mist"}, HostileIdCase{"ParentAlone", ".."},
                      HostileIdCase{"ControlCharacter", "bg\x01mist"},
                      HostileIdCase{"EmbeddedNul", std::string("bg_mist\0x", 9)}),
    [](const ::testing::TestParamInfo<HostileIdCase>& info) { return std::string(info.param.name); });

TEST_F(BattleStageEffectsTest, HostileIdsInTheStageDataLeaveOnlyTheSafeEffects)
{
    // Split at #, the list reads ../secret, bg_mist, an empty id and /abs; of these four only
    // bg_mist passes.
    setUpBattle(1, {1}, {{"background_ef_back", "../secret#bg_mist##/abs"}});
    buildStage();
    EXPECT_EQ(_stage->getStageEffectsInBattle()->count(), 1u);
    EXPECT_EQ(_stage->getStageEffectBackLayer()->getCountOfStageLayerEffects(), 1);
}

// ---- party-status banner ------------------------------------------------------------------------

class BattlePartyStatusBannerTest : public BattleStageEffectsTest {
protected:
    // `units` units of attribute 1 (units past the fifth wait on the bench), and a party status.
    void setUpWithStatus(int units, const char* status, const char* text = "Weak#point")
    {
        setUpBattle(units, {1}, {{"pt_status", status}, {"pt_status_text", text}});
        buildStage();
    }

    BattlePartyStatusEffectLayer* banner() const
    {
        // Null while no banner is on the stage, which tests use to see that it was not shown or
        // has been removed.
        return _stage->getChildByTag<BattlePartyStatusEffectLayer>(BattleStageLayer::kPartyStatusEffectTag);
    }

    // A unit without a motion gives 0, so the comparisons need no null check of their own.
    int motionOf(unsigned int number) const
    {
        BattleCharacterMotion* motion = view(number)->getMotion();
        return motion ? motion->getID() : 0;
    }

    // Only layer effects with ID 15 count; other nodes on the effect base layer fail the cast and
    // are passed over.
    int powerDownEffects() const
    {
        int count = 0;
        for (engine::Node* child : _stage->getEffectBaseLayer()->getChildren()) {
            auto* effect = dynamic_cast<BattleLayerEffect*>(child);
            count += effect != nullptr && effect->getID() == 15 ? 1 : 0;
        }
        return count;
    }
};

TEST_F(BattlePartyStatusBannerTest, ThreeTargetAttributesPlaceTheirMarksEvenlyAndShowThemOneAfterAnother)
{
    // Entries are separated by commas and their fields by #. The leading field is the attribute,
    // so the second entry, 3#atk#10, shows attr_mark3.png.
    setUpWithStatus(1, "1#atk#10,3#atk#10,5#def#5");
    ASSERT_TRUE(_stage->playPartyStatusEffects());
    BattlePartyStatusEffectLayer* layer = banner();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLocalZOrder(), 1000);
    EXPECT_EQ(layer->getContentSize(), _stage->getVisibleSizeForFitTop());
    const float w = layer->getContentSize().width;
    const float cy = layer->getContentSize().height * 0.5f;

    auto* label = layer->getChildByTag<KWLabel>(BattlePartyStatusEffectLayer::kLabelTag);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Weak\npoint");
    // The label sits 60 above the layer's centre and the marks 60 below. It starts fully
    // transparent, whereas the marks start at opacity 220 and are hidden by their zero scale.
    EXPECT_EQ(label->getPosition(), engine::Vec2(w * 0.5f, cy + 60.0f));
    EXPECT_EQ(label->getOpacity(), 0);

    std::vector<engine::Sprite*> marks;
    for (engine::Node* child : layer->getChildren()) {
        if (auto* mark = dynamic_cast<engine::Sprite*>(child)) {
            marks.push_back(mark);
        }
    }
    ASSERT_EQ(marks.size(), 3u);
    const float xs[] = {0.3f, 0.5f, 0.7f};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(marks[i]->getPositionX(), xs[i] * w, 1e-3f) << i;
        EXPECT_FLOAT_EQ(marks[i]->getPositionY(), cy - 60.0f) << i;
        EXPECT_EQ(marks[i]->getScale(), 0.0f) << i;
        EXPECT_EQ(marks[i]->getOpacity(), 220) << i;
    }
    EXPECT_TRUE(marks[1]->getTexture()->getPath().ends_with("images/common/attr_mark3.png"));
    // The marks start to grow at 0.5, 0.6 and 0.7 seconds.
    const struct {
        // Total frames since the banner began, so the loop steps only the differences: 29, 4, 6
        // and 6. At sixty a second, 33 frames are 0.55 s, when the first mark has started and the
        // second, due at 0.6 s, has not.
        int frames;
        bool grown[3];
    } checks[] = {
        {29, {false, false, false}}, {33, {true, false, false}}, {39, {true, true, false}}, {45, {true, true, true}}};
    int stepped = 0;
    for (const auto& check : checks) {
        _driver.stepFrames(check.frames - stepped);
        stepped = check.frames;
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(marks[i]->getScale() != 0.0f, check.grown[i]) << check.frames << " " << i;
        }
    }
}

TEST_F(BattlePartyStatusBannerTest, TheBannerLeavesAfterFiveSecondsAndIsRemovedWhenTheStepAsks)
{
    setUpWithStatus(1, "1#atk#10");
    ASSERT_TRUE(_stage->playPartyStatusEffects());
    const float startY = banner()->getPositionY();
    // At 5.25 s the banner is on its way out, already lower but not at its end; 0.3 s later it has
    // moved the full 100. A query that answers false leaves it in place.
    _driver.stepSeconds(5.25);
    EXPECT_FALSE(_stage->isFinishedPartyStatusEffects());
    EXPECT_LT(banner()->getPositionY(), startY);
    _driver.stepSeconds(0.3);
    ASSERT_NE(banner(), nullptr);
    // Read before the next query, since isFinishedPartyStatusEffects removes the banner as it
    // answers true and banner() is null from then on.
    EXPECT_FLOAT_EQ(banner()->getPositionY(), startY - 100.0f);
    EXPECT_TRUE(_stage->isFinishedPartyStatusEffects());
    EXPECT_EQ(banner(), nullptr);
}

TEST_F(BattlePartyStatusBannerTest, AStatusWithoutDataShowsNothing)
{
    setUpWithStatus(2, "", "");
    EXPECT_FALSE(_stage->playPartyStatusEffects());
    EXPECT_EQ(banner(), nullptr);
    // With no banner there is nothing to wait for, so the query answers true at once and does not
    // hold up a step that asks.
    EXPECT_TRUE(_stage->isFinishedPartyStatusEffects());
    EXPECT_EQ(powerDownEffects(), 0);

    // The answer is the same when the battle data is given no status keys at all instead of empty
    // strings.
    setUpBattle(2, {1});
    EXPECT_FALSE(_stage->playPartyStatusEffects());
}

TEST_F(BattlePartyStatusBannerTest, OnlyEnabledUnitsOfATargetAttributePowerDown)
{
    // Six units of attribute 1: the sixth waits on the bench, its view disabled.
    setUpWithStatus(6, "1#atk#10");
    // Checked first so that the result for unit 6 below comes from its disabled view, its
    // attribute being the same as that of the others.
    ASSERT_FALSE(view(6)->isEnable());
    ASSERT_TRUE(_stage->playPartyStatusEffects());
    for (unsigned int number = 1; number <= 5; ++number) {
        EXPECT_EQ(motionOf(number), BattleCharacterMotionCreator::kPowerDown) << number;
        EXPECT_TRUE(view(number)->getMotion()->getLoop()) << number;
    }
    EXPECT_NE(motionOf(6), BattleCharacterMotionCreator::kPowerDown);
    EXPECT_EQ(powerDownEffects(), 5);

    // A status of another attribute powers nobody down.
    setUpWithStatus(2, "4#atk#10");
    ASSERT_TRUE(_stage->playPartyStatusEffects());
    EXPECT_NE(motionOf(1), BattleCharacterMotionCreator::kPowerDown);
}

} // namespace
