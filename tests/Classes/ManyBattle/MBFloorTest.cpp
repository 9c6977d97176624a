/*
 * Exercises a tower floor from its record to the screen: the layout file chosen for its type and
 * flags, the texts and layers drawn into it, the friend icons with their name plate, the taps it
 * passes on and its timelines. Tests of the layout alone build an MBFloorCcb straight from a file.
 * Tests of touches and friends put a whole MBFloor on the scene through showFloor, drive it with
 * simulated fingers and stepped frames, and read the taps that got through from a recorder. Touch
 * points are in scene coordinates, while icon and plate positions are in the floor's own.
 */
#include "Classes/ManyBattle/MBTowerFixture.h"

#include "ManyBattle/MBFloor.h"
#include "ManyBattle/MBFloorCcb.h"
#include "QOX/Unit/QOXUnitIcon.h"

#include "engine/layout/AnimationManager.h"
#include "engine/render/TreeDump.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vec2;

// The floor stands on the scene with its bottom middle at (320, 100): its own origin is at
// (0, 100) on the scene, so a point of the floor is that much higher on screen.
const Vec2 kFloorOrigin(0.0f, 100.0f);
// Inside the layout's touch area (20..620 by 5..225 of the floor), away from the friend icons.
const Vec2 kFloorTapPoint = kFloorOrigin + Vec2(200.0f, 100.0f);

// Finds a label by its exact text, or gives null when there is none. The tests rely on that null
// to show that a plate or the "etc" label has gone.
engine::Label* childLabel(engine::Node* parent, const std::string& text)
{
    return dynamic_cast<engine::Label*>(testsupport::findNode(parent, [&text](engine::Node* node) {
        auto* label = dynamic_cast<engine::Label*>(node);
        return label != nullptr && label->getString() == text;
    }));
}

class MBFloorTest : public MBTowerFixture {
protected:
    // A floor node on the scene, showing the floor with the friends.
    MBFloor* showFloor(MBFloorData* floorData, MBFriendsData* friends)
    {
        MBFloor* floor = MBFloor::create();
        floor->setObserver(&heard);
        // This point and kFloorOrigin must change together: half the floor's width is 320, so a
        // bottom middle at x 320 puts the origin at x 0.
        floor->setPosition(Vec2(320.0f, 100.0f));
        scene->addChild(floor);
        floor->setup(floorData, friends);
        driver.stepFrames(1);
        return floor;
    }
    static Vec2 onScreen(const Vec2& floorPoint) { return kFloorOrigin + floorPoint; }

    TapRecorder heard;
};

struct LayoutCase {
    MBTowerFixture::FloorSpec floor;
    const char* file;
};

TEST_F(MBFloorTest, EachTypeAndStateLoadsItsLayoutFile)
{
    using T = MBFloorData::Type;
    // The last three numbers of a floor are its cleared, locked and last flags. On an Enemy floor
    // cleared wins over locked: 1, 1, 1 loads MBFloorLastClear just as 1, 0, 1 does, and only with
    // cleared at 0 does locked choose the file. The First, Last and FreeSpace rows carry flags
    // too, yet load the file of their type. Types 7 and 0 have no file and give an empty name.
    const LayoutCase cases[] = {
        {{T::First, 0, 1, 1, 1}, "ccbi/manyBattle/MBFloorFirst.ccbi"},
        {{T::Last, 0, 1, 0, 0}, "ccbi/manyBattle/MBFloorLast.ccbi"},
        {{T::FreeSpace, 0, 0, 1, 1}, "ccbi/manyBattle/MBFloorFreeSpace.ccbi"},
        {{T::Enemy, 1, 1, 0, 1}, "ccbi/manyBattle/MBFloorLastClear.ccbi"},
        {{T::Enemy, 1, 1, 1, 1}, "ccbi/manyBattle/MBFloorLastClear.ccbi"},
        {{T::Enemy, 1, 1, 1, 0}, "ccbi/manyBattle/MBFloorClear.ccbi"},
        {{T::Enemy, 1, 0, 1, 1}, "ccbi/manyBattle/MBFloorLastLock.ccbi"},
        {{T::Enemy, 1, 0, 1, 0}, "ccbi/manyBattle/MBFloorLock.ccbi"},
        {{T::Enemy, 1, 0, 0, 1}, "ccbi/manyBattle/MBFloorLastEnemy.ccbi"},
        {{T::Enemy, 1, 0, 0, 0}, "ccbi/manyBattle/MBFloorEnemy.ccbi"},
        {{static_cast<T>(7), 1, 1, 0, 1}, ""},
        {{static_cast<T>(0), 1, 0, 0, 0}, ""},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(std::string("type ") + std::to_string(c.floor.type) + " cleared " +
                     std::to_string(c.floor.cleared) + " locked " + std::to_string(c.floor.locked) + " last " +
                     std::to_string(c.floor.last));
        MBFloor* floor = MBFloor::create();
        floor->setup(makeFloor(c.floor), nullptr);
        EXPECT_EQ(floor->getCcbFileByType(), c.file);
        // Every file builds the floor layout with all its members and both timelines.
        MBFloorCcb* ccb = floor->getFloorCcb();
        // The two rows with an empty file name must get a full layout as well. A failed ASSERT
        // leaves the whole test, so the rows after it would not run.
        ASSERT_NE(ccb, nullptr);
        EXPECT_EQ(floor->getContentSize(), ccb->getContentSize());
        EXPECT_NE(ccb->getTitleLabel(), nullptr);
        EXPECT_NE(ccb->getNumberLabel(), nullptr);
        EXPECT_NE(ccb->getRewardSprite(), nullptr);
        EXPECT_NE(ccb->getRewardLabel(), nullptr);
        EXPECT_NE(ccb->getBGLayerColor(), nullptr);
        EXPECT_NE(ccb->getClearedLayer(), nullptr);
        EXPECT_NE(ccb->getLockedLayer(), nullptr);
        EXPECT_NE(ccb->getTouchLayer(), nullptr);
        EXPECT_NE(ccb->getNotOpenMessageNode(), nullptr);
        std::vector<std::string> timelines;
        ccb->extractTimeLineName(timelines);
        EXPECT_EQ(timelines, (std::vector<std::string>{"start", "loop"}));
    }
    EXPECT_EQ(logCount(), 0u) << testing::PrintToString(logLines());
}

TEST_F(MBFloorTest, AnEmptyFileNameReadsThePlainBattleFloor)
{
    MBFloorCcb* unnamed = MBFloorCcb::createFromCcbi("");
    MBFloorCcb* plain = MBFloorCcb::createFromCcbi("ccbi/manyBattle/MBFloorEnemy.ccbi");
    MBFloorCcb* cleared = MBFloorCcb::createFromCcbi("ccbi/manyBattle/MBFloorClear.ccbi");
    ASSERT_NE(unnamed, nullptr);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(cleared, nullptr);
    // The layouts are compared as dumped text. The cleared layout shows that a dump can tell two
    // files apart, without which equal dumps would prove little.
    EXPECT_EQ(engine::dumpTree(unnamed), engine::dumpTree(plain));
    EXPECT_NE(engine::dumpTree(cleared), engine::dumpTree(plain));
}

struct StateCase {
    const char* name;
    int cleared, locked, alert;
};

TEST_F(MBFloorTest, SetupDrawsTheRecordIntoTheLayout)
{
    // Only a flag of exactly 1 shows its layer, so the row with 2, 2, 2 expects all three hidden,
    // like the open floor.
    const StateCase cases[] = {
        {"open", 0, 0, 0}, {"cleared", 1, 0, 0}, {"locked", 0, 1, 0}, {"not open yet", 0, 1, 1}, {"flag 2", 2, 2, 2},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        MBFloorData* record = battleFloor(3, c.cleared, c.locked);
        record->setAlertNotOpen(c.alert);
        // Each row loads the same file, so a difference in what is visible comes from setup and
        // not from the choice of layout.
        MBFloorCcb* ccb = MBFloorCcb::createFromCcbi("ccbi/manyBattle/MBFloorEnemy.ccbi");
        ASSERT_NE(ccb, nullptr);
        ccb->setup(record);
        EXPECT_EQ(ccb->getTitleLabel()->getString(), "3F");
        EXPECT_EQ(ccb->getNumberLabel()->getString(), "3F");
        EXPECT_EQ(ccb->getBGLayerColor()->getColor(), engine::Color3B(30, 80, 120));
        EXPECT_EQ(ccb->getRewardLabel()->getString(), "Tower Coin x30");
        EXPECT_TRUE(ccb->getRewardSprite()->isVisible());
        EXPECT_EQ(ccb->getRewardSprite()->getContentSize(),
                  engine::TextureCache::getInstance()->addImage(record->getRewardPath())->getContentSize());
        EXPECT_EQ(ccb->getClearedLayer()->isVisible(), c.cleared == 1);
        EXPECT_EQ(ccb->getLockedLayer()->isVisible(), c.locked == 1);
        EXPECT_EQ(ccb->getNotOpenMessageNode()->isVisible(), c.alert == 1);
    }
}

TEST_F(MBFloorTest, ARewardPictureThatDoesNotLoadHidesTheSpriteButKeepsTheName)
{
    for (const char* path : {"phtml/sp/image/battletower/no_such_reward.png", ""}) {
        SCOPED_TRACE(path);
        MBFloorData* record = battleFloor(2);
        record->setRewardPath(path);
        MBFloorCcb* ccb = MBFloorCcb::createFromCcbi("");
        ASSERT_NE(ccb, nullptr);
        ccb->setup(record);
        EXPECT_FALSE(ccb->getRewardSprite()->isVisible());
        EXPECT_EQ(ccb->getRewardLabel()->getString(), "Tower Coin x20");
    }
}

TEST_F(MBFloorTest, AFileThatDoesNotBuildGivesNoLayout)
{
    // A failed build is reported by null and a log line naming the file, so callers have to check
    // the result.
    EXPECT_EQ(MBFloorCcb::createFromCcbi("ccbi/manyBattle/NoSuchFloor.ccbi"), nullptr);
    EXPECT_TRUE(logged("NoSuchFloor.ccbi"));
}

TEST_F(MBFloorTest, SixFriendsShowFourIconsAndEtc)
{
    MBFriendsData* friends = friendsOn(1003, 6);
    // getFriend counts from 0 and getFriendIcon from 1, so this marks the friend whose icon is 2.
    friends->getFriend(1)->setAllCleared(1);
    MBFloor* floor = showFloor(battleFloor(3), friends);

    // The icons fill two rows of two, 64 apart, from the top left: icon 2 is right of icon 1, and
    // icon 3 is below it at (432, 116).
    const Vec2 positions[] = {{432, 180}, {496, 180}, {432, 116}, {496, 116}};
    for (int id = 1; id <= 4; ++id) {
        SCOPED_TRACE(id);
        QOXUnitIcon* icon = floor->getFriendIcon(id);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getParent(), floor);
        EXPECT_EQ(icon->getPosition(), positions[id - 1]);
        EXPECT_FLOAT_EQ(icon->getScale(), 0.55f);
        EXPECT_EQ(icon->getOriginalScale(), Vec2(0.55f, 0.55f));
        EXPECT_EQ(icon->getObserver(), floor);
        // Only the friend who cleared every floor wears "CLEAR".
        auto* clear = dynamic_cast<engine::Label*>(icon->getCustomInfo());
        if (id == 2) {
            ASSERT_NE(clear, nullptr);
            EXPECT_EQ(clear->getString(), "CLEAR");
            EXPECT_EQ(clear->getPosition(),
                      Vec2(icon->getContentSize().width / 2.0f, icon->getContentSize().height - 16.0f));
        } else {
            EXPECT_EQ(clear, nullptr);
        }
    }
    EXPECT_EQ(floor->getFriendIcon(5), nullptr);
    EXPECT_EQ(floor->getFriendIcon(6), nullptr);
    engine::Label* etc = childLabel(floor, "etc");
    ASSERT_NE(etc, nullptr);
    EXPECT_EQ(etc->getParent(), floor);
    EXPECT_EQ(etc->getPosition(), Vec2(530, 86));
    EXPECT_EQ(etc->getAnchorPoint(), Vec2(0, 0));

    // Four friends are all shown, and no "etc".
    floor->setup(battleFloor(3), friendsOn(1003, 4));
    // The same node is set up a second time, so the missing "etc" also shows that setup takes down
    // what the earlier one added.
    EXPECT_NE(floor->getFriendIcon(4), nullptr);
    EXPECT_EQ(childLabel(floor, "etc"), nullptr);
    EXPECT_EQ(logCount(), 0u) << testing::PrintToString(logLines());
}

TEST_F(MBFloorTest, AFriendWhoseLeaderHasNoMasterRecordGetsNoIcon)
{
    MBFriendsData* friends = friendsOn(1003, 3);
    friends->getFriend(1)->setLeaderMCardID(999999);
    MBFloor* floor = showFloor(battleFloor(3), friends);

    EXPECT_NE(floor->getFriendIcon(1), nullptr);
    // The friend without a record leaves a gap in the numbering instead of moving the later ones
    // up, so code that walks the icons must expect null in between.
    EXPECT_EQ(floor->getFriendIcon(2), nullptr);
    ASSERT_NE(floor->getFriendIcon(3), nullptr);
    // The others keep their own places.
    EXPECT_EQ(floor->getFriendIcon(3)->getPosition(), Vec2(432, 116));
    // A finger on the empty place shows no plate.
    fingers.began(onScreen(Vec2(496, 180)));
    driver.stepFrames(1);
    EXPECT_FALSE(floor->isShowingFriendDetail());
    fingers.ended(onScreen(Vec2(496, 180)));
}

TEST_F(MBFloorTest, HoldingAFingerOnAnIconShowsTheNamePlateUntilItLifts)
{
    MBFloor* floor = showFloor(battleFloor(3), friendsOn(1003, 4));
    const Vec2 third = onScreen(Vec2(432, 116));

    fingers.began(third);
    driver.stepSeconds(0.5);
    ASSERT_TRUE(floor->isShowingFriendDetail());
    EXPECT_EQ(floor->getShownFriendId(), 3);
    engine::Node* plate = floor->getChildByTag(MBFloor::kTagFriendDetail);
    ASSERT_NE(plate, nullptr);
    // The plate stands 44 left of its icon and 32 above it: icon 3 at (432, 116) gives (388, 148).
    EXPECT_EQ(plate->getPosition(), Vec2(388, 116 + 32));
    engine::Label* name = childLabel(plate, "Friend 3");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getPosition(), Vec2(2, 15));

    // Sliding onto the next icon swaps the plate; sliding off the icons takes it away.
    const Vec2 fourth = onScreen(Vec2(496, 116));
    fingers.moved(fourth);
    // The test steps no frame of its own after the move, so the swap has to be done by the time
    // moved() returns.
    EXPECT_EQ(floor->getShownFriendId(), 4);
    EXPECT_NE(childLabel(floor->getChildByTag(MBFloor::kTagFriendDetail), "Friend 4"), nullptr);
    EXPECT_EQ(childLabel(floor, "Friend 3"), nullptr);

    // The lift is heard before the frame's update, which takes the plate away.
    fingers.ended(fourth);
    EXPECT_EQ(floor->getTouchedFriendId(), 0);
    EXPECT_FALSE(floor->isShowingFriendDetail());
    EXPECT_EQ(floor->getChildByTag(MBFloor::kTagFriendDetail), nullptr);
    EXPECT_TRUE(heard.tapped.empty());
}

TEST_F(MBFloorTest, ATapWhileAPlateShowsIsIgnored)
{
    MBFloor* floor = showFloor(battleFloor(3), friendsOn(1003, 2));

    // A quick tap on an icon shows its plate in the frame of the touch, so the tap is not passed on.
    fingers.tap(onScreen(Vec2(432, 180)));
    EXPECT_TRUE(heard.tapped.empty());

    driver.stepFrames(1);
    // This point is clear of the icons, so no plate comes up and the tap goes through. A list of
    // exactly one 3 also shows that the first tap was not delivered late.
    fingers.tap(kFloorTapPoint);
    EXPECT_EQ(heard.tapped, (std::vector<int>{3}));
    EXPECT_FALSE(floor->isShowingFriendDetail());
}

struct TapCase {
    const char* name;
    std::vector<Vec2> path; // down at the first point, moved through the others, up at the last
    int taps;
};

TEST_F(MBFloorTest, OnlyATouchThatStaysInTheTouchLayerIsATap)
{
    MBFloor* floor = showFloor(battleFloor(3), nullptr);
    const Vec2 inside = kFloorTapPoint;
    const Vec2 outside = kFloorOrigin + Vec2(630.0f, 100.0f);
    // The touch starts at x 200 of the floor, and the touch area ends at x 620. Moves of 30 and 45
    // both stay inside it, so only the distance separates one tap from none. The point at x 630 is
    // past the right edge, and the one at y 2 is under the bottom edge at 5. Coming back to the
    // starting point does not restore a tap once the finger has left.
    const TapCase cases[] = {
        {"down and up inside", {inside, inside}, 1},
        {"a short move inside", {inside, inside + Vec2(30, 0), inside + Vec2(30, 0)}, 1},
        {"moved past the tap distance", {inside, inside + Vec2(45, 0), inside + Vec2(45, 0)}, 0},
        {"down outside, up inside", {outside, inside, inside}, 0},
        {"down outside", {outside, outside}, 0},
        {"leaving and coming back", {inside, outside, inside, inside}, 0},
        {"below the floor", {kFloorOrigin + Vec2(200, 2), kFloorOrigin + Vec2(200, 2)}, 0},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        heard.tapped.clear();
        fingers.began(c.path.front());
        // Only the points between the first and the last are moves, so a path of two points has
        // none. That is why moving rows repeat their final point: once for the move and once for
        // the lift.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) {
            fingers.moved(c.path[i]);
        }
        fingers.ended(c.path.back());
        EXPECT_EQ(static_cast<int>(heard.tapped.size()), c.taps);
        // The selection must be dropped however the touch ended, or the floor would stay marked
        // after a touch that was no tap.
        EXPECT_FALSE(floor->getFloorCcb()->getSelectionFlag());
        driver.stepFrames(1);
    }
}

TEST_F(MBFloorTest, TheStartTimelinePlaysOnceAndTheLoopGoesOn)
{
    MBFloor* floor = showFloor(battleFloor(3, 1), nullptr);
    EXPECT_FALSE(floor->isRunningOpenAnimation());

    floor->runClearAnimation();
    EXPECT_TRUE(floor->isRunningClearAnimation());
    EXPECT_TRUE(floor->isRunningOpenAnimation());
    // The two steps bracket the end of the timeline: it still runs at 0.45 seconds and is over by
    // 0.55.
    driver.stepSeconds(0.45);
    EXPECT_TRUE(floor->isRunningClearAnimation());
    driver.stepSeconds(0.1);
    EXPECT_FALSE(floor->isRunningClearAnimation());

    floor->runLoopAnimation();
    driver.stepSeconds(2.5);
    // The loop does not count as an opening animation, although the timeline started by
    // runClearAnimation does. Code waiting for the opening to end is therefore not held up by a
    // loop that goes on.
    EXPECT_FALSE(floor->isRunningOpenAnimation());
    EXPECT_EQ(floor->getFloorCcb()->getCCBAnimationManager()->getRunningSequenceName(), "loop");
}

} // namespace
