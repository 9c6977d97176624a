/*
 * Runs the battle layer in the variant that debugType reports; the type is asked for on each use
 * and never stored. setupForBattleStart chooses the layers, and update holds the battle still in
 * the character test. In the command test the picker calls reloadPicker, which defers to
 * executeReloadPicker, and that goes through setupLayersForCommandTest again. The picker is not
 * held in a member but found by tag under partyContainer, so adding and looking up have to use the
 * same container and tag.
 */
#include "Debug/BattleExt/TestBattleLayer.h"

#include "Battle/BattleLogics.h"
#include "Battle/Step/BStepID.h"
#include "Battle/System.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Layout/LayoutFileReader.h"
#include "Debug/BattleExt/BattleDebugDataManager.h"
#include "Debug/BattleExt/TestBattleATLayer.h"
#include "Debug/BattleExt/TestBattleCharacterMainLayer.h"
#include "Debug/BattleExt/TestBattleDataSettingLayer.h"
#include "Debug/BattleExt/TestBattleLayerLoader.h"
#include "Debug/BattleExt/TestCommandPicker.h"

namespace {

constexpr const char* kTag = "TestBattleLayer";
constexpr const char* kReloadKey = "TestBattleLayer.reloadPicker";

} // namespace

// Must keep at least one entry, since setupRandomBackGround takes the front of a shuffled copy.
const std::vector<int> TestBattleLayer::kBackGroundIds = {101, 103, 104, 107, 108, 203, 204, 205, 207, 210, 301, 308};

TestBattleLayer* TestBattleLayer::createFromCcbi()
{
    return LayoutFileReader::readAs<TestBattleLayer>(kLayoutFile, kLoaderName, TestBattleLayerLoader::create(), kTag,
                                                     "createFromCcbi: no test battle layer from ");
}

BattleDebugDataManager::DebugType TestBattleLayer::debugType()
{
    Battle::System* system = Battle::System::sharedSystem();
    // An ordinary data manager fails the cast and a missing system gives null; both end as
    // DEBUG_TYPE_NONE, for which the layer behaves as a plain battle layer.
    auto* data = system != nullptr ? dynamic_cast<BattleDebugDataManager*>(system->getDataManager()) : nullptr;
    return data != nullptr ? data->getDebugType() : BattleDebugDataManager::DEBUG_TYPE_NONE;
}

TestBattleLayer::~TestBattleLayer() = default;

void TestBattleLayer::update(float dt)
{
    if (debugType() == BattleDebugDataManager::DEBUG_TYPE_CHARACTER) {
        Battle::System* system = Battle::System::sharedSystem();
        // Steps up to and including INIT still run the normal frame. The comparison relies on the
        // BStepID values rising in the order of the battle.
        if (system != nullptr && static_cast<int>(system->getStep()) > static_cast<int>(BStepID::INIT)) {
            return;
        }
    }
    BattleLayer::update(dt);
}

void TestBattleLayer::setupForBattleStart()
{
    switch (debugType()) {
    case BattleDebugDataManager::DEBUG_TYPE_COMMAND:
        BattleLayer::setupForBattleStart();
        // The background and the picker come after the base start, so they are applied to the
        // layers as it leaves them.
        setupRandomBackGround();
        setupLayersForCommandTest();
        break;
    case BattleDebugDataManager::DEBUG_TYPE_CHARACTER:
        // The base battle start is skipped on purpose here; setupLayersForCharacterTest calls
        // createLayers itself.
        setupLayersForCharacterTest();
        break;
    case BattleDebugDataManager::DEBUG_TYPE_AT:
        BattleLayer::setupForBattleStart();
        setupLayersForATTest();
        break;
    default:
        BattleLayer::setupForBattleStart();
        break;
    }
}

void TestBattleLayer::displayDataSettingLayer()
{
    engine::RefPtr<TestBattleDataSettingLayer> loading = TestBattleDataSettingLayer::create();
    if (!loading) {
        return;
    }
    // Shown before the introduction is added, because the loading layer removes all its children
    // when it enters.
    displayInModal(loading.get(), 0);
    loading->setupLoadingIntroductionLayerAtNoJson();
    loading->update(0.0f);
    loading->playStartAction();
    setDataSettingLayer(loading.get());
}

void TestBattleLayer::updateStageInfoFinish(float /*dt*/)
{
    KWAudioEngine::sharedInstance()->stopBgm();
}

void TestBattleLayer::reloadPicker(TestCommandPicker* /*picker*/)
{
    scheduleOnce([this](float dt) { executeReloadPicker(dt); }, 0.0f, kReloadKey);
}

TestCommandPicker* TestBattleLayer::getCommandPicker()
{
    return partyContainer()->getChildByTag<TestCommandPicker>(TestCommandPicker::kTag);
}

engine::Node* TestBattleLayer::partyContainer()
{
    // A layer made without its layout has no containers; what goes there lies on the layer itself.
    engine::Layer* container = getCcbPartyStatusLayer();
    return container != nullptr ? static_cast<engine::Node*>(container) : this;
}

void TestBattleLayer::setupRandomBackGround()
{
    BattleStageLayer* stage = getStageLayer();
    if (stage == nullptr) {
        return;
    }
    // The constant list cannot be reordered, so a copy is shuffled; if 204 lands in front,
    // background 204 is used.
    std::vector<int> ids = kBackGroundIds;
    BattleLogics::shuffleVector(ids);
    stage->setupBackGround(ids.front());
}

void TestBattleLayer::setupLayersForCommandTest()
{
    TestCommandPicker* picker = TestCommandPicker::create();
    if (picker == nullptr) {
        return;
    }
    // Comes before setupTableView, which is given the picker's content size and would otherwise be
    // built for the size it had before.
    copyLayerProperty(picker, getPartyStatusLayer());
    picker->setObserver(this);
    // getCommandPicker finds the picker by this tag; without it a reload would neither remove the
    // old picker nor restore the scroll position.
    picker->setTag(TestCommandPicker::kTag);
    picker->setupTableView(picker->getContentSize());
    partyContainer()->addChild(picker);
    if (Battle::StageInfoLayer* info = getStageInfoLayer()) {
        info->setVisible(true);
    }
    if (engine::Layer* container = getCcbStageInfoLayer()) {
        container->setVisible(true);
    }
    releaseDragControllerLayer();
}

void TestBattleLayer::setupLayersForATTest()
{
    TestBattleATLayer* controls = TestBattleATLayer::create();
    BattlePartyStatusLayer* party = getPartyStatusLayer();
    if (controls == nullptr) {
        return;
    }
    // The panel is only hidden, not removed, and lends its size to the controls. If the controls
    // could not be made, the return above leaves the panel visible.
    if (party != nullptr) {
        controls->setContentSize(party->getContentSize());
        party->setVisible(false);
    }
    controls->setAnchorPoint(engine::Vec2::ZERO);
    controls->setPosition(engine::Vec2::ZERO);
    partyContainer()->addChild(controls);
}

void TestBattleLayer::setupLayersForCharacterTest()
{
    createLayers();
    // Emptied after createLayers has run, so whatever it placed in these containers goes with
    // them. A layer made without its layout has none, hence the null check.
    for (engine::Layer* container :
         {getCcbATLayer(), getCcbBattleInfoLayer(), getCcbPartyStatusLayer(), getCcbStageInfoLayer()}) {
        if (container != nullptr) {
            container->removeFromParentAndCleanup(true);
        }
    }
    if (TestBattleCharacterMainLayer* viewer = TestBattleCharacterMainLayer::create()) {
        addChild(viewer);
    }
    unscheduleUpdate();
    // The step is set by hand, as this layer's own update has just been unscheduled.
    if (Battle::System* system = Battle::System::sharedSystem()) {
        system->changeStep(BStepID::SETUP_STAGE);
    }
}

void TestBattleLayer::executeReloadPicker(float /*dt*/)
{
    TestCommandPicker* old = getCommandPicker();
    // Read before the old picker is removed; with no old picker the new one starts at zero.
    const engine::Vec2 offset = old != nullptr ? old->getTableContentOffset() : engine::Vec2::ZERO;
    // The old picker has to go before the new one is added, since both carry the same tag and a
    // lookup could return the old one.
    if (old != nullptr) {
        old->removeFromParentAndCleanup(true);
    }
    setupLayersForCommandTest();
    // Looked up again because the set-up returns nothing and may have failed to make a picker.
    if (TestCommandPicker* picker = getCommandPicker()) {
        picker->setTableContentOffset(offset);
    }
}
