/*
 * Puts layout effects on a test battle stage and checks how they choose a file, mirror it, play it
 * and end. Each test builds the stage first, then makes an effect from a type name and a data
 * dictionary. File, sound, scale and position can be read straight after that; visibility and the
 * running timeline change with base()->play, and leaving takes stepped frames. An effect that is
 * still read after it has left the stage is held in a RefPtr, since the stage no longer keeps it
 * alive.
 */
#include "Battle/Action/BattleCCBEffect.h"

#include "Battle/Action/BattleAttackTypeConfig.h"
#include "Battle/Action/BattleCCBDelete.h"
#include "Battle/Action/BattleCCBEffectCharacter.h"
#include "Battle/Action/BattleCCBEffectStage.h"
#include "Battle/Action/BattleCCBFxAttributeDamage.h"
#include "Battle/Action/BattleCCBFxDamage.h"
#include "Core/File/KWFileUtils.h"
#include "EffectStageFixture.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using effecttest::data;
using effecttest::EffectStageFixture;

// Also the path the weapon-hit test expects to be chosen for the "Sword" effect at grade 1, so the
// two uses have to change together.
constexpr const char* kHitLayout = "ccbi/effects/weapon/Fx_d_Sword0_1.ccbi";
// The layout needs a "finish" timeline, because the delete test expects that one to start.
constexpr const char* kStageLayout = "ccbi/effects/stage/Fx_stage_flash.ccbi";

class BattleCCBEffectTest : public EffectStageFixture {};

TEST_F(BattleCCBEffectTest, ALayoutThatCannotBeShownFinishesAtOnce)
{
    buildBattle();
    // A missing file also drops the duration; a root of another class keeps it, so that effect
    // (showing nothing) leaves when its time is up.
    const struct {
        const char* name;
        const char* file;
        // Counted from play at 60 frames a second: the 2.0 seconds given below are 120 frames,
        // while a dropped duration leaves one.
        int framesToLeave;
    } cases[] = {
        {"missing file", "ccbi/effects/none.ccbi", 1},
        {"no file", "", 1},
        // The after-battle layout's root is a plain layer, not a character layout effect.
        {"root of another class", "ccbi/battle/BattleAfterEffect_1.ccbi", 120},
    };
    for (const auto& c : cases) {
        auto* effect = made<BattleCCBEffect>("ccb_on_character",
                                             data({{"Filepath", c.file}, {"Duration", 2.0f}, {"target_number", 1}}));
        ASSERT_NE(effect, nullptr) << c.name;
        // Held here: the effect is released once it leaves, and the wait below still asks it.
        engine::RefPtr<BattleCCBEffect> kept(effect);
        // Finished is already true before play, even in the case that stays for 120 frames: being
        // finished and leaving the stage are separate things.
        EXPECT_TRUE(effect->isFinished()) << c.name;
        EXPECT_EQ(effect->getCCBLayer(), nullptr) << c.name;
        base()->play(effect);
        EXPECT_EQ(framesUntil([&] { return effect->getParent() == nullptr; }), c.framesToLeave) << c.name;
    }
}

TEST_F(BattleCCBEffectTest, TheLayoutStaysHiddenUntilPlayedAndThenRunsTheExecuteTimeline)
{
    buildBattle();
    auto* effect = made<BattleCCBEffect>(
        "ccb_on_character",
        data({{"Filepath", kHitLayout}, {"TimeLine", "play"}, {"Duration", 0.5f}, {"target_number", 11}}));
    ASSERT_NE(effect, nullptr);
    engine::RefPtr<BattleCCBEffect> kept(effect);
    ASSERT_NE(effect->getCCBLayer(), nullptr);
    EXPECT_FALSE(effect->getCCBLayer()->isVisible());
    // Set-up only stores the timeline to run; the name of the playing one stays empty until play.
    EXPECT_EQ(effect->getExecuteTimeLine(), "play");
    EXPECT_EQ(effect->getPlayingTimeLineName(), "");
    base()->play(effect);
    EXPECT_TRUE(effect->getCCBLayer()->isVisible());
    EXPECT_EQ(effect->getPlayingTimeLineName(), "play");
    // A name the layout lacks changes nothing.
    effect->runAnimationForTimeLine("nothing");
    EXPECT_EQ(effect->getPlayingTimeLineName(), "play");
    // 0.5 seconds at 60 frames a second give 30. No frame is stepped between play and this wait,
    // so the count covers the whole stay.
    EXPECT_EQ(framesUntil([&] { return effect->getParent() == nullptr; }), 30);
}

// One side of the battle in one role. The name becomes the suffix of the test name, and mirrored
// is the expected outcome.
struct MirrorCase {
    const char* name;
    const char* characterType;
    int number;
    bool autoReverse;
    bool mirrored;
};

class BattleCCBEffectCharacterMirrorTest : public BattleCCBEffectTest,
                                           public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(BattleCCBEffectCharacterMirrorTest, ACharacterLayoutStandsAtItsCharacterFacingTheOtherSide)
{
    const MirrorCase& c = GetParam();
    buildBattle();
    // The number is stored under the key that fits the role, and the other key stays absent, so
    // the effect can take its character from this one alone.
    const char* key = std::string(c.characterType) == "executor" ? "executor_number" : "target_number";
    engine::Dictionary* setup = data({{"Filepath", kHitLayout}, {"CharacterType", c.characterType}, {key, c.number}});
    // The key is written just for the false case; leaving it out must mean that reversing is on.
    if (!c.autoReverse) {
        setup->setObject(engine::String::create("false"), "AutoReverse");
    }
    auto* effect = made<BattleCCBEffect>("ccb_on_character", setup);
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->getCCBLayer(), nullptr);
    BattleCharacterLayer* character = view(static_cast<unsigned int>(c.number));
    ASSERT_NE(character, nullptr);
    EXPECT_FLOAT_EQ(effect->getPositionX(), character->getPositionX());
    // The centre of the character is added to the height alone; the x position is taken over as it
    // is.
    EXPECT_FLOAT_EQ(effect->getPositionY(), character->getPositionY() + character->getCenterPosition().y);
    // The layout inside the effect is flipped by a negative x scale, so the position checked above
    // belongs to the effect and not to the flipped node.
    EXPECT_FLOAT_EQ(effect->getCCBLayer()->getScaleX(), c.mirrored ? -1.0f : 1.0f);
    EXPECT_EQ(effect->getID(), 42);
}

// An enemy that executes and a unit that is the target are mirrored; the opposite roles are not.
// UnitTarget, for example, sends target_number 2 without an AutoReverse key and expects a scale of
// -1.
INSTANTIATE_TEST_SUITE_P(Sides, BattleCCBEffectCharacterMirrorTest,
                         ::testing::Values(MirrorCase{"EnemyExecutor", "executor", 12, true, true},
                                           MirrorCase{"EnemyExecutorWithoutAutoReverse", "executor", 12, false, false},
                                           MirrorCase{"UnitExecutor", "executor", 1, true, false},
                                           MirrorCase{"EnemyTarget", "target", 11, true, false},
                                           MirrorCase{"UnitTarget", "target", 2, true, true}),
                         [](const ::testing::TestParamInfo<MirrorCase>& info) { return std::string(info.param.name); });

TEST_F(BattleCCBEffectTest, AStageLayoutOfAnEnemyIsMirroredAndShiftedToTheRightEdge)
{
    buildBattle();
    // Scale and position go together. Flipped layouts extend to the left of their origin, so
    // executor 11 needs x 640 to cover the stage again, while unit 3 stays at 0 with scale 1.
    const struct {
        int executor;
        float scaleX;
        float x;
    } cases[] = {{11, -1.0f, 640.0f}, {3, 1.0f, 0.0f}};
    for (const auto& c : cases) {
        auto* effect =
            made<BattleCCBEffect>("ccb_on_stage", data({{"Filepath", kStageLayout}, {"executor_number", c.executor}}));
        ASSERT_NE(effect, nullptr);
        ASSERT_NE(effect->getCCBLayer(), nullptr) << c.executor;
        EXPECT_FLOAT_EQ(effect->getCCBLayer()->getScaleX(), c.scaleX) << c.executor;
        EXPECT_FLOAT_EQ(effect->getCCBLayer()->getPositionX(), c.x) << c.executor;
        EXPECT_EQ(effect->getID(), 0);
    }
}

TEST_F(BattleCCBEffectTest, AWeaponHitShowsTheConfiguredEffectOfTheExecutorsAttackType)
{
    buildBattle();
    // No configuration file: the sword defaults ("Sword", sound 1226), rarity 0 is grade 1.
    auto* hit = made<BattleCCBEffect>("fx_damage", data({{"executor_number", 1}, {"target_number", 11}}));
    ASSERT_NE(hit, nullptr);
    // The data holds no "Filepath", so the path comes from the executor's attack type and rarity.
    EXPECT_EQ(hit->getFilepath(), kHitLayout);
    EXPECT_EQ(hit->getMappingNoSE(), 1226);
    EXPECT_FALSE(hit->isFinished());
    EXPECT_EQ(hit->getID(), 42);
}

TEST_F(BattleCCBEffectTest, AWeaponHitOfAnAttackTypeWithoutDamageEffectsFinishesAtOnceWithoutSound)
{
    // The two empty lists take the damage effects and sounds away; the built-in row of type 7 has
    // three of each.
    engine::Dictionary* config =
        BattleAttackTypeConfig::createConfigData("7", "a.json", "b.json", "c.json", "d.json", "e.atlas", {}, {});
    const std::string folder = KWFileUtils::writablePathForApp("attack_type");
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(folder));
    // Has to be on disk before the battle and the hit are built, so that whichever looks up type 7
    // first finds this file.
    ASSERT_TRUE(engine::PropertyList::writeToFile(config, folder + "/7.plist"));
    setUpBattle(1, {1}, {}, {{"atk_type", "7"}});
    buildStage();
    // The executor is the enemy, number 11, because the attack type given to the battle above
    // applies to it.
    auto* hit = made<BattleCCBEffect>("fx_damage", data({{"executor_number", 11}, {"target_number", 1}}));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->getFilepath(), "");
    EXPECT_EQ(hit->getMappingNoSE(), -1);
    // With neither file nor sound there is nothing to wait for, so the hit is finished before it
    // is played.
    EXPECT_TRUE(hit->isFinished());
}

TEST_F(BattleCCBEffectTest, AnAttributeHitOfAttributeZeroUsesTheFirstAttribute)
{
    setUpBattle(1, {1}, {}, {{"attribute", "0"}, {"rare", "5"}});
    buildStage();
    auto* hit = made<BattleCCBFxAttributeDamage>("fx_attribute_damage", data({{"executor_number", 11}, {"id", 0}}));
    ASSERT_NE(hit, nullptr);
    // Attribute 0 is raised to 1, the first number in the name, and rarity 5 gives the closing 3.
    EXPECT_EQ(hit->getFilepath(), "ccbi/effects/damage/Fx_damage1_3.ccbi");
    EXPECT_EQ(hit->getMappingNoSE(), 1236);
    EXPECT_EQ(hit->getSoundFilepath(), "");
    // A "Filepath" of the data replaces the chosen file.
    auto* given = made<BattleCCBFxAttributeDamage>(
        "fx_attribute_damage", data({{"executor_number", 11}, {"Filepath", "ccbi/effects/damage/Fx_damage1_1.ccbi"}}));
    ASSERT_NE(given, nullptr);
    ASSERT_NE(given->getCCBLayer(), nullptr);
    // The given path replaces the picture alone; the sound still follows the attribute of the
    // executor.
    EXPECT_EQ(given->getMappingNoSE(), 1236);
}

TEST_F(BattleCCBEffectTest, ADeleteEffectLetsItsTargetPlayFinishAndThenEndsIt)
{
    buildBattle();
    // Lasts 60 seconds, so within this test the target can end only through the delete effect.
    auto* target = made<BattleCCBEffect>(
        "ccb_on_stage", data({{"Filepath", kStageLayout}, {"Duration", 60.0f}, {"Tag", 4}, {"executor_number", 1}}));
    ASSERT_NE(target, nullptr);
    engine::RefPtr<BattleCCBEffect> keptTarget(target);
    base()->play(target);
    _driver.stepFrames(2);
    auto* deletion = made<BattleCCBDelete>("delete_ccb", data({{"Tag", 4}, {"Duration", 0.3f}}));
    ASSERT_NE(deletion, nullptr);
    engine::RefPtr<BattleCCBDelete> keptDeletion(deletion);
    EXPECT_EQ(deletion->getID(), 47);
    // The delete effect keeps tag 0 for itself and holds the tag it looks for apart: 4 in the data
    // becomes 5000 + 4 = 5004.
    EXPECT_EQ(deletion->getTag(), 0);
    EXPECT_EQ(deletion->getLayerTag(), 5004);
    EXPECT_FALSE(deletion->getWaitFinish());
    base()->play(deletion);
    // Play starts the "finish" timeline at once, but the target counts as finished only when the
    // 0.3 seconds of the delete effect are over.
    EXPECT_EQ(target->getPlayingTimeLineName(), "finish");
    EXPECT_FALSE(target->isFinished());
    // Slightly more than 0.3 seconds, so the check does not hang on the exact last frame.
    _driver.stepSeconds(0.35);
    EXPECT_TRUE(target->isFinished());
    EXPECT_EQ(target->getParent(), nullptr);
    EXPECT_EQ(deletion->getParent(), nullptr);
}

TEST_F(BattleCCBEffectTest, ADeleteEffectWhoseTagNamesNoLayoutEffectOnlyJoinsAndLeaves)
{
    buildBattle();
    // The bystander: a layout effect with tag 4, which neither case below names, so it must go on
    // untouched.
    engine::RefPtr<BattleCCBEffect> target =
        made<BattleCCBEffect>("ccb_on_stage", data({{"Filepath", kStageLayout}, {"Duration", 60.0f}, {"Tag", 4}}));
    base()->play(target.get());
    engine::RefPtr<BattleCCBDelete> other = made<BattleCCBDelete>("delete_ccb", data({{"Tag", 9}, {"Duration", 5.0f}}));
    base()->play(other.get());
    const struct {
        const char* name;
        int tag;
    } cases[] = {{"no child of the tag", 8}, {"another delete effect", 9}};
    for (const auto& c : cases) {
        // The other delete effect answers to its tag here as it would had the stage kept one.
        other->setTag(c.tag == 9 ? 5009 : 0);
        engine::RefPtr<BattleCCBDelete> deletion = made<BattleCCBDelete>("delete_ccb", data({{"Tag", c.tag}}));
        base()->play(deletion.get());
        // Joining is checked before a frame is stepped, since one frame is enough for the delete
        // effect to leave again.
        EXPECT_EQ(deletion->getParent(), base()) << c.name;
        _driver.stepFrames(1);
        EXPECT_EQ(deletion->getParent(), nullptr) << c.name;
        EXPECT_FALSE(target->isFinished()) << c.name;
        EXPECT_FALSE(other->isFinished()) << c.name;
        // "finish" here would mean that the delete effect had reached a layout effect with a
        // different tag.
        EXPECT_EQ(target->getPlayingTimeLineName(), "") << c.name;
    }
}

TEST_F(BattleCCBEffectTest, InDebugModeEveryLayoutEffectReadsItsFileAgain)
{
    buildBattle();
    for (bool debug : {false, true}) {
        // Emptied in both passes; otherwise the entry cached without debug mode would still be
        // there in the second pass and fail the check.
        KWCCBCache::getInstance()->removeAllCache();
        // Set before the effect is made, because the layout file is read while the effect is being
        // set up.
        _system->setDebugMode(debug);
        auto* effect = made<BattleCCBEffect>("ccb_on_stage", data({{"Filepath", kStageLayout}}));
        ASSERT_NE(effect, nullptr);
        EXPECT_NE(effect->getCCBLayer(), nullptr);
        EXPECT_EQ(KWCCBCache::getInstance()->isCached(kStageLayout), !debug) << debug;
    }
    _system->setDebugMode(false);
}

} // namespace
