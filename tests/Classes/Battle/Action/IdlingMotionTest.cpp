/*
 * Checks how idling motions move a character home, pass from their opening animation into a loop,
 * and hang a charge or chant effect on the skeleton's layer. Motions are made for a view of the
 * built battle, played on it, and then watched as the driver steps frames. A character's attribute
 * and the effect setting have to be in place before the motion is made and played, since the
 * outcome depends on them. The expected frame numbers follow from durations in seconds at 60
 * frames per second.
 */
#include "Battle/Action/BattleEffectCreator.h"
#include "Battle/Action/BattleLayerEffect.h"
#include "Battle/Action/IdlingATMotion.h"
#include "Battle/Action/IdlingAttackMotion.h"
#include "Battle/Action/IdlingMagicMotion.h"
#include "Core/Json/DataConverter.h"
#include "MotionFamilyFixture.h"

#include "engine/actions/ActionInterval.h"
#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Creator = BattleCharacterMotionCreator;

class IdlingMotionTest : public testsupport::MotionFamilyFixture {
protected:
    // The effects of the tag on the node.
    static int effectsTagged(engine::Node* node, int tag)
    {
        // Counts direct children instead of looking one up by tag, since a lookup could not tell a
        // single effect from a doubled one.
        int count = 0;
        for (engine::Node* child : node->getChildren()) {
            count += child->getTag() == tag ? 1 : 0;
        }
        return count;
    }
    // Unit 1 with its master data's attack attribute.
    void giveAttribute(unsigned int number, int attribute)
    {
        // The number may also be an enemy's, such as 11.
        BattleCharacter* who = character(static_cast<int>(number));
        // The text made by to_string lives until the end of this statement, so its pointer stays
        // valid through both calls.
        who->setupWithData(characterData({{"attribute", std::to_string(attribute).c_str()}}));
        // The view is set up again after the character, so that it is built from the new data.
        view(number)->setupWithCharacter(who);
    }
};

TEST_F(IdlingMotionTest, AnIdlingAwayFromHomeWalksBackAfterAShortWaitAndOneAtHomeStays)
{
    buildBattle();
    BattleCharacterLayer* layer = view(1);
    const engine::Vec2 home = layer->getDefaultPosition();
    // The offset of 30 gives the motion a way to walk; without it there would be no action to
    // check.
    viewAt(1, home + engine::Vec2(30.0f, 0.0f));
    BattleCharacterMotion* motion = makeMotion(Creator::kIdling, layer, nullptr, nullptr);
    ASSERT_NE(motion->getActionNodeSequence(), nullptr);
    EXPECT_EQ(motion->getActionNode(), layer);
    // A wait of 0.05 s and a walk of 0.2 s, together 15 frames, which are stepped below as 3 + 6 +
    // 6.
    EXPECT_FLOAT_EQ(motion->getActionNodeSequence()->getDuration(), 0.25f);
    playOn(layer, motion);
    _driver.stepFrames(3);
    EXPECT_FLOAT_EQ(layer->getPosition().x, home.x + 30.0f) << "still waiting after 0.05 s";
    _driver.stepFrames(6);
    // 6 of the walk's 12 frames have passed, so half of the 30 is left.
    EXPECT_NEAR(layer->getPosition().x, home.x + 15.0f, 0.01f) << "half way after 0.1 s of the walk";
    _driver.stepFrames(6);
    EXPECT_FLOAT_EQ(layer->getPosition().x, home.x);

    viewAt(2, view(2)->getDefaultPosition());
    BattleCharacterMotion* atHome = makeMotion(Creator::kIdling, view(2), nullptr, nullptr);
    // With no distance to cover the motion has no action sequence at all, so callers must expect
    // null here.
    EXPECT_EQ(atHome->getActionNodeSequence(), nullptr);
}

TEST_F(IdlingMotionTest, AnIdlingPlaysTheJumpIntoItsLoopAndFinishesAfterTheLoopsFirstPass)
{
    buildBattle();
    struct Case {
        MotionID id;
        const char* loop;
        // "jump" (0.25 s) and the loop (1 s, 0.5 s for the status poses); "damage.json" has no
        // "jump", so a status pose starts on its loop.
        int finishFrame;
    };
    // With 15 frames of jump, 75 is 15 + 60 and 45 is 15 + 30; the status poses have no jump and
    // take just the 30 of their loop. kJumpFly ends in the same loop as kIdling, at the same
    // frame.
    const Case cases[] = {
        {Creator::kIdling, "idling", 75},        {Creator::kIdlingAttack, "idling-attack", 45},
        {Creator::kPoison, "status-poison", 30}, {Creator::kStatusAlert, "status-alert", 30},
        {Creator::kATIdling, "at-idling", 75},   {Creator::kJumpFly, "idling", 75},
    };
    for (const Case& c : cases) {
        BattleCharacterMotion* motion = makeMotion(c.id, view(1), nullptr, nullptr);
        playOn(view(1), motion);
        EXPECT_EQ(framesUntilFinished(motion), c.finishFrame) << c.loop;
        EXPECT_EQ(motion->getActionName(), c.loop);
        // 90 frames are longer than the longest loop of 60, so the loop must have started over.
        // Finished therefore means that the first pass is done, not that the animation has
        // stopped.
        _driver.stepFrames(90);
        EXPECT_EQ(playing(motion), c.loop) << "the loop goes on";
    }
}

TEST_F(IdlingMotionTest, AUnitsAttackIdlingShowsTheChargeOfItsAttributeAtItsFeetOnce)
{
    buildBattle();
    // Comes before the motion is made, which reports this attribute as soon as it exists.
    giveAttribute(1, 3);
    BattleCharacterLayer* layer = viewAt(1, view(1)->getDefaultPosition() + engine::Vec2(10.0f, 0.0f));
    engine::Node* holder = layer->getSkeletonLayer();
    auto* motion = dynamic_cast<IdlingAttackMotion*>(makeMotion(Creator::kIdlingAttack, layer, nullptr, nullptr));
    ASSERT_NE(motion, nullptr);
    EXPECT_EQ(motion->getAttackAttribute(), 3);
    playOn(layer, motion);
    // The charge of the attack idling is found by tag 20003, the chant of the magic idling by
    // 20004.
    auto* effect = dynamic_cast<BattleLayerEffect*>(holder->getChildByTag(20003));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(BattleEffectCreator::getEffectName(static_cast<EffectID>(effect->getID())), "ccb_on_character");
    engine::Dictionary* data = effect->getSetupData();
    // Attribute 3 gives the last digit of the file name, and the unit is both executor and target
    // of its own effect.
    EXPECT_EQ(DataConverter::toString(data->objectForKey("Filepath"), ""), "ccbi/effects/magic/charge13.ccbi");
    EXPECT_EQ(DataConverter::toInt(data->objectForKey("executor_number"), 0), 1);
    EXPECT_EQ(DataConverter::toInt(data->objectForKey("target_number"), 0), 1);
    // The place is relative to the holder, at the middle of its bottom edge, so moving the view by
    // 10 does not change it.
    EXPECT_FLOAT_EQ(effect->getPosition().x, holder->getContentSize().width * 0.5f);
    EXPECT_FLOAT_EQ(effect->getPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(effect->getDelay(), 0.2f);
    EXPECT_FLOAT_EQ(effect->getDuration(), 600.0f);
    EXPECT_FALSE(effect->getWaitFinish());
    EXPECT_FALSE(effect->isIgnoreAnchorPointForPosition());

    // Played again: still one chant for the magic idling beside the new skeleton.
    BattleCharacterMotion* magic = makeMotion(Creator::kIdlingMagic, layer, nullptr, nullptr);
    playOn(layer, magic);
    // A second play on the same holder must neither add another chant nor bring back the charge
    // that the attack idling left there.
    magic->play(holder);
    EXPECT_EQ(effectsTagged(holder, 20004), 1);
    EXPECT_EQ(effectsTagged(holder, 20003), 0);
    EXPECT_EQ(
        DataConverter::toString(
            dynamic_cast<BattleLayerEffect*>(holder->getChildByTag(20004))->getSetupData()->objectForKey("Filepath"),
            ""),
        "ccbi/effects/magic/chant03.ccbi");
}

TEST_F(IdlingMotionTest, TheAttributeEffectNeedsAUnitAKnownAttributeAndFullEffects)
{
    buildBattle();
    struct Case {
        const char* what;
        unsigned int number;
        int attribute;
        bool simple;
        bool shown;
    };
    // Four of the cases share view 1, so a charge left over from attribute 6 would make the
    // attribute 7 case fail.
    const Case cases[] = {
        {"a unit of attribute 0", 1, 0, false, true},    {"a unit of attribute 6", 1, 6, false, true},
        {"attribute 7 has no file", 1, 7, false, false}, {"an enemy", 11, 3, false, false},
        {"simple stage effects", 1, 3, true, false},
    };
    for (const Case& c : cases) {
        giveAttribute(c.number, c.attribute);
        // Written in every pass, so that a case does not inherit the setting of the one before.
        engine::UserDefault::getInstance()->setBoolForKey("effectModeBattleStage", c.simple);
        BattleCharacterLayer* layer = view(c.number);
        BattleCharacterMotion* motion = makeMotion(Creator::kIdlingAttack, layer, nullptr, nullptr);
        playOn(layer, motion);
        // Compares presence with the expected flag, so a missing charge and an unwanted one both
        // fail.
        EXPECT_EQ(layer->getSkeletonLayer()->getChildByTag(20003) != nullptr, c.shown) << c.what;
        EXPECT_NE(motion->getSkeletonNode(), nullptr) << c.what << ": the animation plays all the same";
    }
    // The setting is shared through a singleton and would reach later tests. The EXPECT checks
    // above do not leave the test, so this line runs even after one fails.
    engine::UserDefault::getInstance()->setBoolForKey("effectModeBattleStage", false);

    IdlingMagicMotion magic;
    // Set up without a character, the motion has no attribute to read and reports -1, which the
    // table below maps to no file.
    magic.setup(nullptr, nullptr, nullptr);
    EXPECT_EQ(magic.getAttackAttribute(), -1);
    // Attribute 0 shares the files of attribute 1, 1 to 6 use their own digit, and values outside
    // 0 to 6 give an empty path.
    const struct {
        int attribute;
        const char* charge;
        const char* chant;
    } files[] = {{-1, "", ""},
                 {0, "ccbi/effects/magic/charge11.ccbi", "ccbi/effects/magic/chant01.ccbi"},
                 {1, "ccbi/effects/magic/charge11.ccbi", "ccbi/effects/magic/chant01.ccbi"},
                 {2, "ccbi/effects/magic/charge12.ccbi", "ccbi/effects/magic/chant02.ccbi"},
                 {6, "ccbi/effects/magic/charge16.ccbi", "ccbi/effects/magic/chant06.ccbi"},
                 {7, "", ""}};
    // Needs no setup, as the path is asked for with the attribute as argument.
    IdlingAttackMotion attack;
    for (const auto& f : files) {
        EXPECT_EQ(attack.getEffectPathByAttribute(f.attribute), f.charge) << f.attribute;
        EXPECT_EQ(magic.getEffectPathByAttribute(f.attribute), f.chant) << f.attribute;
    }
    // The plain idling has no file even for 3, where the attack and magic idlings have one.
    EXPECT_EQ(IdlingMotion().getEffectPathByAttribute(3), "");
}

TEST_F(IdlingMotionTest, TheATIdlingReadsBaseJsonWhateverTheSettingsName)
{
    buildBattle();
    // The settings name another file and another action, so the checks below would show it if
    // either were taken over.
    BattleCharacterMotion* motion =
        makeMotion(Creator::kATIdling, view(1), nullptr,
                   settings({{"MotionFilePath", text("damage.json")}, {"ActionName", text("status-sleep")}}));
    EXPECT_EQ(motion->getID(), Creator::kATIdling);
    EXPECT_EQ(motion->getDataFilePath(), "base.json");
    EXPECT_EQ(motion->getActionName(), "at-idling");
    EXPECT_TRUE(motion->getLoop());
    playOn(view(1), motion);
    // The action name is that of the loop, but right after the start the opening animation is
    // still playing, so the two differ here.
    EXPECT_EQ(playing(motion), "at-jump");
}

} // namespace
