/*
 * Builds the pause menu's root panel from its layout file and turns button presses into panel
 * changes on the pausing layer that holds it. The named nodes are bound while the layout loads;
 * entering the scene then wires the buttons once and rewrites the stage label each time. A press
 * travels by tag: wireButton stores it, and actionOfButton switches on it and passes a new panel
 * to the delegate's changeLayer. The delegate is a bare pointer set after creation; while it is
 * null, the three panel buttons only play their sound.
 */
#include "Battle/Menu/BattleMenuLayer.h"

#include "Battle/BattleDataManager.h"
#include "Battle/BattleStageData.h"
#include "Battle/Menu/BattleContinueLayer.h"
#include "Battle/Menu/BattleMenuLayerLoader.h"
#include "Battle/Menu/BattlePausingLayer.h"
#include "Battle/Menu/Help/BattleHelpControllerLayer.h"
#include "Battle/Menu/Help/BattleHelpScrollNode.h"
#include "Battle/Menu/Help/ScrollItem.h"
#include "Battle/Menu/SettingLayer.h"
#include "Battle/Menu/SoundVolumeMeter.h"
#include "Battle/Step/BStepID.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"
#include "Core/Layout/MemberBinding.h"
#include "Resource/ResourcesManager.h"

#include "engine/director/Director.h"
#include "engine/platform/Log.h"

#include <cstdio>

namespace {

constexpr const char* kTag = "BattleMenuLayer";

} // namespace

BattleMenuLayer* BattleMenuLayer::createFromCcbi()
{
    BattleMenuLayerLoader* loader = BattleMenuLayerLoader::create();
    ResourcesManager* resources = ResourcesManager::sharedManager();
    engine::Node* root =
        resources != nullptr && loader != nullptr ? resources->loadCcbi(kLayoutFile, kLoaderName, loader) : nullptr;
    // One check covers both failures: the cast gives null for a null root as well as for a root of
    // another class. The pausing layer passes that null on and then starts with an empty stack.
    auto* layer = dynamic_cast<BattleMenuLayer*>(root);
    if (layer == nullptr) {
        engine::Log::warning(kTag, std::string("no battle menu from ") + kLayoutFile);
    }
    return layer;
}

BattleMenuLayer::~BattleMenuLayer() = default;

bool BattleMenuLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == "settingButton") {
        return MemberBinding::bindAs(_settingButton, node, kTag, memberName);
    }
    if (memberName == "helpButton") {
        return MemberBinding::bindAs(_helpButton, node, kTag, memberName);
    }
    if (memberName == "giveupButton") {
        return MemberBinding::bindAs(_giveupButton, node, kTag, memberName);
    }
    if (memberName == "stageLabel") {
        return MemberBinding::bindAs(_stageLabel, node, kTag, memberName);
    }
    return false;
}

void BattleMenuLayer::onEnter()
{
    engine::Layer::onEnter();
    setupForLoadedCCB();
}

void BattleMenuLayer::setupForLoadedCCB()
{
    // The panel enters again each time it is shown: the buttons are wired once.
    if (!_wired) {
        // Without the flag a second entry would run the wiring again and, in debug mode, add a
        // second debug button. The stage label stays outside the guard so that each entry shows
        // the wave running at that moment.
        _wired = true;
        wireButton(_settingButton.get(), TAG_SETTING);
        wireButton(_helpButton.get(), TAG_HELP);
        wireButton(_giveupButton.get(), TAG_GIVE_UP);
        Battle::System* system = Battle::System::sharedSystem();
        if (system != nullptr && system->getDebugMode()) {
            addDebugButton();
        }
    }
    setupStageLabel();
}

void BattleMenuLayer::wireButton(engine::ControlButton* button, int tag)
{
    // A name the layout did not bind leaves its pointer null, so that button is skipped and the
    // others still work.
    if (button == nullptr) {
        return;
    }
    button->setTag(tag);
    button->addTargetWithActionForControlEvents(
        this, [this](engine::Ref* sender, engine::Control::EventType event) { actionOfButton(sender, event); },
        engine::Control::EventType::TOUCH_UP_INSIDE);
}

void BattleMenuLayer::setupStageLabel()
{
    if (!_stageLabel) {
        return;
    }
    BattleStageData* stage = BattleStepContext::stageData();
    // The index counts from 0, so index 0 in a stage of three battles gives "1/3 STAGE". Without
    // stage data the total falls back to 1.
    const int wave = BattleStepContext::runningWaveIndex() + 1;
    const int waves = stage != nullptr ? stage->getBattleCount() : 1;
    char text[48];
    std::snprintf(text, sizeof(text), "%d/%d STAGE", wave, waves);
    _stageLabel->setString(text);
    // The factor is multiplied into the current scale, so repeating it would compound: with a
    // factor of 2, a label at scale 1 would be at 2 after the first entry and at 4 after the
    // second.
    if (!_stageLabelScaled) {
        _stageLabelScaled = true;
        _stageLabel->setScale(_stageLabel->getScale() * engine::Director::getInstance()->getContentScaleFactor());
    }
}

void BattleMenuLayer::addDebugButton()
{
    engine::ControlButton* button = ResourcesManager::createButton("\xC3\x97", TAG_DEBUG_BACK_TO_TOP, 24.0f);
    if (button == nullptr) {
        return;
    }
    // Anchor and position at zero put the button's lower left corner on the panel's own origin.
    button->setAnchorPoint(engine::Vec2::ZERO);
    button->setPosition(engine::Vec2::ZERO);
    button->setPreferredSize(engine::Size(50.0f, 50.0f));
    wireButton(button, TAG_DEBUG_BACK_TO_TOP);
    addChild(button);
}

void BattleMenuLayer::actionOfButton(engine::Ref* sender, engine::Control::EventType /*event*/)
{
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (button == nullptr) {
        return;
    }
    Battle::System* system = Battle::System::sharedSystem();
    // Held: the panel is hidden, not removed, but its delegate may close the whole menu.
    engine::RefPtr<BattleMenuLayer> keep(this);
    BattlePausingLayer* pausing = _buttonActionDelegate;
    switch (button->getTag()) {
    case TAG_SETTING:
        if (pausing != nullptr) {
            // If no panel could be made, changeLayer ignores the null and this menu stays in view.
            pausing->changeLayer(Battle::SettingLayer::createFromCcbi());
        }
        break;
    case TAG_HELP:
        if (pausing != nullptr) {
            pausing->changeLayer(BattleHelpControllerLayer::create());
        }
        break;
    case TAG_GIVE_UP:
        if (pausing != nullptr) {
            if (BattleContinueLayer* confirm = BattleContinueLayer::createFromCcbi()) {
                // Must come before the screen is shown: it switches the continue screen from
                // reviving to confirming and gives it the pausing layer its buttons act on.
                confirm->setupForGiveup(pausing);
                pausing->changeLayer(confirm);
            }
        }
        break;
    case TAG_DEBUG_BACK_TO_TOP:
        if (system != nullptr) {
            // Goes past the delegate and changes the battle step directly, so the pausing layer's
            // selected action hears nothing of it.
            system->changeStep(BStepID::BACK_TO_TOP);
        }
        break;
    default:
        break;
    }
    // Reached for every tag, also when no panel was opened.
    if (system != nullptr) {
        system->soundEffectPlayWithDelayAndFilepath(0.0f, kDecideSound);
    }
}
