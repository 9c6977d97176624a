/*
 * Moves a garden object, plays its actions and answers its touches and collisions. startAction
 * lets the action fill the movement parameter, then starts its motion on the picture and its
 * sequence on the node; finishAction asks the director for what follows. In between, update reads
 * the same parameter each frame to turn, move and re-sort the object. The touch and collision
 * nodes and the director point back to the object, so those links are set when a part is attached
 * and cleared when it is replaced or the object is destroyed.
 */
#include "Garden/View/GardenObject.h"

#include "Core/Scene/KWScene.h"
#include "Core/Touch/GardenTouchLayer.h"
#include "Core/Touch/TouchUtils.h"
#include "Garden/Image/GardenImage.h"
#include "Garden/View/CollisionNode.h"
#include "Garden/View/GardenAction.h"
#include "Garden/View/GardenActionDirector.h"
#include "Garden/View/GardenObjectEditEventListener.h"
#include "Garden/View/GardenObjectEffectEventListener.h"
#include "Garden/View/GardenObjectTouchEventListener.h"
#include "QOX/Unit/QOXUnit.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/input/Touch.h"

#include <new>

namespace {

// The motion that an action leaving the choice to the parameter gets when none was set.
constexpr MotionID kIdlingMotion = 2;

} // namespace

GardenObject* GardenObject::create(Type type)
{
    return engine::createWithInit<GardenObject>(type);
}

GardenObject::GardenObject() = default;

GardenObject::~GardenObject()
{
    // The touch and collision nodes may outlive the object (the collision list keeps its nodes
    // until the next clean-up), so they must not call back into it.
    if (_collisionNode) {
        _collisionNode->setObserver(nullptr);
    }
    if (_touchNode) {
        _touchNode->_observer = nullptr;
    }
    if (_actionDirector) {
        // getActionDirector hands the director out, so another holder may keep it longer than the
        // object; its link back is cleared as well.
        _actionDirector->setActor(nullptr);
    }
}

bool GardenObject::init(Type type)
{
    if (!engine::Node::init()) {
        return false;
    }
    setContentSize(engine::Size(1.0f, 1.0f));
    _type = type;
    _parameter = GardenObjectParameter::create();
    _actionDirector = GardenActionDirector::create();
    _touchEventListeners = engine::Array::create();
    // A failure here can leave some members null, which is why the destructor tests each one
    // before using it.
    if (!_parameter || !_actionDirector || !_touchEventListeners) {
        return false;
    }
    _actionDirector->setActor(this);
    return true;
}

void GardenObject::onEnter()
{
    engine::Node::onEnter();
    // The areas follow the picture on a timer and not each frame, so a newly set touch or
    // collision node may keep its own size for about half a second.
    schedule(ENGINE_SCHEDULE_SELECTOR(GardenObject::updateNodeSizeBasedOnImage), kNodeSizeRefreshSeconds);
    scheduleUpdate();
}

void GardenObject::onExit()
{
    unschedule(ENGINE_SCHEDULE_SELECTOR(GardenObject::updateNodeSizeBasedOnImage));
    engine::Node::onExit();
}

void GardenObject::update(float dt)
{
    // The order matters: turning settles the direction that move multiplies with the speed, and
    // the z order comes last because it depends on the new y.
    turnAround(_parameter.get());
    move(dt, _parameter.get());
    updateZOrder();
}

void GardenObject::startAction(GardenActionDirector* director, GardenAction* action)
{
    playAction(director, action);
}

void GardenObject::finishAction(GardenActionDirector* director, GardenAction* action)
{
    changeToNextAction(director, action);
}

// The mode decides what a tap does. In Normal the current action reacts and a unit asks for its
// balloon text; in Edit the edit listener is asked to remove the object. In another mode, such as
// Arrange, just the touch event listeners hear of it, and they are told in the first two modes as
// well.
void GardenObject::tapped(GardenTouchLayer* layer)
{
    (void)layer;
    if (!_parameter) {
        return;
    }
    // Taken before the first callback, since remove may drop the last other reference while the
    // touch listeners still have to be told.
    keepUntilFrameEnd();
    if (_parameter->isThisMode(GardenObjectParameter::Normal)) {
        playTappedAction(getCurrentAction());
        if (_type == TypeUnit && _effectEventListener) {
            _effectEventListener->serif(this);
        }
    } else if (_parameter->isThisMode(GardenObjectParameter::Edit)) {
        if (_editEventListener) {
            _editEventListener->remove(this);
        }
    }
    notifyTouchEventListeners(false);
}

void GardenObject::touchMoved(GardenTouchLayer* layer)
{
    // Dragging is for still objects in Arrange mode; units are moved by their actions.
    if (_type != TypeStill || !_parameter || !_parameter->isThisMode(GardenObjectParameter::Arrange)) {
        return;
    }
    if (!layer || !layer->getTouchUtils()) {
        return;
    }
    engine::Touch* touch = layer->getTouchUtils()->getDetectedTouch();
    if (!touch) {
        return;
    }
    // The finger moves in screen points; the object moves in its parent's, which may be scaled.
    engine::Vec2 movement = touch->getDelta();
    if (engine::Node* parent = getParent()) {
        // Both points are converted so that the parent's own offset cancels out. Under a parent
        // scaled to 2, a drag of 10 points becomes a step of 5, and the object stays under the
        // finger.
        movement = parent->convertToNodeSpace(touch->getLocation()) -
                   parent->convertToNodeSpace(touch->getPreviousLocation());
    }
    setPosition(getPosition() + movement);
}

void GardenObject::longTapped(GardenTouchLayer* layer)
{
    (void)layer;
    keepUntilFrameEnd();
    notifyTouchEventListeners(true);
}

void GardenObject::collisionEntered(CollisionNode* node, engine::Array* entered)
{
    // The parameter is set up for this node before the handler runs, because a subclass such as
    // GardenObjectAction passes that same parameter on to its action. Exit and stay reports keep
    // this order too.
    if (_parameter) {
        _parameter->setupCollision(node);
    }
    handleCollisionEntered(node, entered);
}

void GardenObject::collisionExited(CollisionNode* node, engine::Array* exited)
{
    if (_parameter) {
        _parameter->setupCollision(node);
    }
    handleCollisionExited(node, exited);
}

void GardenObject::collisionStayed(CollisionNode* node, engine::Array* stayed)
{
    if (_parameter) {
        _parameter->setupCollision(node);
    }
    handleCollisionStayed(node, stayed);
}

int GardenObject::typeOfNode(CollisionNode* node)
{
    (void)node;
    return _type;
}

void GardenObject::startup()
{
    if (_parameter) {
        GardenObjectParameter::updateDirectionParameterToRandom(_parameter->getParameter());
    }
}

void GardenObject::playAction(GardenActionDirector* director, GardenAction* action)
{
    (void)director;
    if (!action || !_parameter) {
        return;
    }
    // The action fills the parameter first, because its motion and its sequence are then created
    // from those values.
    action->setupParameter(_parameter.get());
    // turnAround measures the way travelled from this point, so it is taken anew for each action.
    _actionStartPosition = getPosition();
    playMotion(action);
    playSequence(action);
}

void GardenObject::changeToNextAction(GardenActionDirector* director, GardenAction* action)
{
    if (!director || !action) {
        return;
    }
    // A named successor gets no new random direction. For a random action the direction is drawn
    // before playRandom, so that the action starting next already finds it in the parameter.
    if (action->hasNextAction()) {
        director->playById(action->getNextActionID());
        return;
    }
    if (_parameter) {
        GardenObjectParameter::updateDirectionParameterToRandom(_parameter->getParameter());
    }
    director->playRandom();
}

void GardenObject::handleCollisionEntered(CollisionNode* node, engine::Array* entered)
{
    (void)node;
    (void)entered;
}

void GardenObject::handleCollisionExited(CollisionNode* node, engine::Array* exited)
{
    (void)node;
    (void)exited;
}

void GardenObject::handleCollisionStayed(CollisionNode* node, engine::Array* stayed)
{
    (void)node;
    (void)stayed;
}

void GardenObject::setImageNode(engine::Node* node)
{
    // The node already in place must be left alone: the removal below would drop the parent's
    // reference and could delete it before it is added again. The member is a plain pointer, and
    // being a child is what keeps the node alive.
    if (!node || node == _imageNode) {
        return;
    }
    if (_imageNode) {
        _imageNode->removeFromParentAndCleanup(true);
    }
    _imageNode = node;
    addChild(node, kImageZOrder);
}

GardenImage* GardenObject::getImage() const
{
    // A node that is not a garden picture also gives null; playMotion then does nothing and the
    // size refresh leaves the areas as they are.
    return dynamic_cast<GardenImage*>(_imageNode);
}

void GardenObject::setTouchNode(GardenTouchLayer* node)
{
    if (!node || node == _touchNode) {
        return;
    }
    // The old layer loses its observer before it is removed, so it cannot report here if something
    // else still holds it. setCollisionNode does the same.
    if (_touchNode) {
        _touchNode->_observer = nullptr;
        _touchNode->removeFromParentAndCleanup(true);
    }
    _touchNode = node;
    _touchNode->_observer = this;
    addChild(node, kTouchZOrder);
}

void GardenObject::setCollisionNode(CollisionNode* node)
{
    if (!node || node == _collisionNode) {
        return;
    }
    if (_collisionNode) {
        _collisionNode->setObserver(nullptr);
        _collisionNode->removeFromParentAndCleanup(true);
    }
    _collisionNode = node;
    _collisionNode->setObserver(this);
    addChild(node, kCollisionZOrder);
}

void GardenObject::setEditEventListener(GardenObjectEditEventListener* listener)
{
    // Null leaves the earlier listener in place and does not detach it. The pointer is not owned,
    // so the listener has to stay alive while the object may call it.
    if (listener) {
        _editEventListener = listener;
    }
}

void GardenObject::setEffectEventListener(GardenObjectEffectEventListener* listener)
{
    if (listener) {
        _effectEventListener = listener;
    }
}

void GardenObject::addTouchEventListener(engine::Ref* listener)
{
    // The list holds plain Refs, so the listener interface is checked on the way in; the cast
    // turns null away too.
    if (!_touchEventListeners || !dynamic_cast<GardenObjectTouchEventListener*>(listener)) {
        return;
    }
    _touchEventListeners->addObject(listener);
}

void GardenObject::removeTouchEventListener(engine::Ref* listener)
{
    if (!_touchEventListeners || !listener) {
        return;
    }
    _touchEventListeners->removeObject(listener);
}

void GardenObject::setUnit(QOXUnit* unit)
{
    _unit = unit;
}

void GardenObject::setRunningMode(GardenObjectParameter::Mode mode)
{
    if (_parameter && !_parameter->isThisMode(mode)) {
        _parameter->setMode(mode);
    }
}

void GardenObject::playMotion(GardenAction* action)
{
    GardenImage* image = getImage();
    if (!action || !_parameter || !image) {
        return;
    }
    // The action reads a copy, so nothing it does to it reaches the object's own parameter.
    const GardenAction::Parameter copy = _parameter->getParameter();
    GardenAction::Motion motion = action->createMotion(copy);
    // A motion id of 0 is replaced by 2; another id reaches the picture unchanged.
    image->playMotion(motion.motionId == 0 ? kIdlingMotion : motion.motionId, motion.loop, motion.speed,
                      motion.scale);
}

void GardenObject::playSequence(GardenAction* action)
{
    if (!action || !_parameter) {
        return;
    }
    // Stopped before the new sequence is known, so the old one ends even when the new action
    // creates none.
    stopActionByTag(kSequenceTag);
    engine::Sequence* sequence = action->createSequence(_parameter->getParameter());
    if (!sequence) {
        return;
    }
    // The tag is how the next call finds this sequence; without it the old and new sequences would
    // run side by side.
    sequence->setTag(kSequenceTag);
    runAction(sequence);
}

void GardenObject::playTappedAction(GardenAction* action)
{
    if (!action || !_parameter) {
        return;
    }
    // The action gets the object's own parameter here, not a copy as in playMotion, so what it
    // changes steers the next update.
    action->tapped(_parameter.get());
}

void GardenObject::move(float dt, GardenObjectParameter* parameter)
{
    if (!parameter) {
        return;
    }
    const GardenAction::Parameter& movement = parameter->getParameter();
    // Speeds are per second, which makes the distance independent of the frame rate: speedX 60,
    // directionX -1 and a dt of 0.05 move x by -3.
    setPosition(getPosition() + engine::Vec2(movement.speedX * movement.directionX * dt,
                                             movement.speedY * movement.directionY * dt));
}

void GardenObject::turnAround(GardenObjectParameter* parameter)
{
    // Before its first action the object has no start to measure from (the download screen shows
    // a unit that never starts one), so it keeps the facing it was given.
    if (!parameter || !getCurrentAction()) {
        return;
    }
    GardenAction::Parameter& movement = parameter->getParameter();
    // An action begun at (100, 50) that has brought the object to (130, 40) passes the offset (30,
    // -10). The direction is written into the object's own parameter, where move reads it next.
    GardenObjectParameter::updateDirectionParameter(movement, getPosition() - _actionStartPosition);
    if (GardenImage* image = getImage()) {
        image->updateDirectionX(movement.directionX);
    }
}

void GardenObject::updateZOrder()
{
    // With a visible height of 960, y 200 gives 760 and y 500 gives 460, so the lower object is in
    // front. The cast drops fractions, so objects less than a point apart may share an order.
    setLocalZOrder(static_cast<int>(KWScene::getVisibleSize().height - getPositionY()));
}

void GardenObject::updateNodeSizeBasedOnImage(float dt)
{
    (void)dt;
    GardenImage* image = getImage();
    if (!image) {
        return;
    }
    if (_touchNode) {
        _touchNode->setContentSize(image->getTouchAreaSize());
        _touchNode->setSizeOfDebugArea();
    }
    if (_collisionNode) {
        _collisionNode->setAreaSize(image->getCollisionAreaSize());
    }
}

GardenAction* GardenObject::getCurrentAction() const
{
    return _actionDirector ? _actionDirector->getCurrentAction() : nullptr;
}

void GardenObject::keepUntilFrameEnd()
{
    // A listener may take the object out of its garden while it is told. The object, and the touch
    // layer that is still reporting, must outlive the report, so they go with the frame's pool.
    retain();
    // Balances the retain: the added reference is given back when the pool is drained, not at
    // once.
    autorelease();
}

void GardenObject::notifyTouchEventListeners(bool longTap)
{
    if (!_touchEventListeners) {
        return;
    }
    // A listener may add or remove listeners while it is told; the ones listening now are told.
    engine::RefPtr<engine::Array> listeners(_touchEventListeners->shallowCopy());
    // A listener removed during the loop is still told, and the copy keeps it alive until then.
    for (engine::Ref* element : *listeners) {
        auto* listener = dynamic_cast<GardenObjectTouchEventListener*>(element);
        if (!listener) {
            continue;
        }
        if (longTap) {
            listener->longTapped(this);
        } else {
            listener->tapped(this);
        }
    }
}
