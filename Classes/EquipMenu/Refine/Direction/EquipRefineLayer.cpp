/*
 * Chooses what a refine result shows and turns touches into progress through it. The first enter
 * makes a content layer, and each touch is passed to that layer. Its finished "start", or a layout
 * that does not load, sets the last state, which lets a touch leave for the result URL. The
 * handler tests that state after moving the content on, so a state reached during a touch leaves
 * with the same touch.
 */
#include "EquipMenu/Refine/Direction/EquipRefineLayer.h"

#include "Battle/Result/Base/BattleResultLinks.h"
#include "Core/Scene/KWScene.h"
#include "EquipMenu/Refine/Direction/EquipRefineData.h"
#include "EquipMenu/Refine/Direction/EquipRefineMissLayer.h"
#include "EquipMenu/Refine/Direction/EquipRefineScene.h"
#include "EquipMenu/Refine/Direction/EquipRefineSuccessLayer.h"
#include "Maintenance/KeyEventHandleLayer.h"

#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kTag = "EquipRefineLayer";

} // namespace

EquipRefineLayer::~EquipRefineLayer() = default;

void EquipRefineLayer::onEnter()
{
    KWLayer::onEnter();
    // Entering again keeps the content and its progress; the key observer and the touch listener,
    // which onExit() removes, are added anew.
    if (!_entered) {
        _entered = true;
        createContentLayer();
    }
    KWScene* scene = managedScene();
    if (KeyEventHandleLayer* keys = scene != nullptr ? scene->getHandleLayer() : nullptr) {
        keys->addObserver(this);
    }
    if (_touchListener == nullptr) {
        if (auto* listener = engine::EventListenerTouchOneByOne::create()) {
            listener->setSwallowTouches(true);
            listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
                return onTouchBegan(touch, event);
            };
            listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
                onTouchEnded(touch, event);
            };
            getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
            // Kept without a retain, only so that onExit() can remove the listener; the null set
            // there lets the next enter make a new one.
            _touchListener = listener;
        }
    }
}

void EquipRefineLayer::createContentLayer()
{
    const EquipRefineData* data = EquipRefineScene::runningData();
    const bool success = data != nullptr && data->getIsSuccess() == 1;
    // A success with a count of 1 goes straight to the success layer, one with a count of 3 shows
    // the tries first. A failure, or missing data, takes the tries layer whatever the count.
    if (success && data->getNum() <= 1) {
        if (!showSuccessLayer()) {
            _lastState = true;
        }
        return;
    }
    if (EquipRefineMissLayer* tries = EquipRefineMissLayer::createFromCcbi()) {
        // Without an observer the tries layer's skip() and next() would return without the swap,
        // and a success would never be shown.
        tries->setObserver(this);
        _contentLayer = tries;
        addChild(tries);
        return;
    }
    engine::Log::warning(kTag, "the tries cannot be shown: their layout does not read");
    if (!success || !showSuccessLayer()) {
        _lastState = true;
    }
}

bool EquipRefineLayer::showSuccessLayer()
{
    EquipRefineSuccessLayer* layer = EquipRefineSuccessLayer::createFromCcbi();
    if (layer == nullptr) {
        engine::Log::warning(kTag, "the success cannot be shown: its layout does not read");
        return false;
    }
    // Set before addChild(), because notices are matched against this pointer and adding the layer
    // may already start its animation.
    _contentLayer = layer;
    addChild(layer);
    return true;
}

void EquipRefineLayer::onExit()
{
    KWLayer::onExit();
    KWScene* scene = managedScene();
    if (KeyEventHandleLayer* keys = scene != nullptr ? scene->getHandleLayer() : nullptr) {
        keys->removeObserver(this);
    }
    if (_touchListener != nullptr) {
        getEventDispatcher()->removeEventListener(_touchListener);
        _touchListener = nullptr;
    }
}

void EquipRefineLayer::keyClick(int)
{
}

bool EquipRefineLayer::onTouchBegan(engine::Touch*, engine::Event*)
{
    return true;
}

void EquipRefineLayer::onTouchEnded(engine::Touch*, engine::Event*)
{
    // A swap or a hand-over may take nodes off the tree; this layer stays until the touch is done.
    const engine::RefPtr<engine::Node> keep(this);
    // Only one branch runs, so a success layer swapped in by next() is not skipped by the same
    // touch. With no content layer neither runs and the last state decides.
    if (auto* tries = dynamic_cast<EquipRefineMissLayer*>(_contentLayer)) {
        tries->next();
    } else if (auto* success = dynamic_cast<EquipRefineSuccessLayer*>(_contentLayer)) {
        success->skip(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    if (_lastState) {
        leave();
    }
}

void EquipRefineLayer::exchangeSuccessLayer(bool skip)
{
    const engine::RefPtr<engine::Node> keep(this);
    if (_contentLayer != nullptr) {
        _contentLayer->removeFromParentAndCleanup(true);
        // Cleared along with the layer, so that no touch or notice is matched to the removed one
        // if the success layer cannot be made.
        _contentLayer = nullptr;
    }
    if (!showSuccessLayer()) {
        _lastState = true;
        return;
    }
    if (skip) {
        static_cast<EquipRefineSuccessLayer*>(_contentLayer)->skip(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    }
}

void EquipRefineLayer::completedAnimationSequenceNamed(const char* name)
{
    // This layer is not its own content, so the notice changes no state and is just passed up.
    completedAnimationSequenceNamed(name, this);
}

void EquipRefineLayer::completedAnimationSequenceNamed(const char* name, engine::Node* node)
{
    const engine::RefPtr<engine::Node> keep(this);
    // Notices from deeper nodes or from a layer already replaced do not count, nor do other
    // sequences; they still go up below.
    if (node != nullptr && node == _contentLayer && name != nullptr && std::string(name) == "start") {
        if (dynamic_cast<EquipRefineSuccessLayer*>(node) != nullptr) {
            _lastState = true;
        } else if (auto* tries = dynamic_cast<EquipRefineMissLayer*>(node); tries != nullptr && tries->isEnd()) {
            _lastState = true;
        }
    }
    passToAncestor(this, name, node);
}

void EquipRefineLayer::leave()
{
    // The scene is being replaced already: a second touch in the same frame changes nothing.
    if (_left) {
        return;
    }
    // Set before the URL is tried and not taken back, so a refused URL brings the contact alert
    // once and further touches do nothing.
    _left = true;
    const EquipRefineData* data = EquipRefineScene::runningData();
    const std::string url = data != nullptr ? data->getResultUrl() : "";
    if (BattleResultLinks::follow(url, BattleResultLinks::Source::Direction)) {
        return;
    }
    if (auto* scene = dynamic_cast<ResultDirectionScene*>(engine::Director::getInstance()->getRunningScene())) {
        scene->showContactAlert();
    }
}
