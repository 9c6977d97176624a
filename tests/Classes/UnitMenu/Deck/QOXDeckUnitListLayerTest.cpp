/*
 * Checks what the party's slot list shows after an update: frame height, visible rows, header,
 * frame picture and selected card. A test gets a list from the fixture, already in the scene,
 * hands it a party from partyOf and reads the result back through the node getters. Slots count
 * from 1, and several tests also pass a null party, which has its own expected result. Where one
 * list takes several parties in a row, state left by an earlier update would show up as a failure
 * in a later one.
 */
#include "UnitMenu/Deck/QOXDeckUnitListLayer.h"

#include "Classes/UnitMenu/Deck/PartySheetStage.h"

#include "QOX/Unit/QOXUnitHelper.h"
#include "UnitMenu/Deck/QOXDeckUnitLayer.h"

#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// A slot list of the test's own: the frame and the row node, and the frame height property for
// five slots when one is given (its type and its value as the file writes them).
std::string listLayout(const std::string& property = "")
{
    // The trailing comma belongs to the optional part, so the JSON stays valid with and without
    // the property.
    const std::string properties =
        property.empty() ? "" : R"("customProperties": [{"name": "BG_H_5", )" + property + "}],";
    return R"({"root": {"class": "QOXDeckUnitListLayer", "size": [500, 300], )" + properties +
           R"( "children": [
        {"class": "Scale9Sprite", "image": "phtml/img/qox/deck/bg_party-frame_.png", "size": [500, 300],
         "member": {"name": "FrameScaleSprite"}},
        {"class": "Node", "member": {"name": "UnitListNode"}}]}})";
}

class QOXDeckUnitListLayerTest : public PartySheetStage {
protected:
    // Uses EXPECT because the ASSERT macros need a void function; callers therefore check the
    // pointer themselves before using it.
    QOXDeckUnitListLayer* list()
    {
        QOXDeckUnitListLayer* made = QOXDeckUnitListLayer::createFromCcbi();
        EXPECT_NE(made, nullptr);
        if (made != nullptr) {
            scene->addChild(made);
        }
        return made;
    }
    // The rows the layout has: slot numbers of the row nodes that hold a card and a line.
    static int rowCount(QOXDeckUnitListLayer* l)
    {
        int rows = 0;
        // Stops at the first slot that lacks one of the three, so a gap cuts the count short:
        // slots 1, 2 and 4 would give 2.
        while (l->getDeckUnitRootNode(rows + 1) != nullptr && l->getDeckUnitLayer(rows + 1) != nullptr &&
               l->getDeckUnitLine(rows + 1) != nullptr) {
            ++rows;
        }
        return rows;
    }
};

TEST_F(QOXDeckUnitListLayerTest, TheFrameHeightComesFromTheLayoutsPropertyForTheSlotCount)
{
    struct Case {
        const char* what;
        std::string property;
        float height;
    };
    // Only a float property counts. The int 650 and the string "700" give the same 674 as no
    // property at all, which is 74 + 120 * 5.
    const Case cases[] = {
        {"a float", R"("type": "float", "value": 700.0)", 700.0f},
        {"a whole number", R"("type": "int", "value": 650)", 674.0f},
        {"no property", "", 674.0f},
        {"a text", R"("type": "string", "value": "700")", 674.0f},
    };
    for (const Case& k : cases) {
        // The layout has to be written before list() builds the node from it, so each case needs a
        // new list.
        writeLayout("ccbi/qox/deck/QOXDeckUnitListLayer.ccbi", listLayout(k.property));
        QOXDeckUnitListLayer* l = list();
        ASSERT_NE(l, nullptr) << k.what;
        engine::RefPtr<QOXDeck> five = partyOf(1, 5);
        EXPECT_FLOAT_EQ(l->calcBGHeight(five.get()), k.height) << k.what;
        // Another slot count has no property here.
        engine::RefPtr<QOXDeck> six = partyOf(1, 6);
        EXPECT_FLOAT_EQ(l->calcBGHeight(six.get()), 674.0f) << k.what;
        EXPECT_FLOAT_EQ(l->calcBGHeight(nullptr), 674.0f) << k.what;

        // calcBGHeight only gives the number; update has to apply it to both the list and its
        // frame sprite.
        l->update(five.get(), 0);
        EXPECT_FLOAT_EQ(l->getContentSize().height, k.height) << k.what;
        EXPECT_FLOAT_EQ(l->getCcbFrameScaleSprite()->getContentSize().height, k.height) << k.what;
        l->removeFromParent();
    }
}

TEST_F(QOXDeckUnitListLayerTest, ThePacksListHasEightRowsAndAFrameHeightForEachCount)
{
    QOXDeckUnitListLayer* l = list();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(rowCount(l), 8);
    for (int count = 1; count <= 8; ++count) {
        engine::RefPtr<QOXDeck> deck = partyOf(1, count);
        // Each row adds 120 to a base of 74, so 1 slot gives 194, 5 give 674 and 8 give 1034.
        EXPECT_FLOAT_EQ(l->calcBGHeight(deck.get()), 74.0f + 120.0f * count) << count;
    }
}

TEST_F(QOXDeckUnitListLayerTest, RowsShowForThePartysSlotsWithoutALineUnderTheLast)
{
    QOXDeckUnitListLayer* l = list();
    ASSERT_NE(l, nullptr);
    const int rows = rowCount(l);
    ASSERT_EQ(rows, 8);
    engine::RefPtr<QOXUnit> leader = unitOf(101, "Flame Knight");
    for (int count : {3, 5, 8, 10}) {
        engine::RefPtr<QOXDeck> deck = partyOf(count == 8 ? 0 : 1, count);
        deck->setUnit(1, leader.get());
        l->update(deck.get(), 0);
        for (int slot = 1; slot <= rows; ++slot) {
            const bool inParty = slot <= count;
            EXPECT_EQ(l->getDeckUnitRootNode(slot)->isVisible(), inParty) << count << " slot " << slot;
            EXPECT_EQ(l->getDeckUnitLayer(slot)->isEnabled(), inParty) << count << " slot " << slot;
            if (inParty) {
                EXPECT_EQ(l->getDeckUnitLine(slot)->isVisible(), slot != count) << count << " slot " << slot;
                EXPECT_EQ(l->getDeckUnitLayer(slot)->getDeckInNumber(), slot);
                EXPECT_EQ(l->getDeckUnitLayer(slot)->getUnit(), slot == 1 ? leader.get() : nullptr);
            }
        }
    }
    // Without a party every row is hidden and no card takes taps.
    l->update(nullptr, 0);
    for (int slot = 1; slot <= rows; ++slot) {
        EXPECT_FALSE(l->getDeckUnitRootNode(slot)->isVisible());
        EXPECT_FALSE(l->getDeckUnitLayer(slot)->isEnabled());
    }
    // Rows run from 1 to 8, so the numbers just outside give null instead of a neighbouring row.
    EXPECT_EQ(l->getDeckUnitRootNode(9), nullptr);
    EXPECT_EQ(l->getDeckUnitLayer(0), nullptr);
}

TEST_F(QOXDeckUnitListLayerTest, TheHeaderFollowsTheDisplayType)
{
    QOXDeckUnitListLayer* l = list();
    ASSERT_NE(l, nullptr);
    engine::RefPtr<QOXUnit> leader = unitOf(101, "Flame Knight");
    leader->getMaster().leader_skill_id = 3001;
    engine::RefPtr<QOXDeck> deck = partyOf(1, 5);
    deck->setUnit(1, leader.get());
    const auto shown = [l] {
        std::set<std::string> names;
        const std::pair<const char*, engine::Node*> nodes[] = {
            {"mark", l->getCcbLSkillMarkSprite()},    {"name", l->getCcbLSkillNameLabel()},
            {"detail", l->getCcbLSkillDetailLabel()}, {"switching", l->getCcbDsiplaySwitchingLabel()},
            {"change", l->getCcbLSkillChangeLabel()},
        };
        for (const auto& [name, node] : nodes) {
            // A null node counts as not shown, so a case that expects it fails on the set and not
            // on a null pointer.
            if (node != nullptr && node->isVisible()) {
                names.insert(name);
            }
        }
        return names;
    };
    const std::set<std::string> skill = {"mark", "name", "detail"};
    struct Case {
        int type;
        std::set<std::string> shown;
    };
    // Types 1 and 4 each replace the three skill nodes with one label; the other types tried show
    // the skill. The skill types that follow them check that the hidden nodes come back.
    const Case cases[] = {{0, skill}, {1, {"switching"}}, {2, skill}, {3, skill}, {4, {"change"}}, {7, skill}};
    for (const Case& k : cases) {
        l->updateHeader(deck.get(), k.type);
        EXPECT_EQ(shown(), k.shown) << k.type;
    }
    l->updateHeader(deck.get(), 0);
    EXPECT_EQ(l->getCcbLSkillNameLabel()->getString(), "Lv.1 Fire");
    EXPECT_EQ(l->getCcbLSkillDetailLabel()->getString(), QOXUnitHelper::generateSkillDesc(leader.get(), ""));

    // Without a leader, or a leader without a skill, the skill is "None".
    engine::RefPtr<QOXUnit> unskilled = unitOf(102, "Water Archer");
    // The cast gives both entries the type QOXUnit*; with a bare nullptr the initializer list
    // could not deduce one type.
    for (QOXUnit* first : {static_cast<QOXUnit*>(nullptr), unskilled.get()}) {
        engine::RefPtr<QOXDeck> other = partyOf(2, 5);
        other->setUnit(1, first);
        l->updateHeader(other.get(), 2);
        EXPECT_EQ(l->getCcbLSkillNameLabel()->getString(), "None");
        EXPECT_EQ(l->getCcbLSkillDetailLabel()->getString(), "");
    }
    l->updateHeader(nullptr, 0);
    EXPECT_TRUE(shown().empty());
}

TEST_F(QOXDeckUnitListLayerTest, TheFramePictureTellsTheTowerAndTheOpenBenchSlot)
{
    struct Case {
        int deck, benchFlag;
        const char* picture;
    };
    // Deck 0 gets the tower picture whatever the flag. For the other decks only flag 1 picks the
    // name without the trailing underscore; 2 counts like 0.
    const Case cases[] = {
        {0, 0, "phtml/sp/image/battletower/bg_party-frame_battletower.png"},
        {0, 1, "phtml/sp/image/battletower/bg_party-frame_battletower.png"},
        {1, 1, "phtml/img/qox/deck/bg_party-frame.png"},
        {1, 0, "phtml/img/qox/deck/bg_party-frame_.png"},
        {3, 2, "phtml/img/qox/deck/bg_party-frame_.png"},
    };
    QOXDeckUnitListLayer* l = list();
    ASSERT_NE(l, nullptr);
    for (const Case& k : cases) {
        engine::RefPtr<QOXDeck> deck = partyOf(k.deck, 5, k.benchFlag);
        EXPECT_EQ(QOXDeckUnitListLayer::getFramePicture(deck.get()), k.picture) << k.deck << " " << k.benchFlag;
        l->updateBg(deck.get());
        ASSERT_NE(l->getCcbFrameScaleSprite()->getSpriteFrame(), nullptr);
        // Textures are compared by pointer, which relies on the cache returning the same texture
        // for the same path.
        EXPECT_EQ(l->getCcbFrameScaleSprite()->getSpriteFrame()->getTexture(),
                  engine::TextureCache::getInstance()->addImage(k.picture));
    }
}

TEST_F(QOXDeckUnitListLayerTest, OneCardAtATimeIsSelected)
{
    QOXDeckUnitListLayer* l = list();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getSelectedDeckInNumber(), 0);
    l->updateSelectedDeckUnitLayer(3);
    EXPECT_EQ(l->getSelectedDeckInNumber(), 3);
    l->updateSelectedDeckUnitLayer(5);
    EXPECT_EQ(l->getSelectedDeckInNumber(), 5);
    EXPECT_FALSE(l->getDeckUnitLayer(3)->isSelected());
    // Choosing the selected card again clears the selection, while another number moves it: 3,
    // then 5, then 5 again leaves 0.
    l->updateSelectedDeckUnitLayer(5);
    EXPECT_EQ(l->getSelectedDeckInNumber(), 0);
    l->updateSelectedDeckUnitLayer(2);
    l->unselectedDeckUnitLayers();
    EXPECT_EQ(l->getSelectedDeckInNumber(), 0);
}

} // namespace
