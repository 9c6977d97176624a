/*
 * Runs a result direction from its first half to the way out. The first enter creates both halves
 * through the subclass, adds the material half and holds the result half back; completion notices
 * go to handleCompletion, where the subclass can move on with removeMaterialNode and
 * showResultNode. _lastState decides what input means: at 0 a touch does nothing and an accepted
 * skip press goes to skipDirection, otherwise both go to leave(), which acts once. The touch
 * listener and key observer last from enter to exit, while the skip button stays.
 */
#include "EquipMenu/Make/Direction/ResultDirectionLayer.h"

#include "Battle/Result/Base/BattleResultLinks.h"
#include "Core/Scene/KWScene.h"
#include "EquipMenu/Make/Direction/ResultDirectionScene.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kTag = "ResultDirectionLayer";

KWScene* runningScene()
{
    return dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene());
}

} // namespace

ResultDirectionLayer::~ResultDirectionLayer()
{
    setResultNode(nullptr);
}

void ResultDirectionLayer::onEnter()
{
    // A second enter reuses the halves but sets up the listeners again, since onExit removed them.
    if (!_entered) {
        _entered = true;
        if (engine::Node* materials = createMaterialNode()) {
            // Not retained: the child list keeps it alive, so removal has to clear this pointer.
            _materialNode = materials;
            addChild(materials);
        }
        setResultNode(createResultNode());
    }
    setUpTouchesSkipAndKeys();
    KWLayer::onEnter();
    // Also true on a later enter after the materials were removed; showResultNode then adds
    // nothing if the result is already a child.
    if (_materialNode == nullptr) {
        showResultNode();
    }
}

void ResultDirectionLayer::setResultNode(engine::Node* node)
{
    if (node == _resultNode) {
        return;
    }
    // The waiting result half has no parent, so this reference keeps it alive past the autorelease
    // pool.
    if (node != nullptr) {
        node->retain();
    }
    if (_resultNode != nullptr) {
        _resultNode->release();
    }
    _resultNode = node;
}

void ResultDirectionLayer::removeMaterialNode()
{
    if (_materialNode != nullptr) {
        _materialNode->removeFromParent();
        _materialNode = nullptr;
    }
}

void ResultDirectionLayer::showResultNode()
{
    // Without a result half there is nothing to wait for: the next touch leaves.
    if (_resultNode == nullptr) {
        setLastState(1);
        return;
    }
    if (_resultNode->getParent() == nullptr) {
        addChild(_resultNode);
    }
}

void ResultDirectionLayer::setUpTouchesSkipAndKeys()
{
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
            _touchListener = listener;
        }
    }
    // After a failed load the pointer is still null, so the next enter tries again.
    if (_skipButton == nullptr && showsSkipButton()) {
        addSkipButton();
    }
    KWScene* scene = managedScene();
    if (KeyEventHandleLayer* keys = scene != nullptr ? scene->getHandleLayer() : nullptr) {
        keys->addObserver(this);
    }
}

void ResultDirectionLayer::addSkipButton()
{
    engine::String* path = ResourcesManager::makeFileUrl(kSkipFolder, kSkipFile);
    engine::Scale9Sprite* image = path != nullptr ? engine::Scale9Sprite::create(path->getCString()) : nullptr;
    engine::ControlButton* button = image != nullptr ? engine::ControlButton::create(image) : nullptr;
    if (button == nullptr) {
        engine::Log::warning(kTag, std::string("no skip button: ") + kSkipFolder + "/" + kSkipFile + " does not load");
        return;
    }
    // An image of 50 by 30 at scale factor 2 gives a button of 100 by 60.
    const engine::Size imageSize = image->getOriginalSize();
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    button->setPreferredSize(engine::Size(imageSize.width * scale, imageSize.height * scale));
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The anchor is the centre, so an inset of 0.7 leaves a gap of 0.2 of the size: a 100 by 60
    // button in a 640 by 960 view sits at 570, 918, its right edge 20 from the border.
    const engine::Size visible = KWScene::getVisibleSize();
    button->setPosition(engine::Vec2(visible.width - kSkipInset * button->getContentSize().width,
                                     visible.height - kSkipInset * button->getContentSize().height));
    button->setZoomOnTouchDown(true);
    button->addTargetWithActionForControlEvents(
        this, [this](engine::Ref* sender, engine::Control::EventType event) { onPressButtonToSkip(sender, event); },
        engine::Control::EventType::TOUCH_UP_INSIDE);
    addChild(button, kSkipZOrder);
    _skipButton = button;
}

void ResultDirectionLayer::onExit()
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

bool ResultDirectionLayer::onTouchBegan(engine::Touch*, engine::Event*)
{
    // Only a claimed touch is followed by onTouchEnded, where leaving happens.
    return true;
}

void ResultDirectionLayer::onTouchEnded(engine::Touch*, engine::Event*)
{
    if (_lastState != 0) {
        leave();
    }
}

void ResultDirectionLayer::keyClick(int)
{
}

void ResultDirectionLayer::completedAnimationSequenceNamed(const char* name)
{
    completedAnimationSequenceNamed(name, this);
}

void ResultDirectionLayer::completedAnimationSequenceNamed(const char* name, engine::Node* node)
{
    // The handling may take nodes off the tree; this layer stays alive until the notice has gone up.
    engine::RefPtr<engine::Node> keep(this);
    // A null name becomes an empty string for the handling but goes up as null.
    handleCompletion(name != nullptr ? name : "", node);
    passToAncestor(this, name, node);
}

void ResultDirectionLayer::onPressButtonToSkip(engine::Ref*, engine::Control::EventType)
{
    KWScene* scene = runningScene();
    if (scene != nullptr) {
        // A difference of 499 is dropped and 500 passes. A dropped press does not update the time,
        // so steady tapping still gets through.
        if (scene->diffTouchTimeval() < kSkipDebounceMilliseconds) {
            return;
        }
        scene->updateTouchTimeval();
    }
    if (_lastState != 0) {
        leave();
        return;
    }
    skipDirection();
}

void ResultDirectionLayer::leave()
{
    // The scene is being replaced already: a second touch in the same frame changes nothing.
    if (_left) {
        return;
    }
    // Set before the link is followed and never cleared, so the contact alert also comes up at
    // most once for this layer.
    _left = true;
    if (BattleResultLinks::follow(resultUrl(), BattleResultLinks::Source::Direction)) {
        return;
    }
    if (auto* scene = dynamic_cast<ResultDirectionScene*>(runningScene())) {
        scene->showContactAlert();
    }
}
