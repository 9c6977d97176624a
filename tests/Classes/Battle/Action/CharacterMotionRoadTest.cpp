#include "Battle/Action/BackPositionByStepMotion.h"
#include "Battle/Action/DashToTargetMotion.h"
#include "MotionFamilyFixture.h"

#include "engine/base/Array.h"
#include "engine/render/TreeDump.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// One character's turn as the directions play it: an idling loop, a dash to the target, an attack
// that steps forward by its "CCAction", a hop back home and the victory pose, one after another on
// the frame driver, each started when the one before has finished.
class CharacterMotionRoadTest : public testsupport::MotionFamilyFixture {
protected:
    // The settings of the attack: a step of 40 points forward (for a unit) in 0.25 seconds.
    engine::Dictionary* attackSettings()
    {
        engine::Array* position = engine::Array::create();
        position->addObject(number(40.0f));
        position->addObject(number(0.0f));
        engine::Dictionary* step = engine::Dictionary::create();
        step->setObject(text("MoveBy"), "Type");
        step->setObject(number(0.25f), "Duration");
        step->setObject(position, "PositionXY");
        engine::Array* steps = engine::Array::create();
        steps->addObject(step);
        return settings({{"CCAction", steps}});
    }

    // The view's line of the tree dump and the skeleton line under it.
    static void expectSkeletonOnView(BattleCharacterLayer* view, const std::string& what)
    {
        const std::string dump = engine::dumpTree(view);
        std::istringstream lines(dump);
        std::string first;
        std::getline(lines, first);
        std::ostringstream position;
        position << "pos=(" << std::lround(view->getPosition().x) << "," << std::lround(view->getPosition().y) << ")";
        EXPECT_NE(first.find(" number=" + std::to_string(view->getTargetCharacterNumber())), std::string::npos)
            << what << "\n"
            << dump;
        EXPECT_NE(first.find(position.str()), std::string::npos) << what << "\n" << dump;
        // Directly on the view's skeleton layer, at the character's size.
        EXPECT_NE(dump.find("\n    SkeletonAnimation tag=4097 pos=(60,0) size=(0,0) visible=1 opacity=255 "
                            "color=(255,255,255) track0="),
                  std::string::npos)
            << what << "\n"
            << dump;
    }

    // Plays the motion of the name on the executor's view and steps until it has finished; the
    // frame it finished in.
    int play(const char* name, BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* data)
    {
        BattleCharacterMotion* motion = BattleCharacterMotionCreator::createByName(name);
        _kept.emplace_back(motion);
        motion->setup(executor, target, data);
        EXPECT_TRUE(executor->playMotion(motion)) << name;
        EXPECT_EQ(executor->getMotion(), motion) << name;
        _last = motion;
        return framesUntilFinished(motion);
    }

    // Runs the whole turn of `self` toward `foe` and gives the x positions after each motion.
    std::vector<float> runTurn(unsigned int self, unsigned int foe)
    {
        BattleCharacterLayer* executor = viewAt(self, view(self)->getDefaultPosition());
        BattleCharacterLayer* target = viewAt(foe, view(foe)->getDefaultPosition());
        std::vector<float> xs;

        EXPECT_EQ(play("idling", executor, nullptr, nullptr), 75) << "jump 0.25 s, then the loop's first pass of 1 s";
        expectSkeletonOnView(executor, "idling");
        xs.push_back(executor->getPosition().x);

        // The dash loop (0.5 s) finishes after its first pass; the run ends after its own duration.
        EXPECT_EQ(play("dash-to-target", executor, target, nullptr), 30);
        auto* dash = dynamic_cast<DashToTargetMotion*>(_last);
        _driver.stepSeconds(std::max(0.0f, dash->getDuration() - 0.5f) + 1.0f / 60.0f);
        expectSkeletonOnView(executor, "dash-to-target");
        xs.push_back(executor->getPosition().x);

        EXPECT_EQ(play("attack1", executor, target, attackSettings()), 45) << "attack1 lasts 0.75 s";
        expectSkeletonOnView(executor, "attack1");
        xs.push_back(executor->getPosition().x);

        const int hop = play("back-step", executor, target, nullptr);
        const int steps = dynamic_cast<BackPositionByStepMotion*>(_last)->getStepCount();
        EXPECT_EQ(hop, steps * 27) << "each hop: jump-first 0.2 s, jump-last 0.25 s";
        expectSkeletonOnView(executor, "back-step");
        xs.push_back(executor->getPosition().x);

        EXPECT_EQ(play("win-loop", executor, nullptr, nullptr), 60) << "win 0.4 s, then win-loop 0.6 s";
        expectSkeletonOnView(executor, "win-loop");
        EXPECT_EQ(playing(_last), "win-loop");
        return xs;
    }

    BattleCharacterMotion* _last = nullptr;
};

TEST_F(CharacterMotionRoadTest, AUnitAndAMirroredEnemyPlayTheSameTurnEachTheirWay)
{
    buildBattle(1, 1);
    // Home positions of a 640-point stage: the unit on the left, the enemy on the right.
    for (unsigned int number : {1u, 11u}) {
        character(static_cast<int>(number))->setupWithData(characterData({{"size", "1"}}));
        view(number)->setupWithCharacter(character(static_cast<int>(number)));
    }
    view(1)->setDefaultPosition(Vec2(140.0f, 180.0f));
    view(11)->setDefaultPosition(Vec2(500.0f, 200.0f));
    const float unitHome = view(1)->getDefaultPosition().x;
    const float enemyHome = view(11)->getDefaultPosition().x;
    ASSERT_LT(unitHome, enemyHome) << "units stand left of the enemies";

    const std::vector<float> unit = runTurn(1, 11);
    ASSERT_EQ(unit.size(), 4u);
    EXPECT_FLOAT_EQ(unit[0], unitHome);
    EXPECT_NEAR(unit[1], enemyHome - 100.0f, 0.01f) << "stops in front of the enemy";
    EXPECT_NEAR(unit[2], enemyHome - 60.0f, 0.01f) << "the attack steps 40 points toward it";
    EXPECT_NEAR(unit[3], unitHome, 0.01f) << "hopped home";

    const std::vector<float> enemy = runTurn(11, 1);
    ASSERT_EQ(enemy.size(), 4u);
    EXPECT_FLOAT_EQ(enemy[0], enemyHome);
    EXPECT_NEAR(enemy[1], unitHome + 100.0f, 0.01f) << "stops in front of the unit, from the right";
    EXPECT_NEAR(enemy[2], unitHome + 60.0f, 0.01f) << "the same step, mirrored";
    EXPECT_NEAR(enemy[3], enemyHome, 0.01f) << "hopped home";
}

} // namespace
