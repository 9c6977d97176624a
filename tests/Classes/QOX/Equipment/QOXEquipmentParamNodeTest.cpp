#include "QOX/Equipment/QOXEquipmentParamNode.h"

#include "Classes/QOX/Equipment/EquipmentPanelRecords.h"
#include "Classes/QOX/PackWidgetStage.h"
#include "QOX/Equipment/QOXEquipmentIcon.h"
#include "QOX/Equipment/QOXEquipmentParamNodeObserver.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitIcon.h"

#include "engine/base/Color.h"
#include "engine/text/Label.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using equipmentpanels::makeEquipment;
using equipmentpanels::Record;

namespace {

// Writes down every call with the record it carried.
class RecordingObserver : public QOXEquipmentParamNodeObserver {
public:
    struct Call {
        std::string what;
        QOXEquipment* equipment;
        bool operator==(const Call&) const = default;
        friend void PrintTo(const Call& call, std::ostream* out) { *out << call.what << "(" << call.equipment << ")"; }
    };

    void tappedEquipmentIcon(QOXEquipment* equipment) override { calls.push_back({"icon", equipment}); }
    void tappedEquipmentButton(QOXEquipment* equipment) override { calls.push_back({"button", equipment}); }
    void tappedUnitIcon(QOXEquipment* equipment) override { calls.push_back({"unit", equipment}); }

    std::vector<Call> calls;
};

bool markShown(engine::Node* icon, int tag)
{
    engine::Node* mark = icon->getChildByTag(tag);
    return mark != nullptr && mark->isVisible();
}

} // namespace

class QOXEquipmentParamNodeTest : public PackWidgetStage {
protected:
    // The panel from its layout, in the middle of a picker row as the picker's cell places it.
    QOXEquipmentParamNode* showPanel()
    {
        return equipmentpanels::placeInRow(QOXEquipmentParamNode::createFromCcbi(), &observer, scene, driver);
    }

    RecordingObserver observer;
};

TEST_F(QOXEquipmentParamNodeTest, TheLayoutBindsEveryMemberAndTheWearerIconStandsRightOfTheMiddle)
{
    testsupport::LogCapture log(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
    QOXEquipmentParamNode* panel = showPanel();
    // The file reads without a word: every member, picture and selector is found.
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->getEqIcon(), nullptr);
    for (engine::Label* label : {panel->getEqName(), panel->getHp(), panel->getAtk(), panel->getDef(), panel->getRe(),
                                 panel->getSpd(), panel->getSpHp(), panel->getSpAtk(), panel->getSpDef(),
                                 panel->getSpRe(), panel->getSpSpd()}) {
        EXPECT_NE(label, nullptr);
    }
    EXPECT_NE(panel->getSpParamNode(), nullptr);
    EXPECT_NE(panel->getEqButton(), nullptr);
    ASSERT_NE(panel->getUnit(), nullptr);
    EXPECT_EQ(panel->getUnit()->getId(), 1);
    QOXUnitIcon* unitIcon = panel->getUnitIcon();
    ASSERT_NE(unitIcon, nullptr);
    EXPECT_EQ(unitIcon->getParent(), panel);
    EXPECT_EQ(unitIcon->getObserver(), panel);
    EXPECT_EQ(unitIcon->getPositionX(), 226.0f);
    EXPECT_EQ(unitIcon->getContentSize(), engine::Size(110, 110));
    EXPECT_EQ(panel->getEquipment(), nullptr);
}

TEST_F(QOXEquipmentParamNodeTest, TheNameCarriesTheLevelAboveZeroAndTheStatsAreTheCopysOwn)
{
    QOXEquipmentParamNode* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    const struct {
        int level;
        const char* name;
    } cases[] = {{0, "Sword"}, {3, "Sword+3"}, {12, "Sword+12"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Record record;
        record.level = c.level;
        record.stats[0] = 100 + c.level;
        auto equipment = makeEquipment(record);
        panel->update(equipment.get());
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->getEquipment(), equipment.get());
        EXPECT_EQ(panel->getEqName()->getString(), c.name);
        EXPECT_EQ(panel->getHp()->getString(), std::to_string(100 + c.level));
        EXPECT_EQ(panel->getAtk()->getString(), "20");
        EXPECT_EQ(panel->getDef()->getString(), "30");
        EXPECT_EQ(panel->getRe()->getString(), "40");
        EXPECT_EQ(panel->getSpd()->getString(), "50");
    }
}

TEST_F(QOXEquipmentParamNodeTest, TheEquipmentIconTakesThePlaceholdersPlaceOnceAndShowsNoWearer)
{
    QOXEquipmentParamNode* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    // Held here: the panel lets go of its placeholder once the icon takes its place.
    const engine::RefPtr<engine::Sprite> placeholder(panel->getEqIcon());
    ASSERT_NE(placeholder.get(), nullptr);
    engine::Node* parent = placeholder->getParent();
    const engine::Vec2 position = placeholder->getPosition();
    const engine::Vec2 anchor = placeholder->getAnchorPoint();

    Record worn;
    worn.wearer = 100002;
    auto first = makeEquipment(worn);
    panel->update(first.get());
    QOXEquipmentIcon* icon = panel->getOrCreateEquipmentIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(panel->getEqIcon(), nullptr);
    EXPECT_EQ(placeholder->getParent(), nullptr);
    EXPECT_EQ(icon->getParent(), parent);
    EXPECT_EQ(icon->getPosition(), position);
    EXPECT_EQ(icon->getAnchorPoint(), anchor);
    EXPECT_EQ(icon->getObserver(), panel);
    EXPECT_EQ(icon->getEquipmentId(), first->getId());
    // The panel draws the wearer itself, on the right.
    ASSERT_NE(icon->getUnitIcon(), nullptr);
    EXPECT_FALSE(icon->getUnitIcon()->isVisible());

    Record other;
    other.id = 2;
    other.picture = equipmentpanels::kShieldPicture;
    auto second = makeEquipment(other);
    panel->update(second.get());
    EXPECT_EQ(panel->getOrCreateEquipmentIcon(), icon);
    EXPECT_EQ(icon->getEquipmentId(), 2);
    EXPECT_TRUE(equipmentpanels::shows(icon->getIcon(), equipmentpanels::equipmentPicture(7002)));
}

TEST_F(QOXEquipmentParamNodeTest, AWornRecordShowsTheWearerWithoutItsMarksAndTheOwnUnitKeepsItsFlags)
{
    QOXEquipmentParamNode* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    QOXUnit* own = panel->getUnit();
    QOXUnitIcon* unitIcon = panel->getUnitIcon();
    ASSERT_NE(unitIcon, nullptr);
    const struct {
        int wearer;
        int inDeck;
        bool flags;
    } cases[] = {{100002, 1, true}, {0, 0, true}, {100003, 0, false}, {0, 0, false}, {-1, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.wearer) + (c.flags ? " flagged" : " plain"));
        own->setLeaderStatus(c.flags);
        own->setLockStatus(c.flags);
        own->setEquipTarget(c.flags);
        Record record;
        record.wearer = c.wearer;
        record.inDeck = c.inDeck;
        auto equipment = makeEquipment(record);
        panel->update(equipment.get());

        const bool worn = c.wearer > 0;
        EXPECT_EQ(unitIcon->isVisible(), worn);
        EXPECT_EQ(panel->getEqButton()->isVisible(), !worn);
        if (worn) {
            EXPECT_EQ(unitIcon->getDisplayUnitId(), c.wearer);
            EXPECT_EQ(unitIcon->getUnitId(), 1);
            EXPECT_EQ(unitIcon->getLocalZOrder(), 0);
            auto* text = unitIcon->getChildByTag<engine::Label>(QOXUnitIcon::kTagTopText);
            ASSERT_NE(text, nullptr);
            EXPECT_TRUE(text->isVisible());
            EXPECT_EQ(text->getString(), "Update");
            EXPECT_EQ(unitIcon->getChildByTag(QOXUnitIcon::kTagLeaderFrame), nullptr);
            EXPECT_FALSE(markShown(unitIcon, QOXUnitIcon::kTagLockMark));
            EXPECT_FALSE(markShown(unitIcon, QOXUnitIcon::kTagEquipedTarget));
            EXPECT_TRUE(own->getParameter().has > 0);
            EXPECT_EQ(own->getInDeckStatus(), c.inDeck);
        } else {
            EXPECT_EQ(panel->getEqButton()->getLocalZOrder(), 0);
        }
        EXPECT_EQ(own->isLeader(), c.flags);
        EXPECT_EQ(own->isLocked(), c.flags);
        EXPECT_EQ(own->isEquipTarget(), c.flags);
    }
}

TEST_F(QOXEquipmentParamNodeTest, DedicatedBonusesShowInBracketsYellowForTheUnitInViewGreyForOthers)
{
    QOXEquipmentParamNode* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    const struct {
        std::vector<int> dedicatedTo;
        int status;
        bool shown;
        engine::Color3B colour;
    } cases[] = {
        {{100002}, 1, true, engine::Color3B::YELLOW},
        {{100002, 100003}, 2, true, engine::Color3B::GRAY},
        {{}, 0, false, engine::Color3B::WHITE},
        {{100002}, 0, true, engine::Color3B::YELLOW},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        Record record;
        record.dedicatedTo = c.dedicatedTo;
        record.dedicatedStatus = c.status;
        auto equipment = makeEquipment(record);
        panel->update(equipment.get());
        EXPECT_EQ(panel->getSpParamNode()->isVisible(), c.shown);
        if (!c.shown) {
            continue;
        }
        const std::vector<engine::Label*> labels = {panel->getSpHp(), panel->getSpAtk(), panel->getSpDef(),
                                                    panel->getSpRe(), panel->getSpSpd()};
        for (std::size_t at = 0; at < labels.size(); ++at) {
            EXPECT_EQ(labels[at]->getString(), "(" + std::to_string(at + 1) + ")");
            EXPECT_EQ(labels[at]->getColor(), c.colour);
        }
    }
}

TEST_F(QOXEquipmentParamNodeTest, TapsOnTheButtonAndBothIconsReachTheObserverWithTheRecord)
{
    QOXEquipmentParamNode* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    Record free;
    auto unworn = makeEquipment(free);
    panel->update(unworn.get());
    driver.stepFrames(1);
    ASSERT_TRUE(fingers.tap(panel->getEqButton()));
    driver.stepFrames(1);
    ASSERT_TRUE(fingers.tap(panel->getOrCreateEquipmentIcon()));
    driver.stepFrames(1);

    Record taken;
    taken.id = 2;
    taken.wearer = 100002;
    auto worn = makeEquipment(taken);
    panel->update(worn.get());
    driver.stepFrames(1);
    ASSERT_TRUE(fingers.tap(panel->getUnitIcon()));
    driver.stepFrames(1);
    // A long press on the equipment icon is no tap and reports nothing.
    engine::Node* icon = panel->getOrCreateEquipmentIcon();
    fingers.longPress(icon->getParent()->convertToWorldSpace(icon->getPosition()), 0.8);
    driver.stepFrames(1);

    const std::vector<RecordingObserver::Call> expected = {
        {"button", unworn.get()}, {"icon", unworn.get()}, {"unit", worn.get()}};
    EXPECT_EQ(observer.calls, expected);
}

TEST_F(QOXEquipmentParamNodeTest, ANullRecordHidesThePanelAndLaterCallsCarryNull)
{
    QOXEquipmentParamNode* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    // Hidden, neither the button of an unworn record nor the icons of a worn one take a tap.
    for (int wearer : {0, 100002}) {
        SCOPED_TRACE(wearer);
        Record record;
        record.wearer = wearer;
        auto equipment = makeEquipment(record);
        panel->update(equipment.get());
        std::vector<engine::Vec2> places;
        for (engine::Node* node : {static_cast<engine::Node*>(panel->getEqButton()),
                                   static_cast<engine::Node*>(panel->getOrCreateEquipmentIcon()),
                                   static_cast<engine::Node*>(panel->getUnitIcon())}) {
            places.push_back(node->getParent()->convertToWorldSpace(node->getPosition()));
        }
        panel->update(nullptr);
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(panel->getEquipment(), nullptr);
        driver.stepFrames(1);
        for (const engine::Vec2& place : places) {
            fingers.tap(place);
            driver.stepFrames(1);
        }
        EXPECT_TRUE(observer.calls.empty());
    }

    panel->actionOfEquipmentButton(nullptr, 0);
    panel->tappedIcon(panel->getUnitIcon());
    panel->tappedIcon(panel->getOrCreateEquipmentIcon());
    const std::vector<RecordingObserver::Call> expected = {{"button", nullptr}, {"unit", nullptr}, {"icon", nullptr}};
    EXPECT_EQ(observer.calls, expected);

    // Without an observer the same calls do nothing.
    panel->setObserver(nullptr);
    panel->actionOfEquipmentButton(nullptr, 0);
    EXPECT_EQ(observer.calls.size(), 3u);

    // A record again, and the icon takes taps again.
    panel->setObserver(&observer);
    Record again;
    auto shown = makeEquipment(again);
    panel->update(shown.get());
    driver.stepFrames(1);
    ASSERT_TRUE(fingers.tap(panel->getOrCreateEquipmentIcon()));
    driver.stepFrames(1);
    ASSERT_EQ(observer.calls.size(), 4u);
    EXPECT_EQ(observer.calls.back(), (RecordingObserver::Call{"icon", shown.get()}));
}

TEST_F(QOXEquipmentParamNodeTest, TheOwnUnitIsHeldAndAReplacementReleasesTheOneBefore)
{
    engine::RefPtr<QOXEquipmentParamNode> panel(QOXEquipmentParamNode::create());
    ASSERT_TRUE(panel);
    engine::RefPtr<QOXUnit> first(panel->getUnit());
    ASSERT_TRUE(first);
    const unsigned int held = first->getReferenceCount();
    engine::RefPtr<QOXUnit> second(QOXUnit::create(5));
    panel->setUnit(second.get());
    EXPECT_EQ(first->getReferenceCount(), held - 1);
    EXPECT_EQ(panel->getUnit(), second.get());
    // Built without its layout, the panel has no placeholder and so no equipment icon.
    EXPECT_EQ(panel->getOrCreateEquipmentIcon(), nullptr);
}
