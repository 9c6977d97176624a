/*
 * Drives the party select layer through real layout loading, taps and list data, and checks what
 * shows on screen and what its observer hears. One group of tests builds the layer alone and feeds
 * it data sources made from JSON text; the other opens the party page from a served reply and
 * follows a press from button through page back to the layer. The picker is the shared state to
 * watch: it is missing until setupPicker runs, and each later setup replaces it, which also puts
 * the overlay state back to off. Steps inside a test often build on the state the step before left
 * behind.
 */
#include "UnitMenu/DeckAll/QOXUnitListDeckAllSelectLayer.h"

#include "DeckAllPageFixture.h"

#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilderObserver.h"
#include "QOX/Unit/QOXUnitHelper.h"
#include "QOX/Unit/QOXUnitPickerByDeck.h"
#include "QOX/Unit/QOXUnitPickerByDeckObserver.h"
#include "UnitMenu/DeckAll/QOXUnitListDeckAllDataSource.h"
#include "UnitMenu/DeckAll/QOXUnitListDeckAllLayer.h"
#include "UnitMenu/DeckAll/QOXUnitListDeckAllSelectLayerObserver.h"

#include "engine/base/Array.h"
#include "engine/base/Color.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/ControlButton.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Counts what the select layer tells its page.
class RecordingObserver : public QOXUnitListDeckAllSelectLayerObserver {
public:
    void decisionSelection() override { ++decisions; }
    void recommendSelection() override { ++recommendations; }
    void onSwitchVisibleOfCommand() override { ++commandSwitches; }
    void onSwitchVisibleOfEquip() override { ++equipSwitches; }

    // Running totals with no reset method; a test that needs zeros assigns a fresh recorder over
    // the old one.
    int decisions = 0;
    int recommendations = 0;
    int commandSwitches = 0;
    int equipSwitches = 0;
};

// Writes down which swallowing layers took a touch.
class SwallowRecorder : public KWSwallowTouchLayerOfTesselBuilderObserver {
public:
    // Keeps the layers in the order they were hit, so a test can check both how many took a touch
    // and which one. The pointers are for comparison and are not owned.
    void tappedSwallowTouchLayer(KWSwallowTouchLayerOfTesselBuilder* layer) override { heard.push_back(layer); }
    std::vector<KWSwallowTouchLayerOfTesselBuilder*> heard;
};

using Members = std::vector<std::pair<std::string, std::string>>;

// Gives null for a null parent, for a tag with no child and for a child that is not a
// ControlButton, because dynamic_cast passes null through. Callers that use the result directly
// rely on the button being in the layout.
engine::ControlButton* buttonOf(engine::Node* node, int tag)
{
    return node != nullptr ? dynamic_cast<engine::ControlButton*>(node->getChildByTag(tag)) : nullptr;
}

} // namespace

// The party select layer from its layout on the menu screen, with party replies of the fixture set's
// party list read by the real party data source.
class QOXUnitListDeckAllSelectLayerTest : public DeckAllPageFixture {
protected:
    void SetUp() override
    {
        // The base goes first because _scene and _driver, used below, come from it.
        DeckAllPageFixture::SetUp();
        // Capture starts before the layout loads, so that a failed load prints the messages logged
        // on the way.
        testsupport::LogCapture log(testsupport::LogCapture::Format::TagAndMessage);
        _layer = QOXUnitListDeckAllSelectLayer::createFromCcbi();
        // A fatal failure here skips the test body, but gtest still runs TearDown, which therefore
        // has to cope with an empty _layer.
        ASSERT_NE(_layer.get(), nullptr) << testing::PrintToString(log.lines());
        _scene->addChild(_layer.get());
        _driver.stepFrames(1);
    }
    void TearDown() override
    {
        // Empty when SetUp failed to load the layout.
        if (_layer) {
            // The layer leaves the scene and is released before the base takes its own part down.
            _layer->removeFromParent();
            _layer.reset();
        }
        DeckAllPageFixture::TearDown();
    }

    // The party list with these members, its party emptied.
    static QOXUnitListDeckAllDataSource* partySource(const Members& members = {})
    {
        QOXUnitListDeckAllDataSource* source = QOXUnitListDeckAllDataSource::create();
        // The source parses JSON text just as it would a reply, so a test changes a member of the
        // list by name instead of setting fields on the source.
        source->setup(KWJSON::createWithJSONString(listTextWith(members, kDeckListFile).c_str()));
        // Has to follow setup, which brings in the units. Tests then set selection numbers from an
        // empty party, without units the fixture list had already placed.
        source->getUnitSelector()->unselect();
        return source;
    }
    static KWSwallowTouchLayerOfTesselBuilder* swallowIn(engine::Node* node)
    {
        // A missing tag and a child of another type both come back as null, so one null check
        // covers them.
        return node != nullptr ? dynamic_cast<KWSwallowTouchLayerOfTesselBuilder*>(
                                     node->getChildByTag(QOXUnitListDeckAllSelectLayer::kTagSwallowLayer))
                               : nullptr;
    }
    // Asks the layer each time, since setupPicker puts a new object in place and a pointer kept
    // from earlier would be out of date.
    QOXUnitPickerByDeck* picker() const { return _layer->getDeckPicker(); }

    // Holds a reference of its own, so the layer outlives its removal from the scene until
    // TearDown resets it.
    engine::RefPtr<QOXUnitListDeckAllSelectLayer> _layer;
    // The layer is handed a bare pointer to this. As a fixture member it is still alive when
    // TearDown lets the layer go.
    RecordingObserver _observer;
};

TEST_F(QOXUnitListDeckAllSelectLayerTest, TheLayoutBindsEveryMemberAndBothButtonSets)
{
    EXPECT_NE(_layer->getUnitCountLabel(), nullptr);
    EXPECT_NE(_layer->getBottomTouchLayer(), nullptr);
    EXPECT_NE(_layer->getClearButton(), nullptr);
    EXPECT_NE(_layer->getCostLabel(), nullptr);
    EXPECT_NE(_layer->getCostMaxLabel(), nullptr);
    EXPECT_NE(_layer->getLSkillNameLabel(), nullptr);
    EXPECT_NE(_layer->getLSkillDetailLabel(), nullptr);
    EXPECT_NE(_layer->getPickerParent(), nullptr);
    EXPECT_NE(_layer->getBottomBoard(), nullptr);
    EXPECT_NE(_layer->getBackButton(), nullptr);
    EXPECT_NE(_layer->getSortButton(), nullptr);
    EXPECT_EQ(_layer->getPicker(), nullptr) << "the party picker comes with the list reply";
    // The count label drops the shadow its own entry gave it.
    EXPECT_FALSE(_layer->getUnitCountLabel()->isShadowEnabled());
    for (engine::Node* node : {_layer->getRecommendNode(), _layer->getNoneRecommendNode()}) {
        ASSERT_NE(node, nullptr);
        // Judging by the visibility tests further down, 1 and 2 are the command overlay's on and
        // off buttons, and 4 and 5 the same pair for equip.
        for (int tag : {1, 2, 4, 5, 6}) {
            EXPECT_NE(buttonOf(node, tag), nullptr) << "switch button " << tag;
        }
        EXPECT_NE(swallowIn(node), nullptr);
    }
    EXPECT_NE(buttonOf(_layer->getRecommendNode(), QOXUnitListDeckAllSelectLayer::kTagRecommendButton), nullptr);
    // The recommend button is what tells the two sets apart, so its absence here matters as much
    // as its presence above.
    EXPECT_EQ(buttonOf(_layer->getNoneRecommendNode(), QOXUnitListDeckAllSelectLayer::kTagRecommendButton), nullptr);
}

TEST_F(QOXUnitListDeckAllSelectLayerTest, ANodeOfAnotherKindLeavesItsMemberEmpty)
{
    testsupport::LogCapture log;
    // A bare Node is neither a label, a button nor a touch layer, so it fails the type check of
    // each member in the table.
    engine::RefPtr<engine::Node> plain(engine::Node::create());
    struct Case {
        const char* name;
        std::function<engine::Node*()> member;
    };
    QOXUnitListDeckAllSelectLayer* layer = _layer.get();
    // Getters are stored as callables rather than values, because each one is read twice, before
    // and after the assignment.
    const std::vector<Case> cases{
        {"UnitCountLabel", [layer] { return layer->getUnitCountLabel(); }},
        {"bottomTouchLayer", [layer] { return layer->getBottomTouchLayer(); }},
        {"clearButton", [layer] { return layer->getClearButton(); }},
        {"costLabel", [layer] { return layer->getCostLabel(); }},
        {"costMaxLabel", [layer] { return layer->getCostMaxLabel(); }},
        {"LSkillNameLabel", [layer] { return layer->getLSkillNameLabel(); }},
        {"LSkillDetailLabel", [layer] { return layer->getLSkillDetailLabel(); }},
        // The base's names stay the base's.
        {"SortButton", [layer] { return layer->getSortButton(); }},
    };
    for (const Case& c : cases) {
        // The member has to be filled beforehand, or finding it empty afterwards would prove
        // nothing.
        ASSERT_NE(c.member(), nullptr) << c.name;
        // Cleared for each case, so the single message counted below belongs to this name alone.
        log.clear();
        // True means the name was recognised, not that the node was accepted: the member is
        // emptied, one message is logged, and the result is still true.
        EXPECT_TRUE(_layer->onAssignMember(_layer.get(), c.name, plain.get())) << c.name;
        EXPECT_EQ(c.member(), nullptr) << c.name;
        EXPECT_EQ(log.count(), 1u) << c.name;
    }
    // Any node serves the plain node members.
    EXPECT_TRUE(_layer->onAssignMember(_layer.get(), "PickerParent", plain.get()));
    EXPECT_EQ(_layer->getPickerParent(), plain.get());
    EXPECT_FALSE(_layer->onAssignMember(_layer.get(), "NoSuchMember", plain.get()));
    // The name is a known one, but the target is not the layer, so nothing is claimed.
    EXPECT_FALSE(_layer->onAssignMember(plain.get(), "costLabel", plain.get()));

    // Every step that needs a missing member does nothing.
    _layer->updateUnitSelection(1, 5, 3, 20);
    _layer->updateUnitCount(1, 2);
    _layer->updateLeaderSkill(nullptr);
}

TEST_F(QOXUnitListDeckAllSelectLayerTest, TheLayoutsSelectorsResolveOnThisLayerOnly)
{
    for (const char* name : {"actionOfBackButton", "actionOfSortButton", "actionOfDecisionButton",
                             "actionOfRecommendButton", "actionOfCommandButton", "actionOfEquipButton"}) {
        EXPECT_TRUE(static_cast<bool>(_layer->onResolveControlSelector(_layer.get(), name))) << name;
    }
    engine::RefPtr<engine::Node> other(engine::Node::create());
    EXPECT_FALSE(static_cast<bool>(_layer->onResolveControlSelector(other.get(), "actionOfDecisionButton")));
    // The layout has a clear button, yet its action name is not one this layer resolves.
    EXPECT_FALSE(static_cast<bool>(_layer->onResolveControlSelector(_layer.get(), "actionOfClearButton")));
}

TEST_F(QOXUnitListDeckAllSelectLayerTest, ButtonPressesReachTheObserverWithAClick)
{
    _layer->setObserver(&_observer);
    _layer->updateRecommendButton(partySource({{"recommend_open", "1"}}));
    _driver.stepFrames(1);
    struct Case {
        bool recommendOpen;
        int tag;
        int decisions, recommendations, commandSwitches, equipSwitches;
    };
    // Each row has a single 1, so a press that reached a second callback would fail too. The
    // recommend button appears just with the open set, as the other set lacks it. The off buttons
    // can be tapped in row after row because the recorder merely counts and never turns an overlay
    // on.
    const std::vector<Case> cases{
        {true, QOXUnitListDeckAllSelectLayer::kTagDecisionButton, 1, 0, 0, 0},
        {true, QOXUnitListDeckAllSelectLayer::kTagRecommendButton, 0, 1, 0, 0},
        {true, QOXUnitListDeckAllSelectLayer::kTagCommandOffButton, 0, 0, 1, 0},
        {true, QOXUnitListDeckAllSelectLayer::kTagEquipOffButton, 0, 0, 0, 1},
        {false, QOXUnitListDeckAllSelectLayer::kTagDecisionButton, 1, 0, 0, 0},
        {false, QOXUnitListDeckAllSelectLayer::kTagCommandOffButton, 0, 0, 1, 0},
        {false, QOXUnitListDeckAllSelectLayer::kTagEquipOffButton, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        _layer->updateRecommendButton(partySource({{"recommend_open", c.recommendOpen ? "1" : "0"}}));
        // Copies zeros into the same object, so the pointer given to the layer stays valid and
        // needs no second setObserver.
        _observer = RecordingObserver();
        // The click count runs on through the test, so each press is measured against the value
        // just before it.
        const int sounds = clickSounds();
        // The finger has to land on the set now showing; the other one is hidden by
        // updateRecommendButton.
        engine::Node* set = c.recommendOpen ? _layer->getRecommendNode() : _layer->getNoneRecommendNode();
        ASSERT_TRUE(_fingers.tap(buttonOf(set, c.tag))) << c.tag;
        EXPECT_EQ(_observer.decisions, c.decisions) << c.recommendOpen << " " << c.tag;
        EXPECT_EQ(_observer.recommendations, c.recommendations) << c.recommendOpen << " " << c.tag;
        EXPECT_EQ(_observer.commandSwitches, c.commandSwitches) << c.recommendOpen << " " << c.tag;
        EXPECT_EQ(_observer.equipSwitches, c.equipSwitches) << c.recommendOpen << " " << c.tag;
        EXPECT_EQ(clickSounds(), sounds + 1) << c.recommendOpen << " " << c.tag;
    }

    // Without an observer a press only clicks.
    _layer->setObserver(nullptr);
    _observer = RecordingObserver();
    const int sounds = clickSounds();
    // The last case left recommendation closed, so this is the set on screen.
    ASSERT_TRUE(
        _fingers.tap(buttonOf(_layer->getNoneRecommendNode(), QOXUnitListDeckAllSelectLayer::kTagDecisionButton)));
    EXPECT_EQ(clickSounds(), sounds + 1);
    EXPECT_EQ(_observer.decisions, 0);
}

TEST_F(QOXUnitListDeckAllSelectLayerTest, OnlyAControlButtonSwitchesAnOverlay)
{
    _layer->setObserver(&_observer);
    const int sounds = clickSounds();
    engine::RefPtr<engine::Node> notAButton(engine::Node::create());
    // The casts give both list entries the one type Ref*, which the braced list needs. One sender
    // is null and the other a real object of the wrong kind.
    for (engine::Ref* sender : {static_cast<engine::Ref*>(nullptr), static_cast<engine::Ref*>(notAButton.get())}) {
        _layer->actionOfCommandButton(sender);
        _layer->actionOfEquipButton(sender);
    }
    EXPECT_EQ(_observer.commandSwitches, 0);
    EXPECT_EQ(_observer.equipSwitches, 0);
    // A rejected sender makes no click either, so the sender is checked before the sound is
    // played.
    EXPECT_EQ(clickSounds(), sounds);
}

TEST_F(QOXUnitListDeckAllSelectLayerTest, OneButtonSetShowsAndOnlyItsSwallowLayerTakesTouches)
{
    SwallowRecorder recorder;
    KWSwallowTouchLayerOfTesselBuilder* recommendSwallow = swallowIn(_layer->getRecommendNode());
    KWSwallowTouchLayerOfTesselBuilder* noneSwallow = swallowIn(_layer->getNoneRecommendNode());
    ASSERT_NE(recommendSwallow, nullptr);
    ASSERT_NE(noneSwallow, nullptr);
    // All three touch layers report to one recorder, which makes a touch taken by the wrong layer,
    // or by two at once, visible in the list.
    recommendSwallow->setObserver(&recorder);
    noneSwallow->setObserver(&recorder);
    _layer->getBottomTouchLayer()->setObserver(&recorder);

    struct Case {
        const char* recommendOpen;
        bool recommendShown;
    };
    // Only 1 opens recommendation.
    const std::vector<Case> cases{{"1", true}, {"0", false}, {"2", false}, {"1", true}};
    // The cases share one layer: "2" shows that a nonzero value is not enough, and the closing "1"
    // that a hidden set can come back.
    for (const Case& c : cases) {
        _layer->updateRecommendButton(partySource({{"recommend_open", c.recommendOpen}}));
        EXPECT_EQ(_layer->getRecommendNode()->isVisible(), c.recommendShown) << c.recommendOpen;
        EXPECT_EQ(_layer->getNoneRecommendNode()->isVisible(), !c.recommendShown) << c.recommendOpen;
        // A finger on the row past the last button: the shown set's layer takes it, nothing else.
        recorder.heard.clear();
        // Measured in the recommend set's layer but used for both sets, which works as the two
        // layers cover the same spot. The conversion is needed because taps are given in world
        // coordinates.
        const engine::Vec2 gap = recommendSwallow->convertToWorldSpace(engine::Vec2(630.0f, 26.0f));
        _fingers.tap(gap);
        // Exactly one entry also proves that the bottom touch layer, listening as well, stayed
        // silent.
        ASSERT_EQ(recorder.heard.size(), 1u) << c.recommendOpen;
        EXPECT_EQ(recorder.heard[0], c.recommendShown ? recommendSwallow : noneSwallow) << c.recommendOpen;
    }

    // A data source of another page changes nothing.
    _layer->updateRecommendButton(QOXUnitListDataSource::create());
    // The loop ended with the recommend set showing, so seeing it still there means the foreign
    // source was ignored.
    EXPECT_TRUE(_layer->getRecommendNode()->isVisible());
    EXPECT_FALSE(_layer->getNoneRecommendNode()->isVisible());
}

TEST_F(QOXUnitListDeckAllSelectLayerTest, ANewPartyPickerForEachReplyWithThePagesRowHeights)
{
    // The return to 5 checks that a slot count used before still gets a newly made picker and not
    // a kept one.
    for (int slots : {5, 10, 5}) {
        QOXUnitPicker* before = _layer->getPicker();
        _layer->setupPicker(slots);
        QOXUnitPickerByDeck* now = picker();
        ASSERT_NE(now, nullptr) << slots;
        EXPECT_NE(now, before) << slots;
        EXPECT_EQ(now->getSlotCount(), slots);
        EXPECT_EQ(now->getParent(), _layer->getPickerParent());
        EXPECT_EQ(now->getObserver(), _layer.get());
        EXPECT_EQ(_layer->getPickerParent()->getChildrenCount(), 1u) << "the previous picker is gone";
        // The three heights are the same for 5 and 10 slots: they depend on the overlay state, not
        // on the party size.
        EXPECT_FLOAT_EQ(now->getLineHeight(), 120.0f);
        EXPECT_FLOAT_EQ(now->getTopExtraLineHeight(), 214.0f);
        EXPECT_FLOAT_EQ(now->getBottomExtraLineHeight(), 280.0f);
    }
    QOXUnitPickerByDeckObserver deckObserver;
    _layer->setDeckObserverToPicker(&deckObserver);
    // Separate from getObserver, which setupPicker has already pointed at the layer itself.
    EXPECT_EQ(picker()->getDeckObserver(), &deckObserver);
}

TEST_F(QOXUnitListDeckAllSelectLayerTest, AnOverlayResizesTheRowsOnlyWhenOneTurnsOnOrOff)
{
    _layer->setupPicker(5);
    // Taken before an overlay is switched on, as the expected top heights below are all worked out
    // from this plain frame height.
    const float frameOff = picker()->getModeFrameSize().height;
    ASSERT_GT(frameOff, 0.0f);
    const float frameOn = frameOff + QOXUnitPickerByDeck::kOverlayRowHeight;

    enum class Switch { CommandOn, CommandOff, EquipOn, EquipOff };
    struct Step {
        Switch what;
        float line, top, bottom;
        bool commandShown, equipShown;
    };
    // Going on takes the line from 120 to 150 and the bottom from 280 to 306. Moving from command
    // to equip must leave 150 alone; resizing again by the same 30 would give 180. The top follows
    // the frame instead: 14 less than the taller frame when on, 14 more than the plain frame when
    // off.
    const std::vector<Step> steps{
        {Switch::CommandOn, 150, frameOn - 14, 306, true, false},
        // From one overlay to the other: the rows keep their size.
        {Switch::EquipOn, 150, frameOn - 14, 306, false, true},
        {Switch::EquipOff, 120, frameOff + 14, 280, false, false},
        {Switch::EquipOn, 150, frameOn - 14, 306, false, true},
        {Switch::CommandOn, 150, frameOn - 14, 306, true, false},
        {Switch::CommandOff, 120, frameOff + 14, 280, false, false},
        // Off again: no change.
        {Switch::CommandOff, 120, frameOff + 14, 280, false, false},
    };
    // Steps run on one layer, each starting from the state the last one left, so their order is
    // part of the test.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        switch (s.what) {
        case Switch::CommandOn:
            _layer->changeVisibleOfCommand(true);
            break;
        case Switch::CommandOff:
            _layer->changeVisibleOfCommand(false);
            break;
        case Switch::EquipOn:
            _layer->changeVisibleOfEquip(true);
            break;
        case Switch::EquipOff:
            _layer->changeVisibleOfEquip(false);
            break;
        }
        EXPECT_FLOAT_EQ(picker()->getLineHeight(), s.line) << "step " << i;
        EXPECT_FLOAT_EQ(picker()->getTopExtraLineHeight(), s.top) << "step " << i;
        EXPECT_FLOAT_EQ(picker()->getBottomExtraLineHeight(), s.bottom) << "step " << i;
        // The flag is kept twice, in the layer and in the picker, and the two have to agree after
        // each step.
        EXPECT_EQ(_layer->isCommandVisible(), s.commandShown) << "step " << i;
        EXPECT_EQ(_layer->isEquipVisible(), s.equipShown) << "step " << i;
        EXPECT_EQ(picker()->isCommandInfoVisible(), s.commandShown) << "step " << i;
        EXPECT_EQ(picker()->isEquipInfoVisible(), s.equipShown) << "step " << i;
        // Both sets are checked although one may be hidden, so the buttons are already right when
        // updateRecommendButton swaps the sets. Of each on and off pair exactly one is visible.
        for (engine::Node* node : {_layer->getRecommendNode(), _layer->getNoneRecommendNode()}) {
            EXPECT_EQ(buttonOf(node, 1)->isVisible(), s.commandShown) << "step " << i;
            EXPECT_EQ(buttonOf(node, 2)->isVisible(), !s.commandShown) << "step " << i;
            EXPECT_EQ(buttonOf(node, 4)->isVisible(), s.equipShown) << "step " << i;
            EXPECT_EQ(buttonOf(node, 5)->isVisible(), !s.equipShown) << "step " << i;
        }
    }
}

TEST_F(QOXUnitListDeckAllSelectLayerTest, ANewPickerAfterAnOverlayIsSizedForTheOverlayAgain)
{
    _layer->setupPicker(5);
    _layer->changeVisibleOfCommand(true);
    // The next reply's picker starts plain; the page's switch must size it as the first one.
    _layer->setupPicker(5);
    // The flag must fall back with the new picker. Since rows are resized just when the overlay
    // state changes, a flag left at true would make the next switch look like no change and keep
    // the rows at 120.
    EXPECT_FALSE(_layer->isCommandVisible());
    EXPECT_FLOAT_EQ(picker()->getLineHeight(), 120.0f);
    _layer->changeVisibleOfCommand(true);
    EXPECT_FLOAT_EQ(picker()->getLineHeight(), 150.0f);
    EXPECT_FLOAT_EQ(picker()->getBottomExtraLineHeight(), 306.0f);
    EXPECT_TRUE(picker()->isCommandInfoVisible());
}

TEST_F(QOXUnitListDeckAllSelectLayerTest, WithoutAPartyPickerTheSwitchesOnlyChangeTheButtons)
{
    // No setupPicker has run yet, so the flag and the buttons are all there is to change.
    _layer->changeVisibleOfEquip(true);
    EXPECT_TRUE(_layer->isEquipVisible());
    EXPECT_TRUE(buttonOf(_layer->getRecommendNode(), 4)->isVisible());
    // From here on null stands in for the picker, the deck observer and the array of chosen units
    // in turn, and each call has to get through it.
    _layer->changeVisible(nullptr, false, true);
    _layer->changeComanndAndEquipButton(nullptr, true, true);
    _layer->setDeckObserverToPicker(nullptr);
    _layer->updatePickerOfSelectedUnit(nullptr);
    // A null array counts as a party without a leader, which shows the fallback name.
    EXPECT_EQ(_layer->getLSkillNameLabel()->getString(), "None");

    // No layout for the slot count: no picker, and the layer goes on without one.
    _layer->setupPicker(0);
    EXPECT_EQ(_layer->getPicker(), nullptr);
    // Runs the whole refresh with the picker still missing; getting to the end is the check.
    _layer->updateUnitList(partySource());
}

TEST_F(QOXUnitListDeckAllSelectLayerTest, TheLabelsShowCostUnitCountAndTheLeaderSkill)
{
    // The last two arguments reach the cost labels, 18 as it is and 20 with a slash in front. The
    // unit count label has its own call below.
    _layer->updateUnitSelection(3, 5, 18, 20);
    EXPECT_EQ(_layer->getCostLabel()->getString(), "18");
    EXPECT_EQ(_layer->getCostMaxLabel()->getString(), "/20");
    _layer->updateUnitCount(12, 100);
    EXPECT_EQ(_layer->getUnitCountLabel()->getString(), "12/100");

    // The leader skill follows the unit in slot 1 of the array handed in.
    _layer->setupPicker(5);
    QOXUnitListDeckAllDataSource* source = partySource();
    QOXUnitContainer* container = source->getUnitContainer();
    QOXUnit* skilled = nullptr;
    // Takes the first unit whose skill name differs from the fallback passed in, so the test is
    // not tied to one card.
    for (engine::Ref* object : *container->getUnits()) {
        auto* unit = static_cast<QOXUnit*>(object);
        if (QOXUnitHelper::generateSkillName(unit, "None") != "None") {
            skilled = unit;
            break;
        }
    }
    ASSERT_NE(skilled, nullptr) << "the fixture list holds a unit with a leader skill";
    // The second unit must be a different one without a leader skill, since the case that puts it
    // in slot 1 expects "None".
    QOXUnit* other = container->getUnitByMemberCardId(5000000109LL);
    ASSERT_NE(other, nullptr);
    struct Case {
        int skilledNumber, otherNumber;
        bool skillShown;
    };
    // Selection number 0 means outside the party. With {2, 3} the skilled unit is in the party but
    // slot 1 is empty, so no skill shows; with {3, 1} the other unit leads and the skill stays
    // hidden; with {1, 0} a leader alone is enough.
    const std::vector<Case> cases{{1, 2, true}, {2, 3, false}, {0, 0, false}, {3, 1, false}, {1, 0, true}};
    for (const Case& c : cases) {
        skilled->setSelectionNumber(c.skilledNumber);
        other->setSelectionNumber(c.otherNumber);
        // The selector is asked again in each round, after the numbers were changed on the units
        // themselves.
        _layer->updatePickerOfSelectedUnit(source->getUnitSelector()->getSelected());
        EXPECT_EQ(_layer->getLSkillNameLabel()->getString(),
                  c.skillShown ? QOXUnitHelper::generateSkillName(skilled, "None") : std::string("None"))
            << c.skilledNumber << c.otherNumber;
        EXPECT_EQ(_layer->getLSkillDetailLabel()->getString(),
                  c.skillShown ? QOXUnitHelper::generateSkillDesc(skilled, "") : std::string())
            << c.skilledNumber << c.otherNumber;
        QOXUnitIcon* first = picker()->getIconFromMenuItem(1);
        // The id expected in slot 1, or -1 if neither unit holds it. For {2, 3} that is -1, and
        // the picker must have no icon there.
        const int firstId = c.skilledNumber == 1 ? skilled->getId() : c.otherNumber == 1 ? other->getId() : -1;
        EXPECT_EQ(first != nullptr ? first->getUnitId() : -1, firstId) << c.skilledNumber << c.otherNumber;
    }

    // The list refresh reads the leader from the selector, and the counts of the reply.
    skilled->setSelectionNumber(1);
    _layer->updateUnitList(source);
    EXPECT_EQ(_layer->getLSkillNameLabel()->getString(), QOXUnitHelper::generateSkillName(skilled, "None"));
    EXPECT_EQ(_layer->getUnitCountLabel()->getString(),
              std::to_string(source->getHasCount()) + "/" + std::to_string(source->getAllCount()));
    // Takes the leader out again, so a refresh must also clear both texts and not just fill them.
    skilled->setSelectionNumber(0);
    _layer->updateUnitList(source);
    EXPECT_EQ(_layer->getLSkillNameLabel()->getString(), "None");
    EXPECT_EQ(_layer->getLSkillDetailLabel()->getString(), "");
}

// The select layer on the party page (menu page 15) on the loopback server.
class QOXUnitListDeckAllSelectLayerOnPageTest : public DeckAllPageFixture {
protected:
    // The page made afresh with the stored overlay flags and these reply members, once its list has come.
    QOXUnitListDeckAllLayer* openParty(bool commandStored, bool equipStored, const Members& members = {})
    {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        // Both flags are written on each opening, before the page exists, so values stored by an
        // earlier case or test cannot decide the outcome.
        store->setBoolForKey(QOXUnitListDeckAllLayer::kCommandVisibleKey, commandStored);
        store->setBoolForKey(QOXUnitListDeckAllLayer::kEquipVisibleKey, equipStored);
        // The reply has to be in place before the page opens and asks for its list.
        serveDeckWith(members);
        return openDeck();
    }
    static QOXUnitListDeckAllSelectLayer* layerOf(QOXUnitListDeckAllLayer* page)
    {
        return page->getDeckAllSelectLayer();
    }
    // The reason the icon's grey-out shows: its label's tag, 0 for a plain grey-out, -1 for none.
    static int greyReason(QOXUnitIcon* icon)
    {
        // Checked first, because a label is looked for just under the cover of a greyed icon.
        if (!icon->isGrayout()) {
            return -1;
        }
        engine::Node* cover = icon->getChildByTag(QOXUnitIcon::kTagGrayOut);
        for (int tag : {QOXUnitIcon::kTagGrayOutCostOver, QOXUnitIcon::kTagGrayOutSameUnit}) {
            engine::Node* label = cover->getChildByTag(tag);
            // A label may exist and be hidden, so visibility decides. Cost is looked up first and
            // would be the answer if both labels showed.
            if (label != nullptr && label->isVisible()) {
                return tag;
            }
        }
        return 0;
    }
};

TEST_F(QOXUnitListDeckAllSelectLayerOnPageTest, TheStoredOverlayShowsItsButtonsAndRowHeightOnOpening)
{
    struct Case {
        bool command, equip;
        float line;
    };
    const std::vector<Case> cases{{true, false, 150}, {false, true, 150}, {false, false, 120}};
    // The page is opened anew for each case, as the stored flags are meant to act on opening.
    for (const Case& c : cases) {
        QOXUnitListDeckAllLayer* page = openParty(c.command, c.equip);
        ASSERT_NE(page, nullptr);
        QOXUnitListDeckAllSelectLayer* layer = layerOf(page);
        ASSERT_NE(layer, nullptr);
        ASSERT_NE(layer->getDeckPicker(), nullptr);
        EXPECT_FLOAT_EQ(layer->getDeckPicker()->getLineHeight(), c.line) << c.command << c.equip;
        EXPECT_EQ(layer->getDeckPicker()->isCommandInfoVisible(), c.command);
        EXPECT_EQ(layer->getDeckPicker()->isEquipInfoVisible(), c.equip);
        for (engine::Node* node : {layer->getRecommendNode(), layer->getNoneRecommendNode()}) {
            EXPECT_EQ(buttonOf(node, 1)->isVisible(), c.command) << c.command << c.equip;
            EXPECT_EQ(buttonOf(node, 2)->isVisible(), !c.command) << c.command << c.equip;
            EXPECT_EQ(buttonOf(node, 4)->isVisible(), c.equip) << c.command << c.equip;
            EXPECT_EQ(buttonOf(node, 5)->isVisible(), !c.equip) << c.command << c.equip;
        }
    }
}

TEST_F(QOXUnitListDeckAllSelectLayerOnPageTest, UnitsThePartyCannotTakeAreGreyedAndTheirOverlaysWithThem)
{
    // The stored party: kLancer (master 10011) in slot 1, kArcher (10012) in slot 2; the reply
    // forbids a second unit of a master in the party.
    QOXUnitListDeckAllLayer* page = openParty(true, false, {{"max_cost", "20"}});
    ASSERT_NE(page, nullptr);
    QOXUnitContainer* container = page->getDataSource()->getUnitContainer();
    struct Case {
        long long memberCardId;
        int cost;
        int reason; // see greyReason
    };
    // The party costs 10 + 8 = 18 of 20, which leaves 2. A cost of 2 gives 20 and fits, 3 gives 21
    // and does not. Unit 5000000107 fails twice, at 18 + 9 = 27 and by its master, and the shared
    // master is the reason shown.
    const std::vector<Case> cases{
        {kLancer, 10, -1},                                   // in the party
        {kArcher, 8, -1},                                    // in the party: never greyed for cost
        {kLancer2, 1, QOXUnitIcon::kTagGrayOutSameUnit},     // master of slot 1
        {5000000107LL, 9, QOXUnitIcon::kTagGrayOutSameUnit}, // master of slot 2, over cost too
        {kGuard, 2, -1},                                     // 18 + 2 is the limit itself
        {kMage, 3, QOXUnitIcon::kTagGrayOutCostOver},
        {kKnight, 40, QOXUnitIcon::kTagGrayOutCostOver},
        {5000000108LL, 0, -1},
        {5000000109LL, 1, -1},
    };
    // All costs are set before the refresh, because the verdict on each unit depends on the total
    // of the two in the party.
    for (const Case& c : cases) {
        QOXUnit* unit = container->getUnitByMemberCardId(c.memberCardId);
        ASSERT_NE(unit, nullptr) << c.memberCardId;
        unit->getParameter().cost = c.cost;
    }
    // The costs were changed directly on the units, so the icons have to be redrawn before they
    // are read.
    page->updateUnitList();
    _driver.stepFrames(1);
    for (const Case& c : cases) {
        QOXUnit* unit = container->getUnitByMemberCardId(c.memberCardId);
        QOXUnitIcon* icon = iconOf(page, unit);
        ASSERT_NE(icon, nullptr) << c.memberCardId;
        EXPECT_EQ(greyReason(icon), c.reason) << c.memberCardId;
        engine::Node* overlay = icon->getCustomInfo();
        ASSERT_NE(overlay, nullptr) << c.memberCardId << " carries the command overlay";
        // White leaves the overlay as drawn, and 100 in each channel is the darkened look that
        // goes with a greyed icon.
        const engine::Color3B expected =
            c.reason == -1 ? engine::Color3B{255, 255, 255} : engine::Color3B{100, 100, 100};
        EXPECT_EQ(overlay->getColor(), expected) << c.memberCardId;
    }

    // Choosing a unit redraws only its own icon and overlay; the others grey as the cost now
    // demands, their overlays with them.
    QOXUnit* chosen = container->getUnitByMemberCardId(kGuard);
    page->selectedUnit(chosen, iconOf(page, chosen), QOXUnitListBaseLayer::kModeMultiSelection);
    // Slots 1 and 2 are taken, so the next number is 3.
    ASSERT_EQ(chosen->getSelectionNumber(), 3);
    // The guard brings the party to 18 + 2 = 20. A cost of 1 would now make 21, so this unit turns
    // grey, while the one below costs 0 and stays free.
    QOXUnitIcon* nowOver = iconOf(page, container->getUnitByMemberCardId(5000000109LL));
    EXPECT_EQ(greyReason(nowOver), QOXUnitIcon::kTagGrayOutCostOver);
    EXPECT_EQ(nowOver->getCustomInfo()->getColor(), (engine::Color3B{100, 100, 100}));
    QOXUnitIcon* free = iconOf(page, container->getUnitByMemberCardId(5000000108LL));
    EXPECT_EQ(greyReason(free), -1);
    EXPECT_EQ(free->getCustomInfo()->getColor(), (engine::Color3B{255, 255, 255}));

    // A full party leaves the base's plain grey-out on every other unit, overlays included.
    int slot = 4;
    // Slots 4 and 5 are filled by setting the numbers directly, past the page's own selection, so
    // the refresh after it is what brings the icons up to date.
    for (long long id : {5000000108LL, 5000000109LL}) {
        container->getUnitByMemberCardId(id)->setSelectionNumber(slot++);
    }
    page->updateUnitList();
    _driver.stepFrames(1);
    QOXUnitIcon* outside = iconOf(page, container->getUnitByMemberCardId(kMage));
    ASSERT_NE(outside, nullptr);
    // At cost 3 this unit is still over the limit, yet the full party takes precedence and no
    // reason label shows.
    EXPECT_EQ(greyReason(outside), 0);
    EXPECT_EQ(outside->getCustomInfo()->getColor(), (engine::Color3B{100, 100, 100}));
    EXPECT_EQ(greyReason(iconOf(page, container->getUnitByMemberCardId(5000000108LL))), -1);
}

TEST_F(QOXUnitListDeckAllSelectLayerOnPageTest, ASwitchButtonPressedByAFingerTogglesTheOverlayThroughThePage)
{
    QOXUnitListDeckAllLayer* page = openParty(false, false, {{"recommend_open", "1"}});
    ASSERT_NE(page, nullptr);
    QOXUnitListDeckAllSelectLayer* layer = layerOf(page);
    ASSERT_NE(layer->getDeckPicker(), nullptr);
    struct Press {
        int tag;
        bool command, equip;
        float line;
    };
    // Each press needs the button that the one before made visible: 2 turns command on, 5 moves to
    // equip with the rows still at 150, and 4, on show since then, turns equip off and brings back
    // 120.
    const std::vector<Press> presses{{2, true, false, 150}, {5, false, true, 150}, {4, false, false, 120}};
    for (const Press& p : presses) {
        ASSERT_TRUE(_fingers.tap(buttonOf(layer->getRecommendNode(), p.tag))) << p.tag;
        EXPECT_EQ(layer->isCommandVisible(), p.command) << p.tag;
        EXPECT_EQ(layer->isEquipVisible(), p.equip) << p.tag;
        // The page holds a flag of its own, and the press has to leave it equal to the layer's.
        EXPECT_EQ(page->isCommandInfoVisible(), p.command) << p.tag;
        EXPECT_FLOAT_EQ(layer->getDeckPicker()->getLineHeight(), p.line) << p.tag;
    }
}
