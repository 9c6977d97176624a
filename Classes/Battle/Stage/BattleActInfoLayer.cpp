/*
 * Ties the act and retry panel's layout nodes to one shared quest-retry data object. Loading the
 * layout hands the named nodes to onAssignMember and the two switches to onResolveControlSelector.
 * After that, update stores the data and paints it, and each press flips a flag in that same
 * object and repaints its switch. Until update has been given data a press does nothing, and a
 * label or sprite that was not bound is skipped when painting.
 */
#include "Battle/Stage/BattleActInfoLayer.h"

#include "Battle/BattleQuestRetryData.h"
#include "Battle/Stage/BattleActInfoLayerLoader.h"
#include "Battle/Stage/BattleActInfoLayerObserver.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Layout/MemberBinding.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Color.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kTag = "BattleActInfoLayer";

} // namespace

BattleActInfoLayer* BattleActInfoLayer::createFromCcbi()
{
    BattleActInfoLayerLoader* loader = BattleActInfoLayerLoader::create();
    ResourcesManager* resources = ResourcesManager::sharedManager();
    engine::Node* root =
        resources != nullptr && loader != nullptr ? resources->loadCcbi(kLayoutFile, kLoaderName, loader) : nullptr;
    // A cast of null gives null, so a failed load and a root of another class both end in the one
    // log line and a null result.
    auto* layer = dynamic_cast<BattleActInfoLayer*>(root);
    if (layer == nullptr) {
        engine::Log::warning(kTag, std::string("no act panel from ") + kLayoutFile);
    }
    return layer;
}

BattleActInfoLayer::~BattleActInfoLayer() = default;

bool BattleActInfoLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // Names are compared letter for letter, so "Botton" has to stay spelled as it is in the
    // layout, or the member stays unbound.
    if (memberName == "RecoveryItemBotton") {
        return MemberBinding::bindAs(_recoveryItemButton, node, kTag, memberName);
    }
    if (memberName == "RecoveryItemSprite") {
        return MemberBinding::bindAs(_recoveryItemSprite, node, kTag, memberName);
    }
    if (memberName == "RecoverItemCnt") {
        return MemberBinding::bindAs(_recoveryItemCntLabel, node, kTag, memberName);
    }
    if (memberName == "RetryBotton") {
        return MemberBinding::bindAs(_retryButton, node, kTag, memberName);
    }
    if (memberName == "RetryBottonSprite") {
        return MemberBinding::bindAs(_retrySprite, node, kTag, memberName);
    }
    if (memberName == "Act") {
        return MemberBinding::bindAs(_actLabel, node, kTag, memberName);
    }
    if (memberName == "UseAct") {
        return MemberBinding::bindAs(_useActLabel, node, kTag, memberName);
    }
    return false;
}

engine::MenuItemHandler BattleActInfoLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    // Both switches are controls, resolved below, so there is no handler to give for a menu item.
    return {};
}

engine::ControlHandler BattleActInfoLayer::onResolveControlSelector(engine::Ref* target,
                                                                    const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    if (selectorName == "actionOfRecoveryItem") {
        // The handler holds a plain pointer to the panel, so it may be called only while the panel
        // lives.
        return [this](engine::Ref* sender, int event) {
            actionOfRecoveryItem(sender, static_cast<engine::Control::EventType>(event));
        };
    }
    if (selectorName == "actionOfRetry") {
        return [this](engine::Ref* sender, int event) {
            actionOfRetry(sender, static_cast<engine::Control::EventType>(event));
        };
    }
    return {};
}

void BattleActInfoLayer::actionOfRecoveryItem(engine::Ref*, engine::Control::EventType)
{
    if (!_retryData) {
        return;
    }
    // A flag of 0 gives on and is written back as 1; a flag of 1 gives off and is written back as
    // 0. The sprite is painted from the same value, so picture and data agree.
    const bool on = _retryData->getUseRecoveryItemFlg() < 1;
    _retryData->setUseRecoveryItemFlg(on ? 1 : 0);
    setButtonImage(_recoveryItemSprite.get(), on);
    KWAudioEngine::sharedInstance()->playEffect(kDecideSound);
}

void BattleActInfoLayer::actionOfRetry(engine::Ref*, engine::Control::EventType)
{
    if (!_retryData) {
        return;
    }
    // Unlike the recovery switch, this one goes through setRetryEnable, because the observer has
    // to hear of the change as well.
    setRetryEnable(_retryData->getUseRetryFlg() < 1);
    KWAudioEngine::sharedInstance()->playEffect(kDecideSound);
}

void BattleActInfoLayer::update(BattleQuestRetryData* retryData)
{
    if (retryData == nullptr) {
        return;
    }
    // The reference is kept, not a copy of the numbers: later presses write into the object the
    // caller passed in.
    _retryData = retryData;
    setRecoveryItemCntForDisplay(retryData->getUseRecoveryItemFlg() != 0, retryData->getRecoveryItemNum());
    setRetryButtonEnable(retryData->getUseRetryFlg() != 0);
    setActDataForDisplay(retryData->getAct(), retryData->getMaxAct(), retryData->getUseAct());
}

void BattleActInfoLayer::setActDataForDisplay(int act, int, int useAct)
{
    if (_actLabel) {
        _actLabel->setString(std::to_string(act));
        // With 5 needed for a run, an act of 4 is red and an act of 5 is white, since exactly
        // enough still pays for it.
        _actLabel->setColor(act < useAct ? engine::Color3B::RED : engine::Color3B::WHITE);
    }
    if (_useActLabel) {
        _useActLabel->setString(std::to_string(useAct));
    }
}

void BattleActInfoLayer::setButtonImage(engine::Sprite* sprite, bool on)
{
    if (sprite != nullptr) {
        sprite->setTexture(on ? kSwitchOnImage : kSwitchOffImage);
    }
}

void BattleActInfoLayer::setRetryButtonEnable(bool on)
{
    setButtonImage(_retrySprite.get(), on);
}

void BattleActInfoLayer::setRecoveryItemCntForDisplay(bool on, int count)
{
    if (_recoveryItemCntLabel) {
        _recoveryItemCntLabel->setString(std::to_string(count));
    }
    setButtonImage(_recoveryItemSprite.get(), on);
}

void BattleActInfoLayer::setRetryEnable(bool on)
{
    if (_retryData) {
        _retryData->setUseRetryFlg(on ? 1 : 0);
    }
    setRetryButtonEnable(on);
    // Told last, so an observer that reads the retry data finds the new flag already there. The
    // pointer is not owned: it must stay valid while set, or be set to null.
    if (_observer != nullptr) {
        _observer->onChangedRetryEnable(on);
    }
}
