/*
 * Loads the equipment set screen from its layout, puts it on a running scene and checks its
 * labels, pictures, positions and observer calls. A test changes the unit, the pieces, the
 * category or the filter in the data source model; update() then redraws labels and panels, and
 * updateEquipmentList() fills the picker. Taps go the other way, from a button through the layer
 * to the RecordingObserver, which keeps the calls in order. The fixture loads the master tables,
 * then the page reply, then the layer, and lets the layer go before the model. Category 0 is the
 * overview; 1, 2 and 3 are the weapon, armour and accessory slots.
 */
#include "EquipMenu/SetList/QOXEquipmentSetListSelectLayer.h"

#include "Classes/EquipMenu/SetList/EquipmentSetPageRecords.h"
#include "Classes/QOX/ModelFixture.h"

#include "Connection/ServerSettings.h"
#include "Core/Json/KWJSON.h"
#include "Core/MasterData/EquipmentMasterData.h"
#include "Core/MasterData/UnitMasterData.h"
#include "EquipMenu/SetList/QOXEquipmentSetListDataSource.h"
#include "EquipMenu/SetList/QOXEquipmentSetListPicker.h"
#include "EquipMenu/SetList/QOXEquipmentSetListSelectLayerObserver.h"
#include "EquipMenu/SetList/QOXEquipmentSetParamNode.h"
#include "EquipMenu/SetList/QOXEquipmentUnsetButton.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentContainer.h"
#include "QOX/Equipment/QOXEquipmentSortCondition.h"
#include "QOX/Unit/QOXUnit.h"
#include "support/AudioRecording.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/NodeSearch.h"
#include "support/ResourcePack.h"
#include "support/TouchInjector.h"

#include "engine/base/Color.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace equipmentsetpages;
using Rows = std::vector<std::vector<int>>;

constexpr int kNone = -1;
// As wide as a picker row. The expected lists below open and close with it, as the screen adds a
// blank row at both ends.
const std::vector<int> kBlankRow(5, kNone);
constexpr const char* kExtendedSound = "sounds/se/se_slot_open.mp3";

// Writes down every call of the screen, in order.
class RecordingObserver : public QOXEquipmentSetListSelectLayerObserver {
public:
    void selectedBack() override { calls.emplace_back("back"); }
    void selectedSort() override { calls.emplace_back("sort"); }
    void selectedUnitIcon() override { calls.emplace_back("unit icon"); }
    void selectedEqNum() override { calls.emplace_back("eq num"); }
    void selectedExtension() override { calls.emplace_back("extension"); }
    void selectedUnset() override { calls.emplace_back("unset"); }
    void selectedAllUnset() override { calls.emplace_back("all unset"); }
    void selectedJumpToUnit() override { calls.emplace_back("jump to unit"); }
    void selectedDecision() override { calls.emplace_back("decision"); }
    void selectedCancel() override { calls.emplace_back("cancel"); }
    // The number is part of the entry, so a test sees which slot was asked for and not just that
    // one was.
    void selectedCategory(int category) override { calls.push_back("category " + std::to_string(category)); }
    void selectedPrev() override { calls.emplace_back("prev"); }
    void selectedNext() override { calls.emplace_back("next"); }

    std::vector<std::string> calls;
};

// Compares texture pointers, not pixels: the cache keeps one texture per file, so the same pointer
// means the same picture. The file is loaded if it is not cached yet. A sprite without a texture
// never matches, even if the load fails.
bool shows(engine::Sprite* sprite, const std::string& file)
{
    return sprite != nullptr && sprite->getTexture() != nullptr &&
           sprite->getTexture() == engine::TextureCache::getInstance()->addImage(file);
}

// Whether the state's background is the picture of that file (by the tail of its path).
bool buttonShows(engine::ControlButton* button, engine::Control::State state, const std::string& file)
{
    engine::Scale9Sprite* background = button != nullptr ? button->getBackgroundSpriteForState(state) : nullptr;
    if (background == nullptr || background->getSpriteFrame() == nullptr ||
        background->getSpriteFrame()->getTexture() == nullptr) {
        return false;
    }
    const std::string path = background->getSpriteFrame()->getTexture()->getPath();
    // The length check must come first: for a shorter path the unsigned subtraction would wrap and
    // compare() would throw. Only the tail is compared because the stored path may begin with a
    // search directory.
    return path.size() >= file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0;
}

// The first button below the root whose normal title is the text.
engine::ControlButton* buttonTitled(engine::Node* root, const std::string& title)
{
    // Nodes that are not buttons fail the cast and are passed over. The result is null when no
    // title matches, so callers check it before tapping.
    return dynamic_cast<engine::ControlButton*>(testsupport::findNode(root, [&](engine::Node* node) {
        auto* button = dynamic_cast<engine::ControlButton*>(node);
        return button != nullptr && button->getTitleForState(engine::Control::State::NORMAL) == title;
    }));
}

// False also when the panel has no icon button or the button has no overlay child, so a dimming
// that was never made counts the same as a hidden one.
bool overlayShown(QOXEquipmentSetParamNode* panel)
{
    engine::Node* overlay = panel->getIconButton() != nullptr
                                ? panel->getIconButton()->getChildByTag(QOXEquipmentSetParamNode::kOverlayTag)
                                : nullptr;
    return overlay != nullptr && overlay->isVisible();
}

} // namespace

// The screen read from the pack's layout on a running 640 x 960 scene, over a model read from
// the built page reply with the fixture set's master tables: the Ember Lancer with two open slots
// wearing the Ember Spear (slot 1) and the Leather Vest (slot 2).
class QOXEquipmentSetListSelectLayerTest : public ModelFixture {
public:
    std::vector<std::string> searchPaths() const override
    {
        // Directories are searched in this order, so a file in the server's resources wins over
        // one of the same name in the pack.
        return {testsupport::serverResourcesPath(), _dir.file("pack/")};
    }

protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(engine::Size(640.0f, 960.0f));
        director->setDesignResolutionSize(640.0f, 960.0f, engine::ResolutionPolicy::ShowAll);
        scene = engine::Scene::create();
        director->runWithScene(scene);
        driver.stepFrames(1);
        ASSERT_TRUE(ServerSettings::setGameServerUrl("https://127.0.0.1:4430/api/"));
        QOXStaticDataCollection* masters = QOXStaticDataCollection::sharedInstance();
        // The master tables are filled before the reply is read, so the model finds them when
        // setup() runs.
        ASSERT_TRUE(masters->getUnitMaster()->updateIndividual(fixture("ver_cdv_card.json"), false));
        ASSERT_TRUE(masters->getEquipmentMaster()->updateIndividual(fixture("ver_cdv_eq.json"), false));
        model = QOXEquipmentSetListDataSource::create();
        model->setup(PageReply().json());
        // The tests name their pieces by the ids of these five, so a reply that is read
        // differently stops here and not in a later null pointer.
        ASSERT_EQ(model->getContainer()->getEquipments()->count(), 5u);

        // Capturing starts only now, so loadWarnings holds what the layout load and the first
        // frame log, not messages from the set-up above.
        testsupport::LogCapture warnings(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
        layer = QOXEquipmentSetListSelectLayer::createFromCcbi();
        ASSERT_NE(layer.get(), nullptr);
        layer->setObserver(&observer);
        scene->addChild(layer.get());
        driver.stepFrames(1);
        loadWarnings = warnings.lines();
    }

    void TearDown() override
    {
        // A fatal failure in SetUp skips the test body but still runs TearDown, so the layer may
        // not exist here.
        if (layer) {
            // The observer is detached before the layer leaves the scene, so nothing the layer
            // does on its way out can add a call.
            layer->setObserver(nullptr);
            layer->removeFromParent();
        }
        layer.reset();
        model.reset();
        // Done here and not in the test that records, so a test that stops half way does not leave
        // the recording on for the next one.
        testsupport::stopRecordingAudio();
        ModelFixture::TearDown();
    }

    static KWJSON* fixture(const std::string& name)
    {
        const std::string text = testsupport::serverFixtureText(name);
        return KWJSON::createWithJSONString(text.c_str(), text.size());
    }

    QOXEquipment* owned(long long id) const { return model->getContainer()->getEquipmentByMemberEqId(id); }
    QOXUnit* unit() const { return model->getUnit(); }
    // The screen drawn for the slot (0: the overview).
    void show(int category)
    {
        // The category goes in first because both redraws read it from the model. Both are needed
        // for a whole screen: update() covers labels, panels and buttons, updateEquipmentList()
        // the picker's rows.
        model->setCategory(category);
        layer->update(model.get());
        layer->updateEquipmentList(model.get());
    }
    // Every stat of every piece set to 0, so a case names the values it reads.
    void clearEquipmentStats()
    {
        // The ids are member ids of owned pieces, not container ids, so the lookup goes through
        // getEquipmentByMemberEqId.
        for (long long id : {kSpear, kVest, kSword, kMail, kRing}) {
            QOXEquipment::Parameter& p = owned(id)->getParameter();
            p.hp = p.atk = p.def = p.re = p.spd = 0;
        }
    }
    void setOwnStats(int hp, int atk, int def, int re, int spd)
    {
        QOXUnit::Parameter& p = unit()->getParameter();
        p.hp = hp;
        p.atk = atk;
        p.def = def;
        p.re = re;
        p.spd = spd;
    }
    // The groups that the filter row shifts. Positions are compared by index between two calls, so
    // the order must stay the same within a test.
    std::vector<engine::Node*> listedNodes() const
    {
        return {layer->getPickerNode(), layer->getUnitNode(), layer->getCategoryNode(), layer->getEqParam1(),
                layer->getEqParam2(), layer->getEqParam3(), layer->getUnsetNode(), layer->getUnitSelectButton(),
                layer->getAllUnsetButton(), layer->getPrevNode(), layer->getNextNode()};
    }

    engine::Scene* scene = nullptr;
    testsupport::FrameDriver driver;
    // Built from driver, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    testsupport::TouchInjector fingers{driver};
    engine::RefPtr<QOXEquipmentSetListDataSource> model;
    engine::RefPtr<QOXEquipmentSetListSelectLayer> layer;
    RecordingObserver observer;
    // Warnings from loading the layout, kept so that one test can demand that there were none.
    std::vector<std::string> loadWarnings;
};

TEST_F(QOXEquipmentSetListSelectLayerTest, TheLayoutBindsEveryMemberAndEnteringMakesTheReturnAndUnsetButtonsOnce)
{
    // Every member, picture, panel and handler of the file is found.
    EXPECT_EQ(loadWarnings, std::vector<std::string>{});
    // The index in the failure message is the place in this list, counted from 0, so keep the
    // order when adding to it.
    const std::vector<engine::Node*> members = {
        layer->getSortType(),       layer->getUnitName(),      layer->getUnitHp(),         layer->getUnitAtk(),
        layer->getUnitDef(),        layer->getUnitRe(),        layer->getUnitSpd(),        layer->getUnitEqNum(),
        layer->getUnitHpAfter(),    layer->getUnitAtkAfter(),  layer->getUnitDefAfter(),   layer->getUnitReAfter(),
        layer->getUnitSpdAfter(),   layer->getAll(),           layer->getWeapon(),         layer->getArmor(),
        layer->getAccessory(),      layer->getEqParam1(),      layer->getEqParam2(),       layer->getEqParam3(),
        layer->getPicker(),         layer->getExtensionButton(), layer->getUnitSelectButton(),
        layer->getAllUnsetButton(), layer->getunitIconButton(), layer->getPrevButton(),    layer->getNextButton(),
        layer->getUnsetNode(),      layer->getPickerNode(),    layer->getUnitNode(),       layer->getUnitParamNode(),
        layer->getCategoryNode(),   layer->getFilterRootNode(), layer->getFilterIconNode(), layer->getPrevNode(),
        layer->getNextNode(),       layer->getExtensionIcon(), layer->getPrevIcon(),       layer->getNextIcon()};
    for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_NE(members[i], nullptr) << "member " << i;
    }
    ASSERT_NE(layer->getAll(), nullptr);
    // A tab's tag is the category it asks for; the tap test sees "category 1" come from the weapon
    // tab.
    EXPECT_EQ(layer->getAll()->getTag(), 0);
    EXPECT_EQ(layer->getWeapon()->getTag(), 1);
    EXPECT_EQ(layer->getArmor()->getTag(), 2);
    EXPECT_EQ(layer->getAccessory()->getTag(), 3);

    QOXEquipmentSetParamNode* const panels[] = {layer->getEqParam1(), layer->getEqParam2(), layer->getEqParam3()};
    const char* const pictures[] = {"phtml/img/qox/unit/set_weapon.png", "phtml/img/qox/unit/set_armor.png",
                                    "phtml/img/qox/unit/set_accessory.png"};
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        QOXEquipmentSetParamNode* panel = panels[slot - 1];
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getTag(), slot);
        EXPECT_EQ(panel->getObserver(), layer.get());
        // The default picture belongs to the slot in the overview. A single slot view replaces it
        // on the first panel, and the overview must put it back.
        EXPECT_EQ(panel->getIconDefaultPath(), pictures[slot - 1]);
        EXPECT_FLOAT_EQ(panel->getIconDefaultScale(), 0.45f);
        // The panel's own members reached the panel, not the screen.
        EXPECT_NE(panel->getIconButton(), nullptr);
        EXPECT_NE(panel->getname(), nullptr);
    }

    engine::Node* unsetNode = layer->getUnsetNode();
    ASSERT_NE(unsetNode, nullptr);
    EXPECT_EQ(unsetNode->getChildrenCount(), 2u);
    auto* back = dynamic_cast<engine::ControlButton*>(
        unsetNode->getChildByTag(QOXEquipmentSetListSelectLayer::kReturnButtonTag));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getPosition(), engine::Vec2(0.0f, 0.0f));
    EXPECT_TRUE(buttonShows(back, engine::Control::State::NORMAL, "phtml/sp/image/com/btn_back.png"));
    QOXEquipmentUnsetButton* unset = layer->getUnsetButton();
    ASSERT_NE(unset, nullptr);
    EXPECT_EQ(unset, unsetNode->getChildByTag(QOXEquipmentSetListSelectLayer::kUnsetButtonTag));
    // The unset button stands 120 points to the right of the return button, which sits at the
    // node's origin.
    EXPECT_EQ(unset->getPositionX(), 120.0f);

    layer->selectUnsetButton();
    // The layer's own flag and the button's status are checked together, as both have to change
    // with each call.
    EXPECT_TRUE(layer->isSelectingUnsetButton());
    EXPECT_EQ(unset->getStatus(), QOXEquipmentUnsetButton::SELECTED);
    layer->unselectUnsetButton();
    EXPECT_FALSE(layer->isSelectingUnsetButton());
    EXPECT_EQ(unset->getStatus(), QOXEquipmentUnsetButton::UNSELECTED);

    // Entering the stage again finds both buttons there.
    layer->removeFromParent();
    // Entering runs a second time here. A second pair of buttons would raise the child count to 4,
    // and a rebuilt button would have another address.
    scene->addChild(layer.get());
    driver.stepFrames(1);
    EXPECT_EQ(unsetNode->getChildrenCount(), 2u);
    EXPECT_EQ(layer->getUnsetButton(), unset);
}

TEST_F(QOXEquipmentSetListSelectLayerTest, ANodeOfTheWrongKindIsLoggedAndLeavesTheMemberEmpty)
{
    testsupport::LogCapture log(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
    engine::RefPtr<engine::Sprite> sprite(engine::Sprite::create());
    // The answer is true although the type is wrong, since the name is one the screen knows. The
    // earlier label is not kept: the member becomes null.
    EXPECT_TRUE(layer->onAssignMember(layer.get(), "UnitHp", sprite.get()));
    EXPECT_EQ(layer->getUnitHp(), nullptr);
    EXPECT_TRUE(layer->onAssignMember(layer.get(), "Picker", sprite.get()));
    EXPECT_EQ(layer->getPicker(), nullptr);
    // One warning for each mismatch, and each carries the name of the member, so a broken layout
    // can be traced to its node.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].find("UnitHp"), std::string::npos);
    EXPECT_NE(log.lines()[1].find("Picker"), std::string::npos);
    // A name the screen does not bind is left to the reader.
    EXPECT_FALSE(layer->onAssignMember(layer.get(), "Elsewhere", sprite.get()));
}

TEST_F(QOXEquipmentSetListSelectLayerTest, TheStatsAddTheCountedSlotsAndTheAfterLabelsShowWhatThePickChanges)
{
    // The pieces come from the reply with stats of their own, which would otherwise be added into
    // the sums below.
    clearEquipmentStats();
    setOwnStats(500, 100, 80, 60, 40);
    unit()->getParameter().lv = 24;
    owned(kSpear)->getParameter().atk = 30;
    owned(kVest)->getParameter().atk = 5;
    owned(kVest)->getParameter().def = 12;
    // The unit's own attack is 100, the spear adds 30 and the vest 5. In the weapon slot the stat
    // is 100 + 30 = 130, and a pick of 45 makes it 145. The overview counts the vest as well: 135
    // now and 100 + 45 + 5 = 150 after. A null atkAfter means that the label must be hidden.
    const struct {
        const char* name;
        int category;
        int pickAtk;
        const char* atk;
        const char* atkAfter;
        // Read only when the after label is expected, so the white of the equal case is never
        // compared.
        engine::Color3B afterColour;
    } cases[] = {
        // With the weapon slot shown only the spear counts; the overview adds the vest.
        {"better pick", 1, 45, "130", "\u2192145", engine::Color3B::GREEN},
        {"worse pick", 1, 10, "130", "\u2192110", engine::Color3B::RED},
        {"equal pick", 1, 30, "130", nullptr, engine::Color3B::WHITE},
        {"better pick in the overview", 0, 45, "135", "\u2192150", engine::Color3B::GREEN},
        {"worse pick in the overview", 0, 10, "135", "\u2192115", engine::Color3B::RED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The sword is the pick in each case and only its attack changes, so the difference from
        // the spear's 30 decides between green, red and no label.
        owned(kSword)->getParameter().atk = c.pickAtk;
        model->setAfterEquipmentByCategory(1, owned(kSword));
        show(c.category);

        EXPECT_EQ(layer->getUnitName()->getString(), "Lv.24 Ember Lancer");
        EXPECT_EQ(layer->getUnitAtk()->getString(), c.atk);
        // Yellow marks a stat that worn pieces raise. It describes the present state, so it stays
        // yellow even when the pick is worse.
        EXPECT_EQ(layer->getUnitAtk()->getColor(), engine::Color3B::YELLOW);
        // No piece adds hp: the plain stat in white, and no change beside it.
        EXPECT_EQ(layer->getUnitHp()->getString(), "500");
        EXPECT_EQ(layer->getUnitHp()->getColor(), engine::Color3B::WHITE);
        EXPECT_FALSE(layer->getUnitHpAfter()->isVisible());
        // The vest's defence counts in the overview only, where its slot keeps it.
        EXPECT_EQ(layer->getUnitDef()->getString(), c.category == 0 ? "92" : "80");
        // The vest stays in its slot before and after, so its 12 points cancel out and there is no
        // change to show.
        EXPECT_FALSE(layer->getUnitDefAfter()->isVisible());
        engine::Label* after = layer->getUnitAtkAfter();
        EXPECT_EQ(after->isVisible(), c.atkAfter != nullptr);
        if (c.atkAfter != nullptr) {
            EXPECT_EQ(after->getString(), c.atkAfter);
            EXPECT_EQ(after->getColor(), c.afterColour);
        }
        // The sword replaces the spear and the vest stays, so two of the two open slots are filled
        // in every case.
        EXPECT_EQ(layer->getUnitEqNum()->getString(), "2 / 2");
    }
    const std::string icon = "phtml/sp/image/card/ss/10011.png";
    // The picture has to be set for each state on its own, or the button would change its look
    // while pressed or disabled.
    for (engine::Control::State state :
         {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED, engine::Control::State::DISABLED}) {
        EXPECT_TRUE(buttonShows(layer->getunitIconButton(), state, icon));
    }
}

TEST_F(QOXEquipmentSetListSelectLayerTest, TheOverviewDimsTheEmptyPanelOfAFullUnitAndASlotShowsItsPickAlone)
{
    // Two open slots, both worn: the third panel cannot take anything.
    show(0);
    QOXEquipmentSetParamNode* first = layer->getEqParam1();
    QOXEquipmentSetParamNode* second = layer->getEqParam2();
    QOXEquipmentSetParamNode* third = layer->getEqParam3();
    EXPECT_EQ(first->getname()->getString(), "Ember Spear+10");
    EXPECT_EQ(second->getname()->getString(), "Leather Vest+5");
    EXPECT_EQ(third->getname()->getString(), "None");
    EXPECT_FALSE(overlayShown(first));
    EXPECT_FALSE(overlayShown(second));
    // The overlay depends on open slots against worn pieces, not on the panel's number: 2 open and
    // 2 worn leave no room for a third piece.
    EXPECT_TRUE(overlayShown(third));
    for (QOXEquipmentSetParamNode* panel : {first, second, third}) {
        EXPECT_TRUE(panel->isVisible());
        // Dimming is only a look. The icon button stays enabled, so a tap on the dimmed panel
        // still gets through.
        EXPECT_TRUE(panel->getIconButton()->isEnabled());
    }
    EXPECT_EQ(first->getIconDefaultPath(), "phtml/img/qox/unit/set_weapon.png");
    EXPECT_TRUE(layer->getUnitSelectButton()->isVisible());
    EXPECT_TRUE(layer->getAllUnsetButton()->isVisible());
    EXPECT_TRUE(layer->getAllUnsetButton()->isEnabled());
    EXPECT_TRUE(layer->getPrevNode()->isVisible());
    EXPECT_TRUE(layer->getNextNode()->isVisible());
    EXPECT_FALSE(layer->getPicker()->isVisible());
    EXPECT_FALSE(layer->getUnsetNode()->isVisible());
    // The tab of the category being shown is disabled and the others stay enabled, which also
    // marks where the user is.
    EXPECT_FALSE(layer->getAll()->isEnabled());
    EXPECT_TRUE(layer->getWeapon()->isEnabled());

    // A third open slot lifts the dimming.
    unit()->getParameter().eq_open_num = 3;
    // With 3 open slots and 2 worn pieces one slot is free, so the empty panel can take a piece
    // again.
    show(0);
    EXPECT_FALSE(overlayShown(third));

    // The armour slot: the first panel shows its pick, untappable, over the picker.
    show(2);
    // A slot view uses another default picture than the overview and sets it on the first panel,
    // whichever slot is shown. That panel therefore shows the vest of slot 2 here.
    EXPECT_EQ(first->getIconDefaultPath(), "phtml/img/qox/unit/no_armor.png");
    EXPECT_FLOAT_EQ(first->getIconDefaultScale(), 0.45f);
    EXPECT_EQ(first->getname()->getString(), "Leather Vest+5");
    EXPECT_FALSE(first->getIconButton()->isEnabled());
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_FALSE(third->isVisible());
    // The element type is spelled out because the list mixes buttons and plain nodes, from which
    // no common type can be deduced.
    for (engine::Node* hidden : std::vector<engine::Node*>{layer->getUnitSelectButton(), layer->getAllUnsetButton(),
                                                           layer->getPrevNode(), layer->getNextNode()}) {
        EXPECT_FALSE(hidden->isVisible());
    }
    EXPECT_TRUE(layer->getPicker()->isVisible());
    EXPECT_TRUE(layer->getUnsetNode()->isVisible());
    EXPECT_FALSE(layer->getArmor()->isEnabled());
    EXPECT_TRUE(layer->getAll()->isEnabled());

    // The empty accessory slot, then the overview with every pick dropped.
    show(3);
    EXPECT_EQ(first->getIconDefaultPath(), "phtml/img/qox/unit/no_accessory.png");
    EXPECT_EQ(first->getname()->getString(), "None");
    // The panel is empty but not dimmed; the unit still has three open slots from the step above.
    EXPECT_FALSE(overlayShown(first));
    for (int slot = 1; slot <= 3; ++slot) {
        // Null as the pick means that the slot will be empty, even if the unit wears a piece there
        // now.
        model->setAfterEquipmentByCategory(slot, nullptr);
    }
    show(0);
    // Coming back to the overview restores the weapon picture that the accessory view had replaced
    // on the same panel.
    EXPECT_EQ(first->getIconDefaultPath(), "phtml/img/qox/unit/set_weapon.png");
    // With no pick left there is nothing to remove, so the button is hidden and also disabled.
    EXPECT_FALSE(layer->getAllUnsetButton()->isVisible());
    EXPECT_FALSE(layer->getAllUnsetButton()->isEnabled());
}

TEST_F(QOXEquipmentSetListSelectLayerTest, TheExtensionIsOfferedUntilThreeSlotsAreOpen)
{
    // Three is the upper limit. The button and its icon are separate nodes, so both are checked,
    // and the button must be disabled as well as hidden.
    for (int open : {1, 2, 3}) {
        SCOPED_TRACE(open);
        unit()->getParameter().eq_open_num = open;
        show(0);
        const bool offered = open != 3;
        EXPECT_EQ(layer->getExtensionButton()->isVisible(), offered);
        EXPECT_EQ(layer->getExtensionButton()->isEnabled(), offered);
        EXPECT_EQ(layer->getExtensionIcon()->isVisible(), offered);
    }
}

TEST_F(QOXEquipmentSetListSelectLayerTest, ThePickerKeepsTheWornPieceTheFiltersDropAndPutsTheUnitsOwnPiecesFirst)
{
    // Container ids in reply order: spear 0, vest 1, sword 2, mail 3, ring 4. The filters dropped
    // the worn spear; the vest and the ring are made for the lancer too.
    engine::Array* all = model->getContainer()->getEquipments();
    // The expected rows below are written in container ids, so the two ends of the numbering are
    // confirmed first.
    ASSERT_EQ(owned(kSpear)->getId(), 0);
    ASSERT_EQ(owned(kRing)->getId(), 4);
    owned(kSpear)->setValid(false);
    // A piece counts as the unit's own when its card list contains the unit, alone or among
    // others, as the ring's list shows.
    owned(kVest)->getMaster().m_card_ids = {kLancer};
    owned(kRing)->getMaster().m_card_ids = {kArcher, kLancer};
    model->getSortCondition().setSortPriority(6);
    model->setCategory(1);
    layer->updateEquipmentList(model.get());

    QOXEquipmentSetListPicker* picker = layer->getPicker();
    // The weapon slot holds a piece, so two head places stay empty for the return and unset
    // buttons. Then come the worn spear (0), kept although it is not valid, the lancer's own vest
    // and ring (1, 4), and the rest in container order (2, 3).
    EXPECT_EQ(picker->getDataIds(), (Rows{kBlankRow, {kNone, kNone, 0, 1, 4}, {2, 3, kNone, kNone, kNone}, kBlankRow}));
    EXPECT_EQ(picker->getSortType(), 6);
    EXPECT_EQ(picker->getContainer(), model->getContainer());
    ASSERT_NE(layer->getUnsetButton(), nullptr);
    EXPECT_TRUE(layer->getUnsetButton()->isVisible());
    // The ordering is done on ids alone; the container keeps its five pieces.
    EXPECT_EQ(all->count(), 5u);

    // The accessory slot holds nothing: one head place, the unit's own pieces, then the rest.
    model->setCategory(3);
    layer->updateEquipmentList(model.get());
    // The spear (0) is missing now: it is still not valid, and it is not worn in this slot. With
    // nothing to unset one head place is enough, and its button is hidden.
    EXPECT_EQ(picker->getDataIds(), (Rows{kBlankRow, {kNone, 1, 4, 2, 3}, kBlankRow}));
    EXPECT_FALSE(layer->getUnsetButton()->isVisible());

    // Without dedicated pieces the first filtered piece follows the head place.
    owned(kVest)->getMaster().m_card_ids.clear();
    // With both lists empty no piece is put forward, so the ids follow in plain container order.
    owned(kRing)->getMaster().m_card_ids.clear();
    owned(kSpear)->setValid(true);
    layer->updateEquipmentList(model.get());
    EXPECT_EQ(picker->getDataIds(), (Rows{kBlankRow, {kNone, 0, 1, 2, 3}, {4, kNone, kNone, kNone, kNone}, kBlankRow}));

    // Nothing for no model.
    layer->updateEquipmentList(nullptr);
    // Four rows are the blank one, two of pieces and the blank one from the call before, so a null
    // model leaves the picker as it was.
    EXPECT_EQ(picker->getDataIds().size(), 4u);
}

TEST_F(QOXEquipmentSetListSelectLayerTest, TheFilterRowMovesTheGroupsDownByItsHeightAndBackAgain)
{
    show(1);
    engine::Node* filterRoot = layer->getFilterRootNode();
    EXPECT_FALSE(filterRoot->isVisible());
    // The shift is measured from the layout, not written as a number. It must be above 0, or the
    // comparisons below would hold without any movement.
    const float h = filterRoot->getContentSize().height;
    ASSERT_GT(h, 0.0f);
    QOXEquipmentSetListPicker* picker = layer->getPicker();
    EXPECT_FLOAT_EQ(picker->getBottomExtraLineHeight(), 250.0f);
    std::vector<float> start;
    // Taken after a draw without a filter, so these are the resting places that the nodes must
    // return to.
    for (engine::Node* node : listedNodes()) {
        start.push_back(node->getPositionY());
    }

    // A filter value other than 0 brings out the row; setting it to 0 further down takes it away
    // again.
    model->getFilterCondition().setRareFilter(2);
    for (int round = 0; round < 2; ++round) {
        // Drawing the same filter again moves nothing further.
        SCOPED_TRACE(round);
        layer->update(model.get());
        EXPECT_TRUE(filterRoot->isVisible());
        // The icon node is refilled on each draw; adding without clearing would give two children
        // in the second round.
        EXPECT_EQ(layer->getFilterIconNode()->getChildrenCount(), 1u);
        // The picker moves down by h, and its last row grows by the same h.
        EXPECT_FLOAT_EQ(picker->getBottomExtraLineHeight(), 250.0f + h);
        const std::vector<engine::Node*> nodes = listedNodes();
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // The y axis points up, so moving down subtracts. A shift applied on each draw would
            // give start - 2h in the second round.
            EXPECT_FLOAT_EQ(nodes[i]->getPositionY(), start[i] - h) << "node " << i;
        }
    }

    model->getFilterCondition().setRareFilter(0);
    layer->update(model.get());
    EXPECT_FALSE(filterRoot->isVisible());
    EXPECT_FLOAT_EQ(picker->getBottomExtraLineHeight(), 250.0f);
    const std::vector<engine::Node*> nodes = listedNodes();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Compared with the same start values as before, so a shift that was undone only in part,
        // or twice, would show up.
        EXPECT_FLOAT_EQ(nodes[i]->getPositionY(), start[i]) << "node " << i;
    }
}

TEST_F(QOXEquipmentSetListSelectLayerTest, TheSortLabelNamesThePriorityWithTheDirectionsArrow)
{
    // The priorities are not in order and the direction changes from case to case, so a label left
    // over from the case before would not match.
    const struct {
        int priority;
        bool descending;
    } cases[] = {{2, true}, {6, false}, {10, true}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.priority);
        model->getSortCondition().setSortPriority(c.priority);
        model->getSortCondition().setDescOrder(c.descending);
        layer->update(model.get());
        EXPECT_EQ(layer->getSortType()->getString(), QOXEquipmentSortCondition::labelText(c.priority, c.descending));
    }
    // The loop compares with the text that labelText makes. This one written text, for priority 3
    // ascending, keeps the check from resting on that function alone.
    EXPECT_EQ(layer->getSortType()->getString(), "Type\u25b2");
}

TEST_F(QOXEquipmentSetListSelectLayerTest, ANeighbourButtonShowsOnlyWithItsLink)
{
    const struct {
        const char* name;
        const char* prevUrl;
        bool prevOn;
    } cases[] = {
        {"both links", "\"/eqj/set/?card_id=5000000101\"", true},
        {"an empty previous link with a previous unit", "\"\"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The value is put into the reply as JSON text, which is why the strings in the cases
        // carry their own quotes. The same model is set up again for each case.
        model->setup(PageReply().set("prev_url", c.prevUrl).json());
        // The previous unit is the same in both cases, so only the link can decide whether the
        // button shows.
        ASSERT_EQ(model->getPrevUnitId(), kArcher);
        layer->update(model.get());
        EXPECT_EQ(layer->getPrevButton()->isVisible(), c.prevOn);
        // Hidden and disabled go together, and the unit's icon follows the button, as it is a node
        // of its own.
        EXPECT_EQ(layer->getPrevButton()->isEnabled(), c.prevOn);
        EXPECT_EQ(layer->getPrevIcon()->isVisible(), c.prevOn);
        EXPECT_TRUE(layer->getNextButton()->isVisible());
        EXPECT_TRUE(layer->getNextButton()->isEnabled());
        EXPECT_TRUE(layer->getNextIcon()->isVisible());
        EXPECT_TRUE(shows(layer->getNextIcon(), "phtml/sp/image/card/ss/10013.png"));
        if (c.prevOn) {
            EXPECT_TRUE(shows(layer->getPrevIcon(), "phtml/sp/image/card/ss/10012.png"));
        }
    }
    // Without a model both sides are off.
    layer->updateExchangeContent(nullptr);
    // The next side was visible a moment ago, so this shows that a null model switches the sides
    // off and does not merely leave them.
    for (engine::Node* node : std::vector<engine::Node*>{layer->getPrevButton(), layer->getPrevIcon(),
                                                         layer->getNextButton(), layer->getNextIcon()}) {
        EXPECT_FALSE(node->isVisible());
    }
}

TEST_F(QOXEquipmentSetListSelectLayerTest, EveryButtonTappedOnScreenMakesItsOneCall)
{
    model->setAfterEquipmentByCategory(3, owned(kRing));
    show(0);
    struct Case {
        const char* name;
        engine::Node* node;
        const char* call;
    };
    // The nodes are looked up after the overview is drawn. The weapon tab comes last because
    // tapping it makes it the current tab, and the checks after the loop depend on that.
    const Case overview[] = {
        {"back", buttonTitled(layer.get(), "Back"), "back"},
        // The sort label lies on its button.
        {"sort", layer->getSortType(), "sort"},
        {"unit icon", layer->getunitIconButton(), "unit icon"},
        {"slot help", buttonTitled(layer.get(), "?"), "eq num"},
        {"extension", layer->getExtensionButton(), "extension"},
        {"cancel", buttonTitled(layer.get(), "Cancel"), "cancel"},
        {"decision", buttonTitled(layer.get(), "Decide"), "decision"},
        {"unit list", layer->getUnitSelectButton(), "jump to unit"},
        {"remove all", layer->getAllUnsetButton(), "all unset"},
        {"previous", layer->getPrevButton(), "prev"},
        {"next", layer->getNextButton(), "next"},
        {"armour panel", layer->getEqParam2()->getIconButton(), "category 2"},
        {"weapon tab", layer->getWeapon(), "category 1"},
    };
    for (const Case& c : overview) {
        SCOPED_TRACE(c.name);
        observer.calls.clear();
        ASSERT_NE(c.node, nullptr);
        EXPECT_TRUE(fingers.tap(c.node));
        // The whole list is compared, so a tap that also sets off a second call fails, not only
        // one that makes the wrong call.
        EXPECT_EQ(observer.calls, std::vector<std::string>{c.call});
    }
    // The tapped tab became the current one.
    EXPECT_FALSE(layer->getWeapon()->isEnabled());
    EXPECT_TRUE(layer->getAll()->isEnabled());

    // With the weapon slot shown: the return and unset buttons over the picker's first places.
    show(1);
    // The return button has no getter, so it is found by its tag. It reports category 0, the
    // overview, and not "back", which would leave the page.
    engine::Node* back = layer->getUnsetNode()->getChildByTag(QOXEquipmentSetListSelectLayer::kReturnButtonTag);
    observer.calls.clear();
    EXPECT_TRUE(fingers.tap(back));
    EXPECT_EQ(observer.calls, std::vector<std::string>{"category 0"});
    observer.calls.clear();
    EXPECT_TRUE(fingers.tap(layer->getUnsetButton()));
    EXPECT_EQ(observer.calls, std::vector<std::string>{"unset"});
    // A long press on the unset button asks for nothing.
    observer.calls.clear();
    // The button's position is given in the space of its parent, so the parent does the conversion
    // to world coordinates.
    const engine::Vec2 unsetPoint =
        layer->getUnsetNode()->convertToWorldSpace(layer->getUnsetButton()->getPosition());
    // The hold is long enough to count as a long press, so neither a tap on release nor a long tap
    // may come through as "unset".
    fingers.longPress(unsetPoint, 0.7);
    EXPECT_EQ(observer.calls, std::vector<std::string>{});

    // Without an observer a tap does nothing.
    layer->setObserver(nullptr);
    EXPECT_TRUE(fingers.tap(back));
    // The observer is attached again only after the tap, so the empty list shows that the tap was
    // dropped and not merely delayed.
    layer->setObserver(&observer);
    EXPECT_EQ(observer.calls, std::vector<std::string>{});
}

TEST_F(QOXEquipmentSetListSelectLayerTest, FromThePartyPageTheUnitListButtonLeadsBack)
{
    show(0);
    engine::ControlButton* button = layer->getUnitSelectButton();
    EXPECT_TRUE(fingers.tap(button));
    EXPECT_EQ(observer.calls, std::vector<std::string>{"jump to unit"});

    // The button stays the same object, with its title and its call changed together: the same tap
    // gives "jump to unit" before and "back" after.
    layer->changeTransitionButtonForParty();
    EXPECT_EQ(button->getTitleForState(engine::Control::State::NORMAL), "Return to Party Set");
    observer.calls.clear();
    EXPECT_TRUE(fingers.tap(button));
    EXPECT_EQ(observer.calls, std::vector<std::string>{"back"});
}

TEST_F(QOXEquipmentSetListSelectLayerTest, ASlotExtensionRaisesAPlusOneBesideTheCountWithItsSound)
{
    // The mapping ties an id to the sound file and has to be written before the screen asks for
    // the sound.
    ASSERT_TRUE(testsupport::writeSoundMapping(_dir.file("pack/"), {{"547", kExtendedSound}}, true));
    // Before the pack's own mapping, which has no sound for a slot extension.
    engine::FileUtils::getInstance()->addSearchPath(_dir.file("pack/"), true);
    // Recording starts before the effect is played, so the call can be counted; TearDown stops it.
    engine::NullAudioBackend* audio = testsupport::recordAudio();
    show(0);
    engine::Node* paramNode = layer->getUnitParamNode();
    // The count before the effect is the measure for both ends: one more while it runs, the same
    // number once it is over.
    const std::size_t children = paramNode->getChildrenCount();
    layer->playExtendedEffect();
    EXPECT_EQ(testsupport::audioCallCount(audio, "playEffect", kExtendedSound), 1);
    // The new sprite is added last, which is why it is taken from the back of the list.
    ASSERT_EQ(paramNode->getChildrenCount(), children + 1);
    auto* plusOne = dynamic_cast<engine::Sprite*>(paramNode->getChildren().back());
    ASSERT_NE(plusOne, nullptr);
    EXPECT_TRUE(shows(plusOne, "phtml/img/qox/equipment/plus_one.png"));
    const engine::Vec2 count = layer->getUnitEqNum()->getPosition();
    // It starts 40 points to the right of the slot count and at the same height, and the rise
    // below is measured from there.
    EXPECT_EQ(plusOne->getPosition(), engine::Vec2(count.x + 40.0f, count.y));
    // The order is one above the extension button's, cut to a whole number: 2.5 would give 3.5 and
    // then 3. The inner cast repeats that cut.
    EXPECT_EQ(plusOne->getGlobalZOrder(),
              static_cast<float>(static_cast<int>(layer->getExtensionButton()->getGlobalZOrder() + 1.0f)));

    // Half way it shows, risen by half its way; after 1.2 s it is gone.
    const engine::RefPtr<engine::Sprite> held(plusOne);
    // At sixty frames a second 36 frames are 0.6 s, half of the 1.2 s. The reference in held lets
    // the sprite be examined after it has left its parent.
    driver.stepFrames(36);
    EXPECT_EQ(held->getOpacity(), 255);
    // Half of the rise is 8 points, so the whole way is 16. The tolerance leaves room for the
    // frame at which the movement begins.
    EXPECT_NEAR(held->getPositionY(), count.y + 8.0f, 0.5f);
    // 36 and 40 frames make 76, about 1.27 s, which is just past the end, so the sprite must have
    // removed itself.
    driver.stepFrames(40);
    EXPECT_EQ(held->getParent(), nullptr);
    EXPECT_EQ(paramNode->getChildrenCount(), children);
}
