/*
 * Checks where the icons of waiting units stand on the bench row and how they move over time:
 * entering, gliding to a new order and backing out. The start helper builds the battle, puts a
 * display of five icons into a running scene and hands it the bench array; play then advances
 * display and engine together, frame by frame. Display and array are shared state, so a test makes
 * a unit leave by removing it from the array between two calls of play. The other helpers read the
 * display, so start has to come first.
 */
#include "Battle/AT/BenchWarmerDisplay.h"

#include "Battle/AT/BenchWarmerIconStateGetOut.h"
#include "Battle/AT/BenchWarmerIconStateMove.h"
#include "Battle/AT/BenchWarmerIconStateWaiting.h"
#include "Battle/PartyStatus/BattleUnitStatusIcon.h"
#include "support/BattleStageFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A row of five icons for the bench of a battle of eight units (6, 7 and 8 wait), updated every
// frame with the bench it is given, as the stage does.
class BenchWarmerDisplayTest : public testsupport::BattleStageFixture {
protected:
    void start(bool autoBattle)
    {
        setUpBattle(8, {1}, {{"is_auto_battle", autoBattle ? "1" : "0"}});
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        _display = Battle::BenchWarmerDisplay::create(5);
        ASSERT_NE(_display.get(), nullptr);
        scene->addChild(_display.get());
        _bench = _data->getBenchWarmers();
        ASSERT_NE(_bench.get(), nullptr);
        ASSERT_EQ(_bench->count(), 3u);
        _display->setup(_bench.get());
    }

    // The added 0.5 rounds to the nearest frame instead of cutting off: 0.45 s gives 27 frames
    // even if the product lands just below 27.
    void play(double seconds)
    {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            _display->update(_bench.get());
            _driver.stepFrames(1);
        }
    }

    // Needs a unit that still has an icon, since getIcon gives null once the unit has left the
    // bench.
    float xOf(int number) const { return _display->getIcon(number)->getPositionX(); }

    // Searches the icon objects, not their faces, because the state is read from the icon object.
    // Without a match the test is marked as failed, but a reference must still be returned, so the
    // first icon is used.
    const Battle::BenchWarmerIcon& iconOf(int number) const
    {
        for (const auto& icon : _display->getIcons()) {
            if (icon->getCharacterNumber() == number) {
                return *icon;
            }
        }
        ADD_FAILURE() << "no icon of " << number;
        return *_display->getIcons().front();
    }

    engine::RefPtr<Battle::BenchWarmerDisplay> _display;
    engine::RefPtr<engine::Array> _bench;
};

TEST_F(BenchWarmerDisplayTest, TheBenchStandsSeventyApartOrSixtyInAnAutoBattle)
{
    for (const bool autoBattle : {false, true}) {
        SCOPED_TRACE(autoBattle ? "auto battle" : "normal");
        start(autoBattle);
        play(2.0);
        const float step = autoBattle ? 60.0f : 70.0f;
        for (int i = 0; i < 3; ++i) {
            BattleUnitStatusIcon* face = _display->getIcon(6 + i);
            ASSERT_NE(face, nullptr);
            EXPECT_NEAR(face->getPositionX(), step * static_cast<float>(i), 0.01f);
            EXPECT_FLOAT_EQ(face->getPositionY(), 0.0f);
            EXPECT_FLOAT_EQ(face->getScaleX(), 0.6f);
            EXPECT_EQ(face->getCharacterNumber(), 6 + i);
        }
        EXPECT_EQ(_display->getNumbers(), (std::vector<int>{6, 7, 8}));
        // The two icons without a unit show nobody and stay where they are.
        EXPECT_EQ(_display->getIcons()[3]->getNode()->getCharacterNumber(), 0);
        EXPECT_EQ(_display->getIcons()[3]->getNode()->getPosition(), engine::Vec2(0.0f, 0.0f));
        // The next round needs a fresh battle within the same test. The last round also ends with
        // SetUp, so the TearDown that gtest runs after the body meets a fixture that is set up.
        TearDown();
        SetUp();
    }
}

// Pause and travel end at 0.5 + 1.2 = 1.7 s, so the checks at 1.65 s and 1.75 s enclose the
// arrival.
TEST_F(BenchWarmerDisplayTest, TheThirdIconEntersAfterHalfASecondAndTakesOnePointTwoSeconds)
{
    start(false);
    EXPECT_FLOAT_EQ(xOf(8), -100.0f);
    play(0.45);
    EXPECT_FLOAT_EQ(xOf(8), -100.0f) << "the pause is not over";
    play(0.2);
    EXPECT_GT(xOf(8), -100.0f);
    play(1.0);
    EXPECT_GT(std::abs(xOf(8) - 140.0f), 0.01f) << "1.65 s: still on its way";
    play(0.1);
    EXPECT_NEAR(xOf(8), 140.0f, 0.01f);
    play(0.1);
    EXPECT_NE(dynamic_cast<Battle::BenchWarmerIconStateWaiting*>(iconOf(8).getState()), nullptr);
}

TEST_F(BenchWarmerDisplayTest, ReorderingToTheSamePlacesMovesNothingAndANewOrderGlidesAfterAPause)
{
    start(false);
    play(2.0);
    _display->updateIconPosition({6, 7, 8});
    play(0.5);
    for (int number : {6, 7, 8}) {
        EXPECT_EQ(_display->getIcon(number)->getActionByTag(Battle::BenchWarmerIconStateMove::kActionTag), nullptr);
        EXPECT_NE(dynamic_cast<Battle::BenchWarmerIconStateWaiting*>(iconOf(number).getState()), nullptr);
    }

    // Unit 8 goes from 140 to 0 while 6 and 7 each shift one place to the right. The checks fall
    // at 0.45 s, 1.45 s and 2.15 s after the call.
    _display->updateIconPosition({8, 6, 7});
    play(0.45);
    EXPECT_NEAR(xOf(8), 140.0f, 0.01f) << "the pause before the glide";
    EXPECT_NE(dynamic_cast<Battle::BenchWarmerIconStateMove*>(iconOf(8).getState()), nullptr);
    play(1.0);
    EXPECT_LT(xOf(8), 140.0f);
    EXPECT_GT(xOf(8), 0.0f);
    play(0.7);
    EXPECT_NEAR(xOf(8), 0.0f, 0.01f);
    EXPECT_NEAR(xOf(6), 70.0f, 0.01f);
    EXPECT_NEAR(xOf(7), 140.0f, 0.01f);
}

TEST_F(BenchWarmerDisplayTest, AUnitLeavingTheBenchBacksOutAndStaysOffTheRow)
{
    start(false);
    play(2.0);
    // Fetched before the removal, because afterwards the number 7 no longer leads to this face,
    // although it is still moving.
    BattleUnitStatusIcon* leaving = _display->getIcon(7);
    _bench->removeObjectAtIndex(1);
    play(0.1);
    EXPECT_EQ(_display->getIcon(7), nullptr);
    EXPECT_EQ(_display->getNumbers(), (std::vector<int>{6, 8}));
    EXPECT_NE(dynamic_cast<Battle::BenchWarmerIconStateGetOut*>(_display->getIcons()[1]->getState()), nullptr);
    // (70 + 200) / 300 s.
    play(0.95);
    EXPECT_NEAR(leaving->getPositionX(), -200.0f, 0.01f);
    play(2.0);
    EXPECT_NEAR(leaving->getPositionX(), -200.0f, 0.01f);
    EXPECT_NEAR(xOf(6), 0.0f, 0.01f);
    EXPECT_NEAR(xOf(8), 140.0f, 0.01f) << "the others keep their places until the order changes";
}

} // namespace
