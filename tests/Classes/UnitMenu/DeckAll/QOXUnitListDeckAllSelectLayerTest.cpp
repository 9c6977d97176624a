#include "UnitMenu/DeckAll/QOXUnitListDeckAllSelectLayer.h"

#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilderObserver.h"
#include "QOX/Unit/QOXUnitHelper.h"
#include "QOX/Unit/QOXUnitPickerByDeck.h"
#include "QOX/Unit/QOXUnitPickerByDeckObserver.h"
#include "UnitMenu/DeckAll/QOXUnitListDeckAllDataSource.h"
#include "UnitMenu/DeckAll/QOXUnitListDeckAllSelectLayerObserver.h"

#include "engine/base/Array.h"
#include "engine/ui/ControlButton.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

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

    int decisions = 0;
    int recommendations = 0;
    int commandSwitches = 0;
    int equipSwitches = 0;
};

// Writes down which swallowing layers took a touch.
class SwallowRecorder : public KWSwallowTouchLayerOfTesselBuilderObserver {
public:
    void tappedSwallowTouchLayer(KWSwallowTouchLayerOfTesselBuilder* layer) override { heard.push_back(layer); }
    std::vector<KWSwallowTouchLayerOfTesselBuilder*> heard;
};

using Members = std::vector<std::pair<std::string, std::string>>;

} // namespace

// The party select layer from its layout on the menu screen, with party replies of the fixture list
// read by the real party data source.
class QOXUnitListDeckAllSelectLayerTest : public UnitListPageFixture {
protected:
    void SetUp() override
    {
        UnitListPageFixture::SetUp();
        testsupport::LogCapture log(testsupport::LogCapture::Format::TagAndMessage);
        _layer = QOXUnitListDeckAllSelectLayer::createFromCcbi();
        ASSERT_NE(_layer.get(), nullptr) << testing::PrintToString(log.lines());
        _scene->addChild(_layer.get());
        _driver.stepFrames(1);
    }
    void TearDown() override
    {
        if (_layer) {
            _layer->removeFromParent();
            _layer.reset();
        }
        UnitListPageFixture::TearDown();
    }

    // A party reply of five slots over the fixture list, with more members.
    static QOXUnitListDeckAllDataSource* partySource(const Members& more = {})
    {
        Members members{{"multi_selection", "5"}};
        members.insert(members.end(), more.begin(), more.end());
        QOXUnitListDeckAllDataSource* source = QOXUnitListDeckAllDataSource::create();
        source->setup(KWJSON::createWithJSONString(listTextWith(members).c_str()));
        return source;
    }
    static engine::ControlButton* buttonIn(engine::Node* node, int tag)
    {
        return node != nullptr ? dynamic_cast<engine::ControlButton*>(node->getChildByTag(tag)) : nullptr;
    }
    static KWSwallowTouchLayerOfTesselBuilder* swallowIn(engine::Node* node)
    {
        return node != nullptr ? dynamic_cast<KWSwallowTouchLayerOfTesselBuilder*>(
                                     node->getChildByTag(QOXUnitListDeckAllSelectLayer::kTagSwallowLayer))
                               : nullptr;
    }
    QOXUnitPickerByDeck* picker() const { return _layer->getDeckPicker(); }
    int clickSounds() const { return audioCalls("playEffect", QOXPageLayer::kClickSound); }

    engine::RefPtr<QOXUnitListDeckAllSelectLayer> _layer;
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
    for (engine::Node* node : {_layer->getRecommendNode(), _layer->getNoneRecommendNode()}) {
        ASSERT_NE(node, nullptr);
        for (int tag : {1, 2, 4, 5, 6}) {
            EXPECT_NE(buttonIn(node, tag), nullptr) << "switch button " << tag;
        }
        EXPECT_NE(swallowIn(node), nullptr);
    }
    EXPECT_NE(buttonIn(_layer->getRecommendNode(), QOXUnitListDeckAllSelectLayer::kTagRecommendButton), nullptr);
    EXPECT_EQ(buttonIn(_layer->getNoneRecommendNode(), QOXUnitListDeckAllSelectLayer::kTagRecommendButton), nullptr);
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
        _observer = RecordingObserver();
        const int sounds = clickSounds();
        engine::Node* set = c.recommendOpen ? _layer->getRecommendNode() : _layer->getNoneRecommendNode();
        ASSERT_TRUE(_fingers.tap(buttonIn(set, c.tag))) << c.tag;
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
    ASSERT_TRUE(_fingers.tap(buttonIn(_layer->getNoneRecommendNode(), QOXUnitListDeckAllSelectLayer::kTagDecisionButton)));
    EXPECT_EQ(clickSounds(), sounds + 1);
    EXPECT_EQ(_observer.decisions, 0);
}

TEST_F(QOXUnitListDeckAllSelectLayerTest, OnlyAControlButtonSwitchesAnOverlay)
{
    _layer->setObserver(&_observer);
    const int sounds = clickSounds();
    engine::RefPtr<engine::Node> notAButton(engine::Node::create());
    for (engine::Ref* sender : {static_cast<engine::Ref*>(nullptr), static_cast<engine::Ref*>(notAButton.get())}) {
        _layer->actionOfCommandButton(sender);
        _layer->actionOfEquipButton(sender);
    }
    EXPECT_EQ(_observer.commandSwitches, 0);
    EXPECT_EQ(_observer.equipSwitches, 0);
    EXPECT_EQ(clickSounds(), sounds);
}

TEST_F(QOXUnitListDeckAllSelectLayerTest, OneButtonSetShowsAndOnlyItsSwallowLayerTakesTouches)
{
    SwallowRecorder recorder;
    KWSwallowTouchLayerOfTesselBuilder* recommendSwallow = swallowIn(_layer->getRecommendNode());
    KWSwallowTouchLayerOfTesselBuilder* noneSwallow = swallowIn(_layer->getNoneRecommendNode());
    ASSERT_NE(recommendSwallow, nullptr);
    ASSERT_NE(noneSwallow, nullptr);
    recommendSwallow->setObserver(&recorder);
    noneSwallow->setObserver(&recorder);
    _layer->getBottomTouchLayer()->setObserver(&recorder);

    struct Case {
        const char* recommendOpen;
        bool recommendShown;
    };
    // Only 1 opens recommendation.
    const std::vector<Case> cases{{"1", true}, {"0", false}, {"2", false}, {"1", true}};
    for (const Case& c : cases) {
        _layer->updateRecommendButton(partySource({{"recommend_open", c.recommendOpen}}));
        EXPECT_EQ(_layer->getRecommendNode()->isVisible(), c.recommendShown) << c.recommendOpen;
        EXPECT_EQ(_layer->getNoneRecommendNode()->isVisible(), !c.recommendShown) << c.recommendOpen;
        // A finger on the row past the last button: the shown set's layer takes it, nothing else.
        recorder.heard.clear();
        const engine::Vec2 gap = recommendSwallow->convertToWorldSpace(engine::Vec2(630.0f, 26.0f));
        _fingers.tap(gap);
        ASSERT_EQ(recorder.heard.size(), 1u) << c.recommendOpen;
        EXPECT_EQ(recorder.heard[0], c.recommendShown ? recommendSwallow : noneSwallow) << c.recommendOpen;
    }

    // A data source of another page changes nothing.
    _layer->updateRecommendButton(QOXUnitListDataSource::create());
    EXPECT_TRUE(_layer->getRecommendNode()->isVisible());
    EXPECT_FALSE(_layer->getNoneRecommendNode()->isVisible());
}

TEST_F(QOXUnitListDeckAllSelectLayerTest, ANewPartyPickerForEachReplyWithThePagesRowHeights)
{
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
        EXPECT_FLOAT_EQ(now->getLineHeight(), 120.0f);
        EXPECT_FLOAT_EQ(now->getTopExtraLineHeight(), 214.0f);
        EXPECT_FLOAT_EQ(now->getBottomExtraLineHeight(), 280.0f);
    }
    QOXUnitPickerByDeckObserver deckObserver;
    _layer->setDeckObserverToPicker(&deckObserver);
    EXPECT_EQ(picker()->getDeckObserver(), &deckObserver);
}

TEST_F(QOXUnitListDeckAllSelectLayerTest, AnOverlayResizesTheRowsOnlyWhenOneTurnsOnOrOff)
{
    _layer->setupPicker(5);
    const float frameOff = picker()->getModeFrameSize().height;
    ASSERT_GT(frameOff, 0.0f);
    const float frameOn = frameOff + QOXUnitPickerByDeck::kOverlayRowHeight;

    enum class Switch { CommandOn, CommandOff, EquipOn, EquipOff };
    struct Step {
        Switch what;
        float line, top, bottom;
        bool commandShown, equipShown;
    };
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
        EXPECT_EQ(_layer->isCommandVisible(), s.commandShown) << "step " << i;
        EXPECT_EQ(_layer->isEquipVisible(), s.equipShown) << "step " << i;
        EXPECT_EQ(picker()->isCommandInfoVisible(), s.commandShown) << "step " << i;
        EXPECT_EQ(picker()->isEquipInfoVisible(), s.equipShown) << "step " << i;
        for (engine::Node* node : {_layer->getRecommendNode(), _layer->getNoneRecommendNode()}) {
            EXPECT_EQ(buttonIn(node, 1)->isVisible(), s.commandShown) << "step " << i;
            EXPECT_EQ(buttonIn(node, 2)->isVisible(), !s.commandShown) << "step " << i;
            EXPECT_EQ(buttonIn(node, 4)->isVisible(), s.equipShown) << "step " << i;
            EXPECT_EQ(buttonIn(node, 5)->isVisible(), !s.equipShown) << "step " << i;
        }
    }
}

TEST_F(QOXUnitListDeckAllSelectLayerTest, ANewPickerAfterAnOverlayIsSizedForTheOverlayAgain)
{
    _layer->setupPicker(5);
    _layer->changeVisibleOfCommand(true);
    // The next reply's picker starts plain; the page's switch must size it as the first one.
    _layer->setupPicker(5);
    EXPECT_FALSE(_layer->isCommandVisible());
    EXPECT_FLOAT_EQ(picker()->getLineHeight(), 120.0f);
    _layer->changeVisibleOfCommand(true);
    EXPECT_FLOAT_EQ(picker()->getLineHeight(), 150.0f);
    EXPECT_FLOAT_EQ(picker()->getBottomExtraLineHeight(), 306.0f);
    EXPECT_TRUE(picker()->isCommandInfoVisible());
}

TEST_F(QOXUnitListDeckAllSelectLayerTest, WithoutAPartyPickerTheSwitchesOnlyChangeTheButtons)
{
    _layer->changeVisibleOfEquip(true);
    EXPECT_TRUE(_layer->isEquipVisible());
    EXPECT_TRUE(buttonIn(_layer->getRecommendNode(), 4)->isVisible());
    _layer->changeVisible(nullptr, false, true);
    _layer->changeComanndAndEquipButton(nullptr, true, true);
    _layer->setDeckObserverToPicker(nullptr);
    _layer->updatePickerOfSelectedUnit(nullptr);
    EXPECT_EQ(_layer->getLSkillNameLabel()->getString(), "None");

    // No layout for the slot count: no picker, and the layer goes on without one.
    _layer->setupPicker(0);
    EXPECT_EQ(_layer->getPicker(), nullptr);
    _layer->updateUnitList(partySource());
}

TEST_F(QOXUnitListDeckAllSelectLayerTest, TheLabelsShowCostUnitCountAndTheLeaderSkill)
{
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
    for (engine::Ref* object : *container->getUnits()) {
        auto* unit = static_cast<QOXUnit*>(object);
        if (QOXUnitHelper::generateSkillName(unit, "None") != "None") {
            skilled = unit;
            break;
        }
    }
    ASSERT_NE(skilled, nullptr) << "the fixture list holds a unit with a leader skill";
    QOXUnit* other = container->getUnitByMemberCardId(5000000109LL);
    ASSERT_NE(other, nullptr);
    struct Case {
        int skilledNumber, otherNumber;
        bool skillShown;
    };
    const std::vector<Case> cases{{1, 2, true}, {2, 3, false}, {0, 0, false}, {3, 1, false}, {1, 0, true}};
    for (const Case& c : cases) {
        skilled->setSelectionNumber(c.skilledNumber);
        other->setSelectionNumber(c.otherNumber);
        _layer->updatePickerOfSelectedUnit(source->getUnitSelector()->getSelected());
        EXPECT_EQ(_layer->getLSkillNameLabel()->getString(),
                  c.skillShown ? QOXUnitHelper::generateSkillName(skilled, "None") : std::string("None"))
            << c.skilledNumber << c.otherNumber;
        EXPECT_EQ(_layer->getLSkillDetailLabel()->getString(),
                  c.skillShown ? QOXUnitHelper::generateSkillDesc(skilled, "") : std::string())
            << c.skilledNumber << c.otherNumber;
        QOXUnitIcon* first = picker()->getIconFromMenuItem(1);
        const int firstId = c.skilledNumber == 1 ? skilled->getId() : c.otherNumber == 1 ? other->getId() : -1;
        EXPECT_EQ(first != nullptr ? first->getUnitId() : -1, firstId) << c.skilledNumber << c.otherNumber;
    }

    // The list refresh reads the leader from the selector, and the counts of the reply.
    skilled->setSelectionNumber(1);
    _layer->updateUnitList(source);
    EXPECT_EQ(_layer->getLSkillNameLabel()->getString(), QOXUnitHelper::generateSkillName(skilled, "None"));
    EXPECT_EQ(_layer->getUnitCountLabel()->getString(),
              std::to_string(source->getHasCount()) + "/" + std::to_string(source->getAllCount()));
    skilled->setSelectionNumber(0);
    _layer->updateUnitList(source);
    EXPECT_EQ(_layer->getLSkillNameLabel()->getString(), "None");
    EXPECT_EQ(_layer->getLSkillDetailLabel()->getString(), "");
}
