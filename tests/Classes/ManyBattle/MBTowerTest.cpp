#include "Classes/ManyBattle/MBTowerFixture.h"

#include "Core/Widget/QOXTableLayer.h"
#include "ManyBattle/MBFloor.h"
#include "ManyBattle/MBFloorCcb.h"
#include "ManyBattle/MBTower.h"

#include "engine/layout/AnimationManager.h"
#include "engine/text/Label.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vec2;

// The tower stands at (0, 100) on the scene, 640 by 600: it shows a little over two floors.
const Vec2 kTowerOrigin(0.0f, 100.0f);
const engine::Size kTowerSize(640.0f, 600.0f);

int countTexts(engine::Node* parent, const std::string& text)
{
    int count = 0;
    for (engine::Node* child : parent->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        count += label != nullptr && label->getString() == text ? 1 : 0;
    }
    return count;
}

std::string runningTimeline(const MBFloor* floor)
{
    engine::AnimationManager* manager =
        floor->getFloorCcb() != nullptr ? floor->getFloorCcb()->getCCBAnimationManager() : nullptr;
    return manager != nullptr ? manager->getRunningSequenceName() : "";
}

class MBTowerTest : public MBTowerFixture {
protected:
    MBTower* showTower(MBFloorsData* floors, MBFriendsData* friends, bool openAnimation)
    {
        MBTower* shown = MBTower::create();
        shown->setContentSize(kTowerSize);
        shown->setPosition(kTowerOrigin);
        scene->addChild(shown, 0, MBTower::kTag);
        shown->setup(floors, friends, &heard, openAnimation);
        return shown;
    }
    MBTower* tower() const { return dynamic_cast<MBTower*>(scene->getChildByTag(MBTower::kTag)); }
    engine::TableView* table() const { return tower()->getTableView(); }
    int fireworks() const
    {
        int count = 0;
        for (engine::Node* child : table()->getContainer()->getChildren()) {
            count += child->getTag() == MBTower::kTagFirework ? 1 : 0;
        }
        return count;
    }

    TapRecorder heard;
};

// The entrance is 120 high, each battle floor 230 and the roof 180; the view is 600 high, so the
// offset that centres a floor is 300 minus the height of its middle above the entrance's foot.
float centredOffset(int index)
{
    const float middle = index == 0 ? 60.0f : 120.0f + 230.0f * static_cast<float>(index - 1) + 115.0f;
    return 300.0f - middle;
}

TEST_F(MBTowerTest, TheTableFillsBottomUpWithOneFloorPerRecord)
{
    MBFloorsData* floors = floorsOf(10, 3);
    MBFriendsData* friends = friendsOn(1004, 2);
    friends->addFriend(makeFriend(7, 1002, "Gale", 102));
    showTower(floors, friends, false);
    driver.stepFrames(1);

    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->getVerticalFillOrder(), engine::TableView::VerticalFillOrder::BOTTOM_UP);
    EXPECT_FALSE(table()->isBounceable());
    EXPECT_EQ(tower()->getOrCreateTableLayer()->getTag(), MBTower::kTagTableLayer);
    EXPECT_EQ(tower()->getOrCreateTableLayer()->getContentSize(), kTowerSize);
    EXPECT_EQ(table()->getNumberOfCells(), 12);
    EXPECT_FLOAT_EQ(tower()->getTowerHeight(), 120.0f + 10 * 230.0f + 180.0f);
    EXPECT_FALSE(tower()->isRunningOpenAnimation());
    // Without the show the tower stands at the selected (here the current) floor, 4F.
    EXPECT_FLOAT_EQ(tower()->getScrollOffset().y, centredOffset(4));

    MBFloor* current = tower()->findCurrentFloor();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getFloorData()->getFloorNumber(), 4);
    EXPECT_EQ(current->getPosition(), Vec2(320, 0));
    EXPECT_EQ(current->getParent()->getLocalZOrder(), 4);
    EXPECT_EQ(current->getObserver(), &heard);
    // The current floor's friends only; the arrow beside it, nudging.
    EXPECT_NE(current->getFriendIcon(1), nullptr);
    EXPECT_NE(current->getFriendIcon(2), nullptr);
    EXPECT_EQ(current->getFriendIcon(7), nullptr);
    engine::Node* arrow = current->getChildByTag(MBTower::kTagCursor);
    ASSERT_NE(arrow, nullptr);
    // Placed at (w / 2 - 270, h / 2 + 30) and nudged right by up to 10 points.
    EXPECT_FLOAT_EQ(arrow->getPositionY(), 115.0f + 30.0f);
    EXPECT_GE(arrow->getPositionX(), 320.0f - 270.0f);
    EXPECT_LE(arrow->getPositionX(), 320.0f - 270.0f + 10.0f);
    EXPECT_GT(arrow->getNumberOfRunningActions(), 0u);
    // The cells made by the first setup's own reload (3F stays in view) count as made during the
    // show: they start nothing. The clean-up starts the current floor; cells made after it start
    // their loop themselves.
    std::vector<std::string> shown;
    for (engine::TableViewCell* cell : table()->getCellsInUse()) {
        auto* floor = dynamic_cast<MBFloor*>(cell->getChildByTag(MBTower::kTagFloor));
        ASSERT_NE(floor, nullptr);
        shown.push_back(std::to_string(floor->getFloorData()->getFloorNumber()) + " " + runningTimeline(floor));
        if (floor != current) {
            EXPECT_EQ(floor->getChildByTag(MBTower::kTagCursor), nullptr);
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3 ", "4 loop", "5 loop"}));

    // Scrolled down to the entrance, the floors made on the way are set up the same way.
    tower()->scrollTo(0, 0.0f);
    MBFloor* second = tower()->findFloor(2);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->getFriendIcon(7), nullptr);
    EXPECT_EQ(second->getFriendIcon(1), nullptr);
    EXPECT_EQ(runningTimeline(second), "loop");
    EXPECT_EQ(tower()->findFloor(0)->getFloorData()->getType(), MBFloorData::First);
    EXPECT_EQ(runningTimeline(tower()->findFloor(0)), "");
    EXPECT_EQ(tower()->findFloor(4), nullptr);
    EXPECT_EQ(logCount(), 0u) << testing::PrintToString(logLines());
}

struct ScrollCase {
    int index;
    float offset;
};

TEST_F(MBTowerTest, ScrollToCentresAFloorWithinTheTablesOffsets)
{
    showTower(floorsOf(10, 3), nullptr, false);
    const float lowest = kTowerSize.height - (120.0f + 10 * 230.0f + 180.0f);
    ASSERT_FLOAT_EQ(table()->minContainerOffset().y, lowest);
    const ScrollCase cases[] = {
        {0, 0.0f}, {1, 0.0f}, {2, centredOffset(2)}, {4, centredOffset(4)}, {9, centredOffset(9)},
        {10, lowest}, {11, lowest}, {7, centredOffset(7)},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.index);
        tower()->scrollTo(c.index, 0.0f);
        EXPECT_FLOAT_EQ(tower()->getScrollOffset().y, c.offset);
        EXPECT_FLOAT_EQ(tower()->getScrollOffset().x, 0.0f);
    }

    // An animated scroll takes its time and ends on the same offset.
    tower()->scrollTo(0, 0.0f);
    tower()->scrollTo(11, 0.5f);
    EXPECT_TRUE(table()->isAnimatingScroll());
    driver.stepSeconds(0.25);
    EXPECT_GT(tower()->getScrollOffset().y, lowest);
    EXPECT_LT(tower()->getScrollOffset().y, 0.0f);
    driver.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(tower()->getScrollOffset().y, lowest);
}

TEST_F(MBTowerTest, WithoutATableOrFloorsNothingScrolls)
{
    MBTower* alone = MBTower::create();
    alone->setContentSize(kTowerSize);
    alone->scrollTo(3, 0.0f);
    EXPECT_EQ(alone->getScrollOffset(), Vec2::ZERO);
    EXPECT_FLOAT_EQ(alone->getTowerHeight(), 0.0f);
    EXPECT_EQ(alone->findFloor(1), nullptr);

    MBTower* empty = showTower(nullptr, nullptr, false);
    EXPECT_EQ(table()->getNumberOfCells(), 0);
    empty->scrollTo(2, 0.3f);
    empty->startLockedAnimation(2);
    EXPECT_EQ(empty->getScrollOffset(), Vec2::ZERO);
    EXPECT_FALSE(empty->isRunningOpenAnimation());
}

struct ShowCase {
    const char* name;
    int battleFloors;
    int cleared;
    std::vector<int> states;   // the show's states, from the end of setup, each change once
    int fireworkFloor;         // the floor the fireworks burst over, -1 for none
    bool climbs;               // a slow scroll up to the current floor
    double seconds;            // about how long the show runs
    int currentFloor;
    bool arrow;
};

TEST_F(MBTowerTest, TheOpeningShowFromItsThreeStartingSituations)
{
    const ShowCase cases[] = {
        {"an open current floor", 10, 3, {2, 5, 6, 7, 8, 9}, 3, true, 0.5 + 0.7 + 0.5, 4, true},
        {"everything cleared", 2, 2, {4, 9}, 2, false, 0.5, 2, false},
        {"nothing cleared", 10, 0, {7, 8, 9}, -1, false, 0.5, 1, true},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        MBFloorsData* floors = floorsOf(c.battleFloors, c.cleared);
        showTower(floors, nullptr, true);
        ASSERT_TRUE(tower()->isRunningOpenAnimation());

        std::vector<int> states{tower()->getOpenAnimationState()};
        if (c.fireworkFloor >= 0) {
            ASSERT_EQ(fireworks(), 1);
            MBFloor* burst = tower()->findFloor(c.fireworkFloor);
            ASSERT_NE(burst, nullptr);
            EXPECT_TRUE(burst->isRunningClearAnimation());
            engine::Node* firework = table()->getContainer()->getChildByTag(MBTower::kTagFirework);
            EXPECT_EQ(firework->getPosition(), burst->getParent()->getPosition() + Vec2(320, 115));
            EXPECT_EQ(firework->getLocalZOrder(), MBTower::kFireworkZOrder);
            EXPECT_EQ(engine::AnimationManager::getFromNode(firework)->getRunningSequenceName(), "start");
        }
        // No floor starts its arrow or loop while the show runs.
        for (engine::TableViewCell* cell : table()->getCellsInUse()) {
            auto* floor = dynamic_cast<MBFloor*>(cell->getChildByTag(MBTower::kTagFloor));
            EXPECT_EQ(floor->getChildByTag(MBTower::kTagCursor), nullptr);
            EXPECT_NE(runningTimeline(floor), "loop");
        }

        bool climbed = false;
        int frames = 0;
        while (tower()->isRunningOpenAnimation() || states.back() != 9) {
            ASSERT_LT(frames, 600) << "the show never ends";
            driver.stepFrames(1);
            ++frames;
            climbed = climbed || table()->isAnimatingScroll();
            if (tower()->getOpenAnimationState() != states.back()) {
                states.push_back(tower()->getOpenAnimationState());
            }
        }
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(climbed, c.climbs);
        EXPECT_NEAR(frames / 60.0, c.seconds, 0.15);
        EXPECT_EQ(fireworks(), c.fireworkFloor >= 0 ? 1 : 0);

        // The clean-up runs on the frame after: the current floor centred, its loop and arrow.
        driver.stepFrames(1);
        MBFloor* current = tower()->findCurrentFloor();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->getFloorData()->getFloorNumber(), c.currentFloor);
        EXPECT_EQ(runningTimeline(current), "loop");
        EXPECT_EQ(current->getChildByTag(MBTower::kTagCursor) != nullptr, c.arrow);
        EXPECT_FLOAT_EQ(tower()->getScrollOffset().y,
                        table()->clampOffset(Vec2(0.0f, centredOffset(floors->getCurrentFloorIndex()))).y);
        // The show is over: nothing more changes.
        driver.stepSeconds(1.0);
        EXPECT_EQ(tower()->getOpenAnimationState(), 9);
        EXPECT_EQ(fireworks(), c.fireworkFloor >= 0 ? 1 : 0);
    }
    EXPECT_EQ(logCount(), 0u) << testing::PrintToString(logLines());
}

TEST_F(MBTowerTest, TheLockedTextRisesAndIsGoneAfterSevenTenths)
{
    showTower(floorsOf(10, 3), nullptr, false);
    MBFloor* locked = tower()->findFloor(5);
    ASSERT_NE(locked, nullptr);
    ASSERT_TRUE(locked->getFloorData()->isLocked());

    tower()->startLockedAnimation(5);
    driver.stepSeconds(0.2);
    tower()->startLockedAnimation(5);
    EXPECT_EQ(countTexts(locked, "The door is shut"), 2);
    engine::Label* text = nullptr;
    for (engine::Node* child : locked->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child); label != nullptr && label->getString() == "The door is shut") {
            text = label;
            break;
        }
    }
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(text->getPositionX(), 320.0f);
    EXPECT_EQ(text->getOpacity(), 255);
    // Risen 40 points in its first half second, then fading.
    driver.stepSeconds(0.35);
    EXPECT_NEAR(text->getPositionY(), 115.0f - 20.0f + 40.0f, 0.01);
    EXPECT_LT(text->getOpacity(), 255);
    // Each text goes 0.7 s after its tap.
    driver.stepSeconds(0.2);
    EXPECT_EQ(countTexts(locked, "The door is shut"), 1);
    driver.stepSeconds(0.2);
    EXPECT_EQ(countTexts(locked, "The door is shut"), 0);

    // A floor out of view shows nothing.
    tower()->startLockedAnimation(9);
    EXPECT_EQ(tower()->findFloor(9), nullptr);
}

TEST_F(MBTowerTest, AFloorTapReachesTheObserverThroughTheTable)
{
    showTower(floorsOf(10, 3), nullptr, false);
    driver.stepFrames(1);
    // 4F is centred: its touch area spans 305 to 525 on the scene.
    fingers.tap(Vec2(200.0f, 400.0f));
    EXPECT_EQ(heard.tapped, (std::vector<int>{4}));
    // A drag scrolls the tower and taps nothing.
    const float before = tower()->getScrollOffset().y;
    fingers.drag(Vec2(200.0f, 400.0f), Vec2(200.0f, 250.0f), 0.3);
    EXPECT_EQ(heard.tapped, (std::vector<int>{4}));
    EXPECT_LT(tower()->getScrollOffset().y, before);
}

} // namespace
