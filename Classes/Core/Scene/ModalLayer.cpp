/*
 * Builds a dialog from three children (backdrop, contents node, close button), blocks touches
 * below it while it is in the scene graph, and takes itself apart on closing. A press on the close
 * button reaches buttonTapAction, which leaves the closing to the running KWScene or, without one,
 * calls dismissAndFinalize here. The child pointers are plain, not retained, and go back to null
 * when the layer is finalised, which is why the methods that use them check for null.
 */
#include "Core/Scene/ModalLayer.h"

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWTypeName.h"

#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ControlButton.h"

#include <typeinfo>

namespace {

// getContentsNode returns a reference, so the empty result needs storage that outlives the call.
const std::vector<engine::Node*> kNoNodes;

} // namespace

bool ModalLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    engine::Director* director = engine::Director::getInstance();
    setContentSize(director->getVisibleSize());
    setPosition(director->getVisibleOrigin());
    const engine::Size& size = getContentSize();

    _background = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), size.width, size.height);
    if (_background != nullptr) {
        _background->setPosition(0.0f, 0.0f);
        addChild(_background);
    }

    _contentsNode = engine::Node::create();
    addChild(_contentsNode);

    // The title keeps the same share of the screen on every frame width.
    float fontSize = director->getFrameSize().width / 640.0f * 24.0f;
    // A frame 640 wide gives a size of 24, and one 1280 wide gives 48.
    _closeButton = engine::ControlButton::create("CLOSE", "Helvetica-Bold", fontSize);
    if (_closeButton != nullptr) {
        _closeButton->setTag(CLOSE_BUTTON_TAG);
        const engine::Size& button = _closeButton->getContentSize();
        _closeButton->setPosition(size.width - button.width, size.height - button.height);
        _closeButton->addTargetWithActionForControlEvents(this, ENGINE_CONTROL_SELECTOR(ModalLayer::buttonTapAction),
                                                          engine::Control::EventType::TOUCH_UP_INSIDE);
        addChild(_closeButton);
    }
    return true;
}

void ModalLayer::onEnter()
{
    engine::Layer::onEnter();
    // The call is virtual, so a subclass can install a different listener without overriding
    // onEnter.
    setupTouchEvent();
}

void ModalLayer::onExit()
{
    engine::Layer::onExit();
    // The listener's lambda holds a bare this pointer, so it must not outlast the layer's time in
    // the scene.
    getEventDispatcher()->removeEventListenersForTarget(this);
}

bool ModalLayer::onTouchBegan(engine::Touch*, engine::Event*)
{
    return true;
}

void ModalLayer::setupTouchEvent()
{
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void ModalLayer::addContentsNode(engine::Node* node)
{
    // After dismissAndFinalize the contents node is null too, so a late call adds nothing.
    if (node == nullptr || _contentsNode == nullptr) {
        return;
    }
    _contentsNode->addChild(node);
}

const std::vector<engine::Node*>& ModalLayer::getContentsNode() const
{
    return _contentsNode != nullptr ? _contentsNode->getChildren() : kNoNodes;
}

engine::Node* ModalLayer::getContentNodeByTag(int tag) const
{
    return _contentsNode != nullptr ? _contentsNode->getChildByTag(tag) : nullptr;
}

void ModalLayer::setCloseButtonEnable(bool on)
{
    if (_closeButton == nullptr) {
        return;
    }
    _closeButton->setVisible(on);
    _closeButton->setEnabled(on);
}

void ModalLayer::setBGColor(const engine::Color3B& color, unsigned char opacity)
{
    if (_background == nullptr) {
        return;
    }
    _background->setColor(color);
    _background->setOpacity(opacity);
}

void ModalLayer::setActionOfClosedModal(engine::Ref* target, engine::SEL_CALLFUNCO callback)
{
    _closedTarget = target;
    _closedCallback = callback;
}

void ModalLayer::buttonTapAction(engine::Ref* sender, engine::Control::EventType)
{
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // A subclass may call this itself, but it has to pass the real close button: a null sender or
    // another tag leaves the layer open.
    if (button == nullptr || button->getTag() != CLOSE_BUTTON_TAG) {
        return;
    }
    auto* scene = dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene());
    if (scene != nullptr) {
        scene->dismissModalLayer();
        return;
    }
    dismissAndFinalize();
}

void ModalLayer::dismissAndFinalize()
{
    // Taking the layer off its parent may drop its last reference while its own handler still
    // runs; it lives on until the end of the frame.
    retain();
    autorelease();
    // The callback comes before the children are removed, so it can still read the contents. Both
    // target and callback must be set for it to run.
    if (_closedTarget != nullptr && _closedCallback != nullptr) {
        (_closedTarget->*_closedCallback)(this);
    }
    removeAllChildren();
    // Removing the children may have destroyed them, so the pointers are cleared before anything
    // can use them again.
    _background = nullptr;
    _contentsNode = nullptr;
    _closeButton = nullptr;
    removeFromParent();
}

std::string ModalLayer::getDumpClassName() const
{
    return KWTypeName::of(typeid(*this));
}
