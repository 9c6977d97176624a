/*
 * Checks where effects tied to a character stand or fly, what they draw through, and when they
 * end. Most tests make an effect by name from a settings dictionary, play it on the base layer and
 * compare positions with the views on the stage. The outer effect carries the position, while an
 * inner effect added as its child on playing does the drawing. Character data such as size or
 * attribute is set before the effect is made, because the expected place, layout or sound derives
 * from it. Effects are held by references, so they can still be read after leaving their parent.
 */
#include "Battle/Action/BattleCCBEffectCharacter.h"
#include "Battle/Action/CharacterBottomCCBEffect.h"
#include "Battle/Action/CharacterCCBEffect.h"
#include "Battle/Action/CharacterTopParticlesEffect.h"
#include "Battle/Action/CommandStrongAttackEffect.h"
#include "Battle/Action/DeleteEffect.h"
#include "Battle/Action/MoveToCharacterCCBEffect.h"
#include "Battle/Action/MoveToPointFromTopAtRandomCCBEffect.h"
#include "Battle/Action/ParticleSystemEffect.h"
#include "Core/Json/DataConverter.h"
#include "EffectStageFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using effecttest::data;
using effecttest::EffectStageFixture;
using effecttest::xy;

constexpr const char* kFlight = "ccbi/effects/fly/Fx_fly_ball.ccbi";

class PlacedEffectTest : public EffectStageFixture {
protected:
    // The centre is an offset from the view's position, so the two are added. It is worked out on
    // each call and follows a view that moves or changes.
    engine::Vec2 centreOf(unsigned int number) const
    {
        return view(number)->getPosition() + view(number)->getCenterPosition();
    }

    // Looks at direct children only and matches by dynamic cast, so classes derived from the type
    // count as well. The pointers are not retained.
    template <typename T> std::vector<T*> childrenOf(engine::Node* node) const
    {
        std::vector<T*> found;
        for (engine::Node* child : node->getChildren()) {
            if (auto* typed = dynamic_cast<T*>(child)) {
                found.push_back(typed);
            }
        }
        return found;
    }
};

void expectNear(const engine::Vec2& actual, const engine::Vec2& expected, const std::string& what)
{
    // The small tolerance absorbs float rounding in moved positions, and comparing each axis
    // separately shows which one is off.
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

TEST_F(PlacedEffectTest, AFlightFromTheExecutorStartsInFrontOfItsCentreAndReachesTheTarget)
{
    buildBattle();
    // Size 1.5 turns the 20 points in front of the centre into 30. With the caller's 5 and 7 the
    // flight starts 35 to the right of the centre and 7 above it.
    character(1)->setupWithData(characterData({{"size", "1.5"}}));
    engine::Dictionary* setup = data({{"Filepath", kFlight},
                                      {"executor_number", 1},
                                      {"target_number", 11},
                                      {"Duration", 2.0f},
                                      {"ActionDuration", 0.5f},
                                      {"PositionXY", xy(5.0f, 7.0f)}});
    engine::RefPtr<BattleLayerEffect> flight = made("move_to_target_from_executor_ccb", setup);
    ASSERT_TRUE(flight);
    EXPECT_EQ(flight->getID(), 17);
    // 20 points times the size in front of the unit's centre, plus the caller's offset.
    const engine::Vec2 start = centreOf(1) + engine::Vec2(30.0f + 5.0f, 7.0f);
    base()->play(flight.get());
    // Read after playing but before any frame is stepped, so the flight has not yet moved from its
    // start.
    expectNear(flight->getPosition(), start, "start");
    auto inner = childrenOf<BattleCCBEffectCharacter>(flight.get());
    ASSERT_EQ(inner.size(), 1u);
    // The inner effect stays at its parent's origin; an offset here would be added to the outer
    // one and shift the drawing twice.
    expectNear(inner.front()->getPosition(), engine::Vec2(0.0f, 0.0f), "inner");
    // The caller's offset applies to the start only: the flight aims at the plain centre of the
    // target.
    expectNear(flight->getTargetPos(), centreOf(11), "target position");
    // ActionDuration is the flight time and Duration the whole life. After 0.5 s the effect has
    // arrived but goes on, and another 1.5 s complete the 2 s.
    _driver.stepSeconds(0.5);
    expectNear(flight->getPosition(), centreOf(11), "arrival");
    EXPECT_FALSE(flight->isFinished());
    _driver.stepSeconds(1.5);
    EXPECT_TRUE(flight->isFinished());
    EXPECT_EQ(flight->getParent(), nullptr);
}

TEST_F(PlacedEffectTest, EachMovingEffectFliesToItsOwnCharacterOrShowsNothing)
{
    buildBattle();
    const struct {
        const char* name;
        int id;
        // Zero means that no character is flown to, and then the effect must finish at once
        // without children.
        unsigned int flyTo;
    } cases[] = {
        {"move_to_character_ccb", 16, 0},
        {"move_to_target_ccb", 17, 11},
        {"move_to_executor_ccb", 19, 2},
        {"move_to_executor_from_target_ccb", 19, 2},
    };
    for (const auto& c : cases) {
        // Executor and target are both given to every name. The plain "move_to_character_ccb"
        // takes neither of them, as no CharacterType says which one is meant.
        engine::RefPtr<BattleLayerEffect> effect = made(
            c.name, data({{"Filepath", kFlight}, {"executor_number", 2}, {"target_number", 11}, {"Duration", 1.0f}}));
        ASSERT_TRUE(effect) << c.name;
        EXPECT_EQ(effect->getID(), c.id) << c.name;
        base()->play(effect.get());
        if (c.flyTo == 0) {
            EXPECT_TRUE(effect->isFinished()) << c.name;
            EXPECT_EQ(effect->getChildrenCount(), 0u) << c.name;
            continue;
        }
        expectNear(effect->getTargetPos(), centreOf(c.flyTo), c.name);
        _driver.stepSeconds(1.0);
        EXPECT_TRUE(effect->isFinished()) << c.name;
    }
    // An enemy's front is to its left: 20 points times its size.
    character(11)->setupWithData(characterData({{"size", "2"}}));
    // Made with its concrete type to reach the number of the character flown to. That number is
    // the executor's, 2, although the flight starts at target 11.
    engine::RefPtr<MoveToCharacterCCBEffect> fromTarget = made<MoveToCharacterCCBEffect>(
        "move_to_executor_from_target_ccb", data({{"executor_number", 2}, {"target_number", 11}}));
    EXPECT_EQ(fromTarget->getTargetCharacterNumber(), 2);
    base()->play(fromTarget.get());
    // Twenty points times size 2 are 40, subtracted because an enemy faces left; a unit's would be
    // added.
    expectNear(fromTarget->getPosition(), centreOf(11) - engine::Vec2(40.0f, 0.0f), "from the target");
}

TEST_F(PlacedEffectTest, ThePlacedEffectsStandAtTheirCharacterAndDrawThroughAnInnerEffect)
{
    buildBattle();
    engine::RefPtr<BattleLayerEffect> overHead =
        made("character_top_particles", data({{"Filepath", "particles/poison.plist"}, {"target_number", 11}}));
    // The place is set before playing, 100 points above the view's position and not above its
    // centre.
    expectNear(overHead->getPosition(), view(11)->getPosition() + engine::Vec2(0.0f, 100.0f), "over the head");
    base()->play(overHead.get());
    ASSERT_EQ(childrenOf<ParticleSystemEffect>(overHead.get()).size(), 1u);

    // CharacterType picks which number is used, so the effect stands at the executor, 12, with no
    // target given.
    engine::RefPtr<BattleLayerEffect> onCharacter =
        made("character_ccb", data({{"Filepath", kFlight}, {"CharacterType", "executor"}, {"executor_number", 12}}));
    base()->play(onCharacter.get());
    // Only the height comes from the centre; x is the view's own, which is why centreOf is not
    // used here.
    expectNear(onCharacter->getPosition(),
               engine::Vec2(view(12)->getPositionX(), view(12)->getPositionY() + view(12)->getCenterPosition().y),
               "character");
    auto inner = childrenOf<BattleCCBEffectCharacter>(onCharacter.get());
    ASSERT_EQ(inner.size(), 1u);
    expectNear(inner.front()->getPosition(), engine::Vec2(0.0f, 0.0f), "inner of the character effect");
    EXPECT_FALSE(inner.front()->getWaitFinish());

    engine::RefPtr<BattleLayerEffect> underFoot =
        made("character_bottom_ccb", data({{"Filepath", kFlight}, {"target_number", 2}}));
    expectNear(underFoot->getPosition(), view(2)->getPosition(), "under the feet");
    base()->play(underFoot.get());
    EXPECT_EQ(childrenOf<BattleCCBEffectCharacter>(underFoot.get()).size(), 1u);
}

TEST_F(PlacedEffectTest, TheStrongAttackTakesTheLayoutAndSoundOfTheExecutorsAttribute)
{
    // Attribute 3 leads to a numbered layout and a sound. Attribute 7 has neither: the path stops
    // after the folder and the sound number is 0.
    const struct {
        const char* attribute;
        const char* file;
        int sound;
    } cases[] = {{"3", "ccbi/effects/command/10013.ccbi", 1238}, {"7", "ccbi/effects/command/", 0}};
    buildBattle(1, 1);
    for (const auto& c : cases) {
        character(11)->setupWithData(characterData({{"attribute", c.attribute}}));
        // Kept in a variable because making the effect writes the layout's path into this
        // dictionary, where it is read back below. The given sound delay of 3 does not survive: 0
        // is expected.
        engine::Dictionary* setup = data({{"executor_number", 11}, {"SEDelay", 3.0f}});
        engine::RefPtr<BattleLayerEffect> effect = made("command_strong_attack", setup);
        ASSERT_TRUE(effect);
        EXPECT_EQ(DataConverter::toString(setup->objectForKey("Filepath"), ""), c.file) << c.attribute;
        EXPECT_EQ(effect->getMappingNoSE(), c.sound) << c.attribute;
        EXPECT_FLOAT_EQ(effect->getDelaySE(), 0.0f) << c.attribute;
        EXPECT_EQ(effect->getID(), 25);
        // The effect's own file path holds a name; the layout's path is found in the settings
        // instead.
        EXPECT_EQ(effect->getFilepath(), "comand_strong_attack");
    }
}

TEST_F(PlacedEffectTest, TheRandomSpawnerRainsLayoutsOverTheOtherHalfOfTheStage)
{
    buildBattle();
    const engine::Size field = _stage->getVisibleSizeForFitTop();
    const struct {
        int count;
        // A count of zero must still let the effect finish, with nothing spawned.
        int executor;
    } cases[] = {{0, 1}, {4, 1}, {3, 11}};
    for (const auto& c : cases) {
        engine::RefPtr<BattleLayerEffect> rain =
            made("move_to_point_from_top_random", data({{"Filepath", kFlight},
                                                        {"Count", c.count},
                                                        {"Duration", 2.0f},
                                                        {"executor_number", c.executor},
                                                        {"target_number", 11}}));
        ASSERT_TRUE(rain);
        EXPECT_EQ(rain->getID(), 0);
        base()->play(rain.get());
        std::vector<engine::Vec2> spawned;
        // At 60 frames a second, 130 frames are about 2.17 s, just past the 2 s duration, so all
        // spawns fall inside the loop.
        for (int frame = 0; frame < 130; ++frame) {
            _driver.stepFrames(1);
            for (auto* effect : childrenOf<BattleCCBEffectCharacter>(base())) {
                // The tag marks a layout as already seen, so each is counted once, at its position
                // in the frame it first appears. Layouts left from an earlier case carry the mark
                // and stay out of the next count.
                if (effect->getTag() != 77) {
                    effect->setTag(77);
                    spawned.push_back(effect->getPosition());
                }
            }
        }
        EXPECT_TRUE(rain->isFinished()) << c.count;
        ASSERT_EQ(spawned.size(), static_cast<std::size_t>(c.count)) << c.count;
        for (const engine::Vec2& at : spawned) {
            // Distance from the middle toward the side opposite the executor. On a field 640 wide,
            // a unit's layouts lie from x 420 up to but not including 520, and an enemy's from 220
            // down to but not including 120.
            const float away = c.executor < 11 ? at.x - field.width / 2.0f : field.width / 2.0f - at.x;
            EXPECT_GE(away, 100.0f) << c.count;
            EXPECT_LT(away, 200.0f) << c.count;
            EXPECT_GE(at.y, 0.0f);
            EXPECT_LE(at.y, 240.0f);
        }
    }
}

TEST_F(PlacedEffectTest, ADeleteEffectEndsTheTaggedEffectOfTheNodeItIsPlayedOn)
{
    buildBattle();
    // Ten seconds are far more than this test lets pass, so only a deletion can end the effect.
    engine::RefPtr<BattleLayerEffect> target = made("time_control", data({{"Duration", 10.0f}, {"Tag", 3}}));
    base()->play(target.get());
    // Without a PositionXY a time effect stands far off the stage.
    EXPECT_EQ(target->getPosition(), engine::Vec2(-1000.0f, -1000.0f));
    engine::RefPtr<BattleLayerEffect> otherDelete = made("delete", data({{"Tag", 6}}));
    // A delete effect answering to its tag is never ended by another.
    otherDelete->setTag(5006);
    // Added as a child and not played, since playing a delete effect finishes and removes it at
    // once.
    base()->addChild(otherDelete.get());
    // Tag 3 comes last so that the target is first seen to survive 6, which only the other delete
    // effect answers to, and 9, which nothing does.
    for (int tag : {6, 9, 3}) {
        engine::RefPtr<BattleLayerEffect> deletion = made("delete", data({{"Tag", tag}}));
        EXPECT_EQ(deletion->getID(), 26);
        EXPECT_EQ(deletion->getTag(), 0);
        EXPECT_FALSE(deletion->getWaitFinish());
        base()->play(deletion.get());
        // No frame is stepped in this loop: the deletion does its work and leaves its parent
        // within the call to play.
        EXPECT_EQ(deletion->getParent(), nullptr) << tag;
        EXPECT_TRUE(deletion->isFinished()) << tag;
        EXPECT_EQ(target->isFinished(), tag == 3) << tag;
        EXPECT_FALSE(otherDelete->isFinished()) << tag;
    }
    EXPECT_EQ(target->getParent(), nullptr);
}

TEST_F(PlacedEffectTest, TheSoundEffectEndsOnTheNextStepAndTheTimeEffectAfterItsDuration)
{
    buildBattle();
    engine::RefPtr<BattleLayerEffect> sound = made("play_se", data({{"SEMappingNo", 1226}}));
    EXPECT_FALSE(sound->getWaitFinish());
    engine::RefPtr<BattleLayerEffect> time =
        made("time_control", data({{"Duration", 0.5f}, {"PositionXY", xy(10.0f, 20.0f)}}));
    base()->play(sound.get());
    base()->play(time.get());
    EXPECT_EQ(time->getPosition(), engine::Vec2(10.0f, 20.0f));
    EXPECT_EQ(framesUntil([&] { return sound->isFinished(); }), 1);
    // The wait for the sound already used one frame, so 29 more make 30 frames, which are the 0.5
    // s of the duration.
    EXPECT_EQ(framesUntil([&] { return time->isFinished(); }), 29);
}

} // namespace
