/*
 * Plays the effects of a plist on a battle stage frame by frame and checks where they show and in
 * which frame they leave; a second test takes a wall through its whole life. The first test starts
 * an entry when the loop reaches its frame, steps the driver once, then looks for effects that
 * have lost their parent. Start and end are both counted on the driver's frame counter, so they
 * can be compared exactly. Text dumps of the node tree are taken during the loop, because the
 * nodes they name may be gone by the time the checks run.
 */
#include "Battle/Action/BattleCCBEffect.h"
#include "Battle/Action/BuffEffectWall.h"
#include "Battle/Stage/BattleStageEffectLayer.h"
#include "Core/Json/DataConverter.h"
#include "Core/Widget/KWLabel.h"
#include "EffectStageFixture.h"

#include "engine/platform/PropertyList.h"
#include "engine/render/TreeDump.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using effecttest::data;
using effecttest::EffectStageFixture;

// One effect of the list: the frame its duration ends and the frame it was seen gone.
struct Played {
    // The RefPtr keeps an effect alive after its layer drops it, so its parent, position and CCB
    // layer can still be read. A goneFrame of -1 means not yet seen gone; an effect that outlasts
    // the loop keeps it and fails the comparison with endFrame.
    std::string name;
    engine::RefPtr<BattleLayerEffect> effect;
    long long endFrame = 0;
    long long goneFrame = -1;
};

class EffectListTest : public EffectStageFixture {
protected:
    static engine::Array* effectList()
    {
        return engine::PropertyList::readArrayFromFile(std::string(DH_TEST_DATA_DIR) +
                                                       "/Battle/effects/effect_list.plist");
    }

    static bool dumpHas(const std::string& dump, const std::string& text)
    {
        // This is a plain substring search over the whole dump, so a short name also matches
        // longer ones: "BattleCCBEffect" would be found in "BattleCCBEffectCutin".
        return dump.find(text) != std::string::npos;
    }

    // The damage of one hit on `target`, as the battle's action hands it to the character's view.
    static engine::Dictionary* hit(int target, int value)
    {
        engine::Dictionary* hit = data({{"executor_number", 1},
                                        {"DamageValue", value},
                                        {"damage_value", value},
                                        {"DamageType", 1},
                                        {"damage_target_no", target}});
        // The flag is set apart from the list because Value has no constructor for bool: a false
        // passed there would be promoted to int and stored as an Integer.
        hit->setObject(engine::Bool::create(false), "is_critical");
        return hit;
    }
};

TEST_F(EffectListTest, AnActionsEffectsShowAtTheirTargetsAndEachLeavesInTheFrameItsDurationEnds)
{
    buildBattle();
    engine::RefPtr<engine::Array> list = effectList();
    ASSERT_TRUE(list);
    std::vector<Played> played;
    bool hitsShown = false;
    std::string dumpAtHits;
    std::string dumpAtStart;
    engine::Vec2 flightStart;
    for (int frame = 0; frame <= 150; ++frame) {
        const double now = frame * _driver.step();
        for (engine::Ref* entry : *list) {
            auto* setup = dynamic_cast<engine::Dictionary*>(entry);
            // "At" is in seconds and is rounded to the nearest frame at 60 per second, so 0.5
            // gives frame 30. Rounding keeps a float just under a whole frame from starting one
            // frame early.
            const int at =
                static_cast<int>(std::lround(DataConverter::toFloat(setup->objectForKey("At"), 0.0f) * 60.0f));
            if (at != frame) {
                continue;
            }
            const std::string name = DataConverter::toString(setup->objectForKey("Name"), "");
            // The effect gets a copy of the entry, so top-level keys set on it do not reach the
            // list being iterated.
            BattleLayerEffect* effect = made(name.c_str(), setup->shallowCopy());
            ASSERT_NE(effect, nullptr) << name;
            base()->play(effect);
            // Duration is turned into frames the same way: an effect of 0.5 s played at count 10
            // must be gone at count 40.
            const long long end = _driver.frameCount() + std::lround(effect->getDuration() * 60.0f);
            played.push_back({name, effect, end});
            if (name == "move_to_target_from_executor_ccb") {
                // Taken before the next step, while the effect is still at its starting point.
                flightStart = effect->getPosition();
            }
        }
        if (frame == 0) {
            // No frame has been stepped yet, so this shows what play() puts in the tree at once.
            dumpAtStart = engine::dumpTree(base());
        }
        // Runs after this frame's entries have been played, so the dump holds them together with
        // the damage numbers. The flag limits it to one pass, as the time condition stays true
        // from here on.
        if (now >= 0.5 && !hitsShown) {
            // Two hits of one action on enemy 11: the second shows its own number beside the total.
            view(11)->playDamageEffect(hit(11, 30), base());
            view(11)->playDamageEffect(hit(11, 20), base());
            hitsShown = true;
            dumpAtHits = engine::dumpTree(base());
        }
        _driver.stepFrames(1);
        for (Played& p : played) {
            // Checked after the step, so the count is that of the frame in which the effect left;
            // the test for a negative value keeps the first such frame.
            if (p.goneFrame < 0 && p.effect->getParent() == nullptr) {
                p.goneFrame = _driver.frameCount();
            }
        }
    }

    EXPECT_TRUE(dumpHas(dumpAtStart, "CharacterSerifEffect")) << dumpAtStart;
    EXPECT_TRUE(dumpHas(dumpAtStart, "Onward!")) << dumpAtStart;
    EXPECT_TRUE(dumpHas(dumpAtStart, "CharacterCutinV3Effect")) << dumpAtStart;
    EXPECT_TRUE(dumpHas(dumpAtStart, "BattleCCBEffectCutin")) << dumpAtStart;
    EXPECT_TRUE(dumpHas(dumpAtStart, "Blaze")) << dumpAtStart;
    EXPECT_TRUE(dumpHas(dumpAtHits, "BattleCCBFxDamage")) << dumpAtHits;
    EXPECT_TRUE(dumpHas(dumpAtHits, "BattleCCBFxAttributeDamage")) << dumpAtHits;
    EXPECT_TRUE(dumpHas(dumpAtHits, "DamageValueTotalEffect")) << dumpAtHits;
    EXPECT_TRUE(dumpHas(dumpAtHits, "DamageValueAddEffect")) << dumpAtHits;
    // The total of the two hits, 30 + 20.
    EXPECT_TRUE(dumpHas(dumpAtHits, "text=\"50\"")) << dumpAtHits;
    EXPECT_EQ(view(11)->getHPLabel()->getString(), "50");

    for (const Played& p : played) {
        EXPECT_EQ(p.goneFrame, p.endFrame) << p.name;
        if (p.name == "fx_damage" || p.name == "fx_attribute_damage") {
            auto* hitEffect = dynamic_cast<BattleCCBEffect*>(p.effect.get());
            ASSERT_NE(hitEffect->getCCBLayer(), nullptr) << p.name;
            // The two effects strike opposite sides: "fx_damage" lands on unit 2,
            // "fx_attribute_damage" on enemy 11.
            const unsigned int target = p.name == "fx_damage" ? 2 : 11;
            EXPECT_FLOAT_EQ(hitEffect->getPositionX(), view(target)->getPositionX()) << p.name;
            // The enemy's weapon hit on a unit is mirrored; the unit's hit on an enemy is not.
            EXPECT_FLOAT_EQ(hitEffect->getCCBLayer()->getScaleX(), p.name == "fx_damage" ? -1.0f : 1.0f) << p.name;
        }
        if (p.name == "move_to_target_from_executor_ccb") {
            // The flight runs from the centre of unit 1 to the centre of enemy 11. The end point
            // is read after the effect has left the stage, where it keeps its last position.
            EXPECT_EQ(flightStart, view(1)->getPosition() + view(1)->getCenterPosition());
            EXPECT_EQ(p.effect->getPosition(), view(11)->getPosition() + view(11)->getCenterPosition());
        }
    }
}

TEST_F(EffectListTest, AWallAppearsReactsIsDismissedAndIsGone)
{
    buildBattle();
    engine::Dictionary* setup = Battle::BuffEffectWall::createSetupData();
    setup->setObject(engine::Integer::create(1), "executor_number");
    setup->setObject(engine::String::create("true"), "AutoReverse");
    // Held by a RefPtr so that getParent() can still be asked once the layer has let the wall go.
    engine::RefPtr<Battle::BuffEffectWall> wall = Battle::BuffEffectWall::create();
    wall->setup(setup);
    _stage->getStageEffectFrontLayer()->addToStageLayerEffect(wall.get());
    wall->appear();
    _driver.stepSeconds(0.5);
    EXPECT_TRUE(dumpHas(engine::dumpTree(_stage->getStageEffectFrontLayer()), "BuffEffectWall"));
    wall->react();
    // The timeline has to switch inside react() itself, as no frame is stepped in between.
    EXPECT_EQ(wall->getPlayingTimeLineName(), "hit");
    _driver.stepSeconds(0.5);
    wall->dismiss();
    _driver.stepSeconds(0.7);
    // Both checks are needed: the first shows that this wall was detached, the second that nothing
    // under that name remains in the front layer.
    EXPECT_EQ(wall->getParent(), nullptr);
    EXPECT_FALSE(dumpHas(engine::dumpTree(_stage->getStageEffectFrontLayer()), "BuffEffectWall"));
}

} // namespace
