/*
 * Tests a strip of reward pages that turns endlessly in both directions. With two or more rewards
 * the strip puts a copy of the last page in front and a copy of the first behind, slides onto a
 * copy and then jumps to the real page. Pages are 640 wide and the container's x is -640 times the
 * current index, so real pages start at index 1, matching the dots' tags. The tests fill the
 * strip, turn it by call, button, drag or dot, let the slide and jump finish, and then compare
 * index, container position and selected dot, which have to agree.
 */
#include "Classes/Core/Widget/WrappingPageDrags.h"
#include "Classes/QOX/UnitCardStage.h"

#include "QOX/Common/QOXContents.h"
#include "QOX/Common/QOXEquipmentIncentiveNode.h"
#include "QOX/Common/QOXIncentiveNode.h"
#include "QOX/Common/QOXUnitIncentiveNode.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitHelper.h"

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

class QOXIncentiveNodeTest : public UnitCardStage {
protected:
    void SetUp() override
    {
        UnitCardStage::SetUp();
        // The master tables have to be in place before rewards() looks up units and equipment in
        // them.
        installMasters();
        _scroll = onStage(QOXIncentiveNode::createFromCcbi());
        ASSERT_NE(_scroll, nullptr);
        _driver.stepFrames(1);
    }

    // The rewards by name: "knight", "archer" and "mage" are units of the fixture table, "sword"
    // and "shield" equipment, "plain" a record of neither kind and "none" no record at all.
    static std::vector<QOXIncentiveNode::Config> rewards(const std::vector<std::string>& names)
    {
        std::vector<QOXIncentiveNode::Config> list;
        for (const std::string& name : names) {
            // Stays null for "none", which gives a config without a record.
            QOXContents* contents = nullptr;
            if (name == "knight" || name == "archer" || name == "mage") {
                // Units come from ids 101 for the knight, 102 for the archer and 103 for the mage.
                contents = QOXUnitHelper::createUnitByMateId(name == "knight" ? 101 : name == "archer" ? 102 : 103, 1);
            } else if (name == "sword" || name == "shield") {
                auto* equipment = QOXEquipment::create(1);
                equipment->setMaster(
                    QOXStaticDataCollection::sharedInstance()->getEquipmentMaster()->getRecordByMasterId(
                        name == "sword" ? 7001L : 7005L));
                contents = equipment;
            } else if (name == "plain") {
                // A bare base record is neither unit nor equipment, so the strip has no page type
                // for it.
                contents = engine::createWithInit<QOXContents>(1);
            }
            list.push_back(QOXIncentiveNode::Config{contents, "", "", "A reward"});
        }
        return list;
    }
    void fill(const std::vector<std::string>& names)
    {
        // Update starts the strip over at its first page, and waiting afterwards lets a slide left
        // from the previous list run out before the checks.
        _scroll->update(rewards(names));
        settle();
    }
    // A slide (0.4 s) and the jump after it.
    void settle() { _driver.stepSeconds(0.5); }

    // The holder's pages from left to right: their x and the name they show.
    std::vector<std::pair<float, std::string>> pages() const
    {
        std::vector<std::pair<float, std::string>> shown;
        for (engine::Node* page : _scroll->getIncentiveNode()->getChildren()) {
            // A page that is neither a unit nor an equipment page shows up as "?" and so fails the
            // comparison instead of going unnoticed.
            std::string name = "?";
            if (auto* unit = dynamic_cast<QOXUnitIncentiveNode*>(page)) {
                name = unit->getUnitName()->getString();
            } else if (auto* equipment = dynamic_cast<QOXEquipmentIncentiveNode*>(page)) {
                name = equipment->getEqName()->getString();
            }
            shown.emplace_back(page->getPositionX(), name);
        }
        // Sorting by x makes the result independent of the order in which the children were added.
        std::sort(shown.begin(), shown.end());
        return shown;
    }
    std::vector<int> selectedDots() const
    {
        // Every selected dot is collected, so a dot left on from the page before fails the test as
        // well.
        std::vector<int> tags;
        for (engine::Node* child : _scroll->getSwitchMenu()->getChildren()) {
            if (auto* dot = dynamic_cast<engine::MenuItem*>(child); dot != nullptr && dot->isSelected()) {
                tags.push_back(dot->getTag());
            }
        }
        return tags;
    }
    // Reads -640 on the first real page, -1280 on the second, and so on; values in between mean
    // that a slide is running.
    float containerX() const { return _scroll->getScrollContainer()->getPositionX(); }
    engine::MenuItem* dot(int tag) const
    {
        // Dot tags count from 1; a tag without a dot gives null.
        return dynamic_cast<engine::MenuItem*>(_scroll->getSwitchMenu()->getChildByTag(tag));
    }
    // A finger dragged across the middle of the page, clear of the buttons, over half a second.
    void dragBy(float dx)
    {
        const engine::Vec2 from(200.0f, 500.0f);
        // A negative dx moves the finger left and turns to the next page, a positive one to the
        // previous page.
        _fingers.drag(from, from + engine::Vec2(dx, 0.0f), 0.5);
        settle();
    }

    // The stage holds the strip; a test that takes it off the stage has to keep its own reference.
    QOXIncentiveNode* _scroll = nullptr;
};

TEST_F(QOXIncentiveNodeTest, ThreeRewardsLieBetweenACopyOfTheLastAndACopyOfTheFirst)
{
    fill({"knight", "sword", "mage"});
    const std::vector<std::pair<float, std::string>> expected = {
        {0, "Wind Mage"}, {640, "Flame Knight"}, {1280, "Iron Sword"}, {1920, "Wind Mage"}, {2560, "Flame Knight"}};
    EXPECT_EQ(pages(), expected);
    // Three rewards make five pages, with indexes 0 to 4. The menu item index counts the rewards
    // alone from zero, so its last value is 2.
    EXPECT_EQ(_scroll->getLastIncentiveIndex(), 4);
    EXPECT_EQ(_scroll->getLastMenuItemIndex(), 2);
    EXPECT_EQ(_scroll->getCurrentIndex(), 1);
    EXPECT_EQ(containerX(), -640.0f);
    EXPECT_EQ(selectedDots(), std::vector<int>{1});
    // Five pages of 640 make 3200.
    EXPECT_EQ(_scroll->getScrollView()->getContentSize(), engine::Size(3200, 760));
    // The dots: 32 apart at half size, the row centred.
    EXPECT_EQ(_scroll->getSwitchMenu()->getPositionX(), -32.0f);
    EXPECT_EQ(dot(3)->getPositionX(), 64.0f);
    EXPECT_FLOAT_EQ(dot(3)->getScale(), 0.5f);
    EXPECT_TRUE(_scroll->getScrollView()->isTouchEnabled());
}

TEST_F(QOXIncentiveNodeTest, NextWrapsFromTheLastToTheFirstAndPrevFromTheFirstToTheLast)
{
    fill({"knight", "sword", "mage"});
    _scroll->slideIncentiveNext();
    settle();
    _scroll->slideIncentiveNext();
    settle();
    EXPECT_EQ(_scroll->getCurrentIndex(), 3);
    EXPECT_EQ(selectedDots(), std::vector<int>{3});

    // Onto the copy of the first, then the jump to the real first.
    _scroll->slideIncentiveNext();
    // The dot changes when the slide starts, not when it ends, so the first dot is on while the
    // copy is still moving in.
    EXPECT_EQ(selectedDots(), std::vector<int>{1});
    EXPECT_FALSE(_scroll->getScrollView()->isTouchEnabled()) << "no touches while the wrap runs";
    _driver.stepSeconds(0.2);
    // Halfway through the slide the container is already past the last real page at -1920, so the
    // strip moves on to the copy at -2560 and doesn't run back across all pages.
    EXPECT_LT(containerX(), -1920.0f);
    settle();
    EXPECT_EQ(_scroll->getCurrentIndex(), 1);
    EXPECT_EQ(containerX(), -640.0f);
    EXPECT_TRUE(_scroll->getScrollView()->isTouchEnabled());

    // Back from the first: the copy of the last, then the real last.
    _scroll->actionOfPrevButton(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(selectedDots(), std::vector<int>{3});
    settle();
    EXPECT_EQ(_scroll->getCurrentIndex(), 3);
    // Going back from index 1 slides to the copy at index 0 and then jumps to the real last page,
    // 3 x -640 = -1920.
    EXPECT_EQ(containerX(), -1920.0f);
    _scroll->actionOfNextButton(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    settle();
    EXPECT_EQ(_scroll->getCurrentIndex(), 1);
}

TEST_F(QOXIncentiveNodeTest, TwoRewardsWrapBothWays)
{
    fill({"archer", "shield"});
    const std::vector<std::pair<float, std::string>> expected = {
        {0, "Knight Shield"}, {640, "Water Archer"}, {1280, "Knight Shield"}, {1920, "Water Archer"}};
    EXPECT_EQ(pages(), expected);
    _scroll->slideIncentivePrev();
    settle();
    EXPECT_EQ(_scroll->getCurrentIndex(), 2);
    EXPECT_EQ(selectedDots(), std::vector<int>{2});
    _scroll->slideIncentiveNext();
    settle();
    EXPECT_EQ(_scroll->getCurrentIndex(), 1);
    EXPECT_EQ(containerX(), -640.0f);
    EXPECT_EQ(selectedDots(), std::vector<int>{1});
}

TEST_F(QOXIncentiveNodeTest, OneRewardIsOnePageWithOneDotThatNothingMoves)
{
    fill({"mage"});
    // A single reward gets no copies, but its page still lies at 640 and the container at -640, so
    // index 1 stays the first real page.
    const std::vector<std::pair<float, std::string>> expected = {{640, "Wind Mage"}};
    EXPECT_EQ(pages(), expected);
    EXPECT_EQ(_scroll->getLastMenuItemIndex(), 0);
    EXPECT_EQ(containerX(), -640.0f);
    EXPECT_FALSE(_scroll->getScrollView()->isTouchEnabled());
    EXPECT_FALSE(_scroll->getSwitchMenu()->isEnabled());
    EXPECT_EQ(_scroll->getSwitchMenu()->getPositionX(), 0.0f);
    for (int i = 0; i < 3; ++i) {
        // Both directions are tried in each round, since either could start a slide towards a page
        // that doesn't exist.
        _scroll->slideIncentiveNext();
        _scroll->slideIncentivePrev();
        settle();
        EXPECT_EQ(containerX(), -640.0f);
    }
    // A drag of 200 would turn a page in a longer list, so its having no effect comes from the
    // locked scroll view.
    dragBy(-200.0f);
    EXPECT_EQ(containerX(), -640.0f);
    EXPECT_EQ(selectedDots(), std::vector<int>{1});

    // A longer list shown after it turns pages again.
    fill({"mage", "knight"});
    // The lock belongs to the list and not to the strip, so each update has to set touches and
    // dots in both directions.
    EXPECT_TRUE(_scroll->getScrollView()->isTouchEnabled());
    EXPECT_TRUE(_scroll->getSwitchMenu()->isEnabled());
    dragBy(-200.0f);
    EXPECT_EQ(_scroll->getCurrentIndex(), 2);
}

TEST_F(QOXIncentiveNodeTest, AnEmptyListAndRecordsOfNeitherKindAddNoPageAndNoDot)
{
    fill({"knight", "sword"});
    // Filling with nothing after a real list shows that the old pages and dots are taken away.
    fill({});
    EXPECT_EQ(_scroll->getIncentiveNode()->getChildrenCount(), 0u);
    EXPECT_EQ(_scroll->getSwitchMenu()->getChildrenCount(), 0u);

    // Just the archer and the sword count. The copies at both ends are made from these two and not
    // from the skipped records that stand first and last in the list.
    fill({"plain", "archer", "none", "sword", "plain"});
    const std::vector<std::pair<float, std::string>> expected = {
        {0, "Iron Sword"}, {640, "Water Archer"}, {1280, "Iron Sword"}, {1920, "Water Archer"}};
    EXPECT_EQ(pages(), expected);
    EXPECT_EQ(_scroll->getLastMenuItemIndex(), 1);
}

TEST_F(QOXIncentiveNodeTest, ADragTurnsThePageOnlyPastAFifthOfTheWidth)
{
    for (const widgettest::WrappingPageDrag& c : widgettest::kWrappingPageDragsFromTheSecond) {
        SCOPED_TRACE(c.name);
        // Filling again for each case returns to page 1, and one step leads to the middle page,
        // which has a real neighbour on either side.
        fill({"knight", "sword", "mage"});
        _scroll->slideIncentiveNext();
        settle();
        ASSERT_EQ(_scroll->getCurrentIndex(), 2);
        // A fifth of 640 is 128: a shorter drag springs back to the page it started from, a longer
        // one turns one page.
        dragBy(c.dx);
        EXPECT_EQ(_scroll->getCurrentIndex(), c.position);
        EXPECT_EQ(containerX(), -640.0f * static_cast<float>(c.position)) << "whole pages, not where the finger left";
        EXPECT_EQ(selectedDots(), std::vector<int>{c.position});
    }
    // Dragged past the last page: the wrap to the first.
    fill({"knight", "sword", "mage"});
    _scroll->slideIncentive(3);
    settle();
    // 150 is past the 128 needed, so the drag leads from page 3 to the copy at index 4, and the
    // jump ends on page 1.
    dragBy(-150.0f);
    EXPECT_EQ(_scroll->getCurrentIndex(), 1);
    EXPECT_EQ(containerX(), -640.0f);
}

TEST_F(QOXIncentiveNodeTest, DotTapsPickThePageButNotWhileAWrapRuns)
{
    fill({"knight", "sword", "mage"});
    ASSERT_TRUE(_fingers.tap(dot(3)));
    settle();
    EXPECT_EQ(_scroll->getCurrentIndex(), 3);
    EXPECT_EQ(selectedDots(), std::vector<int>{3});

    _scroll->slideIncentiveNext();
    // A few frames in, the slide is still running, which the index of 4 checked below confirms:
    // that is the copy of the first page, before the jump.
    _driver.stepFrames(3);
    ASSERT_TRUE(_fingers.tap(dot(2)));
    EXPECT_EQ(_scroll->getCurrentIndex(), 4) << "the wrap goes on";
    settle();
    EXPECT_EQ(_scroll->getCurrentIndex(), 1);
    EXPECT_EQ(containerX(), -640.0f);
    EXPECT_EQ(selectedDots(), std::vector<int>{1});

    // The same dot works again once the jump is done, so the wrap blocks the dots only for its own
    // duration.
    ASSERT_TRUE(_fingers.tap(dot(2)));
    settle();
    EXPECT_EQ(_scroll->getCurrentIndex(), 2);
    EXPECT_EQ(containerX(), -1280.0f);
}

TEST_F(QOXIncentiveNodeTest, ANewListDuringAWrapAndASecondEntryKeepThePagesTurning)
{
    fill({"knight", "sword", "mage"});
    _scroll->slideIncentive(3);
    settle();
    _scroll->slideIncentiveNext();
    _driver.stepFrames(3);
    // Touches being off proves that the wrap is still under way when the new list arrives.
    ASSERT_FALSE(_scroll->getScrollView()->isTouchEnabled());
    // The list replaced halfway through the wrap: the new first page shows and turns.
    fill({"archer", "shield"});
    // The interrupted wrap must neither move the new list when its time runs out nor leave touches
    // switched off.
    EXPECT_EQ(_scroll->getCurrentIndex(), 1);
    EXPECT_EQ(containerX(), -640.0f);
    EXPECT_TRUE(_scroll->getScrollView()->isTouchEnabled());
    _scroll->slideIncentiveNext();
    settle();
    EXPECT_EQ(_scroll->getCurrentIndex(), 2);

    // Off the stage and back: the strip and its pages stay.
    engine::RefPtr<QOXIncentiveNode> kept(_scroll);
    engine::Node* holder = _scroll->getIncentiveNode();
    _scroll->removeFromParent();
    onStage(kept.get());
    _driver.stepFrames(1);
    // The same holder node means that entering the stage a second time doesn't build the strip
    // again. The last index of 3 is two rewards plus their two copies, counted from zero.
    EXPECT_EQ(_scroll->getIncentiveNode(), holder);
    EXPECT_EQ(_scroll->getLastIncentiveIndex(), 3);
    _scroll->slideIncentiveNext();
    settle();
    EXPECT_EQ(_scroll->getCurrentIndex(), 1);
    EXPECT_EQ(selectedDots(), std::vector<int>{1});
}

TEST_F(QOXIncentiveNodeTest, AShowcasePageShowsAFixtureUnitWithItsMarksInTheDump)
{
    addCommand(201, "Slash", "Cuts one foe");
    std::vector<QOXIncentiveNode::Config> list = rewards({"knight", "sword"});
    // The cast is valid because rewards() makes a "knight" as a unit and the list starts with it.
    auto* knight = static_cast<QOXUnit*>(list.front().contents.get());
    // The record is changed before update() so that the pages are built from the new values. The
    // rarity of 5 leads to ev_bg5.png and rarity_5.png below, and the card id of 10011 to the
    // picture 10011.png.
    knight->getMaster().rare = 5;
    knight->getMaster().m_card_id = 10011;
    knight->getMaster().command1_id = 201;
    list.front().bgPath = "phtml/img/qox/incentive/event_bg.png";
    list.front().beltPath = "phtml/img/qox/incentive/belt.png";
    _scroll->update(list);
    settle();

    const testsupport::DumpTree tree = dump();
    const std::vector<int> scrolls = tree.ofKind("QOXIncentiveNode");
    ASSERT_EQ(scrolls.size(), 1u);
    const std::vector<int> units = tree.ofKind("QOXUnitIncentiveNode");
    // The strip reads sword copy, knight, sword, knight copy, at x 0, 640, 1280 and 1920, so each
    // kind of page occurs twice.
    ASSERT_EQ(units.size(), 2u) << "the real page and the copy after the last";
    // The page on show is the one at x 640.
    int shown = -1;
    // Both knight pages hold the same pictures and texts; the position tells the real one from its
    // copy at 1920.
    for (int index : units) {
        if (tree.nodes()[static_cast<std::size_t>(index)].x() == 640.0f) {
            shown = index;
        }
    }
    // Stops here if no page was found, since -1 is no valid index for the lookups that follow.
    ASSERT_GE(shown, 0);
    std::vector<std::string> images;
    for (int index : tree.below(shown)) {
        const testsupport::DumpNode& node = tree.nodes()[static_cast<std::size_t>(index)];
        // Sprites that are in the tree but hidden are left out, which is what lets the gacha
        // background count as absent below.
        if (node.kind == "Sprite" && tree.shown(index)) {
            images.push_back(node.field("image"));
        }
    }
    for (const char* mark : {"phtml/img/qox/incentive/event_bg.png", "phtml/img/qox/incentive/bg/ev_bg5.png",
                             "phtml/img/qox/incentive/belt.png", "phtml/img/qox/incentive/attribute1.png",
                             "images/battle_loading/stand1.png", "phtml/sp/image/card/char/10011.png",
                             "images/battle_loading/rarity_5.png", "phtml/img/qox/incentive/status_max_thr.png"}) {
        EXPECT_NE(std::find(images.begin(), images.end(), mark), images.end()) << mark;
    }
    EXPECT_EQ(std::find(images.begin(), images.end(), "phtml/img/qox/incentive/bg/bg3.png"), images.end())
        << "the gacha background is hidden";
    const std::vector<std::string> texts = tree.shownTexts(shown);
    for (const char* text : {"Flame Knight", "1500", "9", "750", "Fire", "Heals 100 HP and 20 MP"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }
    EXPECT_EQ(tree.ofKind("QOXEquipmentIncentiveNode").size(), 2u);
    // Dots are made for the two rewards, not for the four pages, as the copies share the dot of
    // their original.
    EXPECT_EQ(tree.ofKind("MenuItemImage").size(), 2u) << "one dot a reward";
}

} // namespace
