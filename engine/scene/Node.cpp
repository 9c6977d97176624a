/*
 * Implements the tree that scenes are built from: ownership and draw order of children,
 * transforms, cascading colour and opacity, life-cycle hooks, and a front to the scheduler, action
 * manager and event dispatcher. A parent retains its children, while a child points back without
 * retaining. Sorting and transforms are lazy: setters mark them dirty and the next reader
 * recomputes, whereas colour and opacity are pushed down at once. Entering the running tree
 * resumes a node's timers, actions and listeners and leaving it pauses them, so actions and timers
 * added outside it start paused.
 */
#include "engine/scene/Node.h"

#include "engine/director/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Every child added anywhere gets the next number, so equal z orders keep insertion order.
unsigned int g_nextOrderOfArrival = 1;

// 255 is the neutral factor, as own * 255 / 255 gives own back. Other products round down: 200
// under 128 gives 25600 / 255 = 100.
std::uint8_t multiplyChannel(std::uint8_t own, std::uint8_t parent)
{
    return static_cast<std::uint8_t>(static_cast<unsigned int>(own) * parent / 255u);
}

} // namespace

Node* Node::create()
{
    return createWithInit<Node>();
}

Node::Node()
{
    Director* director = Director::getInstance();
    _scheduler = director->getScheduler();
    _actionManager = director->getActionManager();
    _eventDispatcher = director->getEventDispatcher();
    // The node holds its own references to the three services, since its destructor still calls
    // them.
    _scheduler->retain();
    _actionManager->retain();
    _eventDispatcher->retain();
}

bool Node::init()
{
    return true;
}

// The node is withdrawn from all three services before anything is torn down, so that none is left
// with a callback or target pointing here. The services are released last, because the calls at
// the top need them.
Node::~Node()
{
    _actionManager->removeAllActionsFromTarget(this);
    _scheduler->unscheduleAllForTarget(this);
    _eventDispatcher->removeEventListenersForTarget(this);
    for (Node* child : _children) {
        // A child kept alive by another reference must not go on pointing at this dead parent.
        child->_parent = nullptr;
        child->release();
    }
    _children.clear();
    removeAllComponents();
    if (_userObject) {
        _userObject->release();
    }
    if (_glProgramState) {
        _glProgramState->release();
    }
    _eventDispatcher->release();
    _actionManager->release();
    _scheduler->release();
}

// ---- the tree -------------------------------------------------------------------------------

void Node::addChild(Node* child)
{
    if (child == nullptr) {
        Log::error("Node", "addChild: the child is null");
        return;
    }
    addChild(child, child->_localZOrder, child->_tag);
}

void Node::addChild(Node* child, int localZOrder)
{
    if (child == nullptr) {
        Log::error("Node", "addChild: the child is null");
        return;
    }
    addChild(child, localZOrder, child->_tag);
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    if (child == nullptr) {
        Log::error("Node", "addChild: the child is null");
        return;
    }
    child->_tag = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (child == nullptr) {
        Log::error("Node", "addChild: the child is null");
        return;
    }
    child->_name = name;
    insertChild(child, localZOrder);
}

// The addChild overloads all end here. A child is refused if it is this node, already has a parent
// or is an ancestor: it would otherwise get two owners or close a loop in the tree, and upward
// walks such as getScene would never end.
void Node::insertChild(Node* child, int localZOrder)
{
    if (child == this) {
        Log::error("Node", "addChild: a node cannot be its own child");
        return;
    }
    if (child->_parent != nullptr) {
        Log::error("Node", "addChild: the child already has a parent");
        return;
    }
    for (Node* up = _parent; up != nullptr; up = up->_parent) {
        if (up == child) {
            Log::error("Node", "addChild: the child is an ancestor of this node");
            return;
        }
    }
    child->retain();
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = g_nextOrderOfArrival++;
    _children.push_back(child);
    // The child is appended unsorted; the flag lets a run of adds share one sort at the next read
    // or visit.
    _reorderChildDirty = true;
    child->setParent(this);
    // A parent that does not cascade passes the neutral values white and 255, so the child shows
    // its own colour and opacity.
    child->updateDisplayedColor(_cascadeColorEnabled ? _displayedColor : Color3B::WHITE);
    child->updateDisplayedOpacity(_cascadeOpacityEnabled ? _displayedOpacity : 255);
    // A child added to a running node has missed the tree-wide hooks, so it gets them now:
    // onEnter, and the transition hook only if this node has already had its own.
    if (_running) {
        child->onEnter();
        if (_transitionFinished) {
            child->onEnterTransitionDidFinish();
        }
    }
}

// Among children with the same tag the first in draw order wins: lowest z order, then earliest
// arrival. INVALID_TAG finds nothing, even if children carry it.
Node* Node::getChildByTag(int tag) const
{
    if (tag == INVALID_TAG) {
        return nullptr;
    }
    for (Node* child : getChildren()) {
        if (child->_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    // Children without a name would otherwise match.
    if (name.empty()) {
        return nullptr;
    }
    for (Node* child : getChildren()) {
        if (child->_name == name) {
            return child;
        }
    }
    return nullptr;
}

// Sorts on demand although it is const, so callers see draw order. The reference is to the live
// vector: adding or removing a child while looping over it invalidates the loop, which is why the
// life-cycle hooks work on a copy.
const std::vector<Node*>& Node::getChildren() const
{
    const_cast<Node*>(this)->sortAllChildren();
    return _children;
}

void Node::removeFromParent()
{
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (_parent != nullptr) {
        _parent->removeChild(this, cleanup);
    }
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (child == nullptr) {
        return;
    }
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) {
        return;
    }
    detachChild(static_cast<std::size_t>(it - _children.begin()), cleanup);
}

// The order matters: the exit hooks run while the child still has its parent, cleanup follows once
// the child is paused, and only then is the link cut and the parent's reference dropped.
void Node::detachChild(std::size_t index, bool cleanup)
{
    Node* child = _children[index];
    // Kept alive through the exit hooks, which may drop references of their own.
    RefPtr<Node> keep(child);
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    child->setParent(nullptr);
    // The hooks may have reordered or removed siblings: find the child again, looking where it was
    // first, so that emptying a large node from the back stays linear.
    auto it = index < _children.size() && _children[index] == child
                  ? _children.begin() + static_cast<std::ptrdiff_t>(index)
                  : std::find(_children.begin(), _children.end(), child);
    // If a hook has already removed the child, there is nothing to erase and no second release.
    if (it != _children.end()) {
        _children.erase(it);
        child->release();
    }
    // Without a parent the child goes back to its own colour and opacity, dropping the tint it had
    // inherited.
    child->updateDisplayedColor(Color3B::WHITE);
    child->updateDisplayedOpacity(255);
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (tag == INVALID_TAG) {
        Log::error("Node", "removeChildByTag: the tag is invalid");
        return;
    }
    Node* child = getChildByTag(tag);
    if (child == nullptr) {
        return;
    }
    removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    Node* child = getChildByName(name);
    if (child == nullptr) {
        return;
    }
    removeChild(child, cleanup);
}

void Node::removeAllChildren()
{
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // Going from the back spares the erase from shifting elements. The list is tested afresh each
    // round because hooks may add or remove children meanwhile.
    while (!_children.empty()) {
        detachChild(_children.size() - 1, cleanup);
    }
}

// A new arrival number puts the child last among its equals: with A and B at z order 0 and
// arrivals 1 and 2, moving C there gives it, say, 4, so it is drawn after both. This happens even
// when the z order stays the same.
void Node::reorderChild(Node* child, int localZOrder)
{
    if (child == nullptr || child->_parent != this) {
        Log::error("Node", "reorderChild: not a child of this node");
        return;
    }
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = g_nextOrderOfArrival++;
    _reorderChildDirty = true;
}

void Node::sortAllChildren()
{
    if (!_reorderChildDirty) {
        return;
    }
    _reorderChildDirty = false;
    // std::sort is not stable, so the arrival number has to decide ties; otherwise siblings of
    // equal z order could swap places from one sort to the next.
    std::sort(_children.begin(), _children.end(), [](const Node* l, const Node* r) {
        if (l->_localZOrder != r->_localZOrder) {
            return l->_localZOrder < r->_localZOrder;
        }
        return l->_orderOfArrival < r->_orderOfArrival;
    });
}

// An attached node goes through its parent, which must mark its list as unsorted. Setting the same
// value returns early and so keeps the node's place among its equals, unlike a direct
// reorderChild.
void Node::setLocalZOrder(int localZOrder)
{
    if (localZOrder == _localZOrder) {
        return;
    }
    if (_parent != nullptr) {
        _parent->reorderChild(this, localZOrder);
        return;
    }
    _localZOrder = localZOrder;
}

void Node::setUserObject(Ref* object)
{
    // Retain comes before release, so passing the object already held cannot destroy it in
    // between.
    if (object) {
        object->retain();
    }
    if (_userObject) {
        _userObject->release();
    }
    _userObject = object;
}

// ---- geometry -------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position)
{
    _position = position;
    // Position, anchor and size alter only the shift (tx, ty), while scale, rotation and skew
    // alter a to d, which cost more to rebuild. Hence the two dirty marks; a new setter must pick
    // the one that fits what it changes.
    markPlacementDirty();
}

void Node::getPosition(float* x, float* y) const
{
    // Either pointer may be null when only the other coordinate is wanted.
    if (x) {
        *x = _position.x;
    }
    if (y) {
        *y = _position.y;
    }
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    _anchorPoint = anchor;
    markPlacementDirty();
}

// For a size of 200 by 100, anchor (0.5, 0.5) gives (100, 50). Anchor values are not clamped, so
// those outside 0 to 1 give points outside the node.
Vec2 Node::getAnchorPointInPoints() const
{
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

void Node::ignoreAnchorPointForPosition(bool ignore)
{
    _ignoreAnchorPointForPosition = ignore;
    markPlacementDirty();
}

void Node::setContentSize(const Size& size)
{
    _contentSize = size;
    markPlacementDirty();
}

void Node::setScale(float scale)
{
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY)
{
    _scaleX = scaleX;
    _scaleY = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX)
{
    _scaleX = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY)
{
    _scaleY = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees)
{
    _rotation = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees)
{
    _skewX = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees)
{
    _skewY = degrees;
    markTransformDirty();
}

// ---- colour and opacity ---------------------------------------------------------------------

void Node::setColor(const Color3B& color)
{
    // The own colour is kept apart from the displayed one, so a change of the parent's tint is
    // worked out from the original and rounding does not add up.
    _realColor = color;
    updateCascadeColorFromParent();
}

void Node::setOpacity(std::uint8_t opacity)
{
    _realOpacity = opacity;
    updateCascadeOpacityFromParent();
}

void Node::updateCascadeColorFromParent()
{
    bool cascade = _parent != nullptr && _parent->_cascadeColorEnabled;
    updateDisplayedColor(cascade ? _parent->_displayedColor : Color3B::WHITE);
}

void Node::updateCascadeOpacityFromParent()
{
    bool cascade = _parent != nullptr && _parent->_cascadeOpacityEnabled;
    updateDisplayedOpacity(cascade ? _parent->_displayedOpacity : 255);
}

// Recurses through the subtree, each level multiplying by what the level above shows: own (200,
// 100, 50) under parent (128, 255, 255) gives (100, 100, 50). With cascading off the recursion
// still runs, but hands down white.
void Node::updateDisplayedColor(const Color3B& parentColor)
{
    _displayedColor =
        Color3B(multiplyChannel(_realColor.r, parentColor.r), multiplyChannel(_realColor.g, parentColor.g),
                multiplyChannel(_realColor.b, parentColor.b));
    Color3B forChildren = _cascadeColorEnabled ? _displayedColor : Color3B::WHITE;
    for (Node* child : _children) {
        child->updateDisplayedColor(forChildren);
    }
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity)
{
    _displayedOpacity = multiplyChannel(_realOpacity, parentOpacity);
    std::uint8_t forChildren = _cascadeOpacityEnabled ? _displayedOpacity : 255;
    for (Node* child : _children) {
        child->updateDisplayedOpacity(forChildren);
    }
}

void Node::setCascadeColorEnabled(bool enabled)
{
    if (_cascadeColorEnabled == enabled) {
        return;
    }
    _cascadeColorEnabled = enabled;
    // What the children show depends on the flag, so the subtree is recomputed on both changes;
    // after switching off, the white handed down undoes the earlier tint.
    updateCascadeColorFromParent();
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    if (_cascadeOpacityEnabled == enabled) {
        return;
    }
    _cascadeOpacityEnabled = enabled;
    updateCascadeOpacityFromParent();
}

// ---- transforms -----------------------------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const
{
    if (!_transformDirty) {
        return _transform;
    }
    // Points go: minus the anchor, skew, scale, clockwise rotation, plus the position. The linear
    // part (a to d) is kept while only the position, anchor or size change, as they do every frame
    // for a node that an action moves. Most nodes are neither turned nor skewed: the trigonometry
    // is left out where its result is known (cos 0 = 1, sin 0 = 0 exactly; a rotation of -0 still
    // goes through sin for its signed zero).
    if (_linearDirty) {
        float cs = 1.0f;
        float sn = 0.0f;
        if (_rotation != 0.0f || std::signbit(_rotation)) {
            float radians = degreesToRadians(_rotation);
            cs = std::cos(radians);
            sn = std::sin(radians);
        }
        AffineTransform linear;
        // At 90 degrees and scale 1, cs is about 0 and sn is 1, giving a = 0, b = -1, c = 1 and d
        // = 0: the node's x axis then points down, a clockwise turn.
        linear.a = cs * _scaleX;
        linear.b = -sn * _scaleX;
        linear.c = sn * _scaleY;
        linear.d = cs * _scaleY;
        if (_skewX != 0.0f || _skewY != 0.0f) {
            // Skew stands in front of the concat so that it acts before scale and rotation. The
            // tangent is the shift along one axis per unit of the other: 45 degrees shifts by 1.
            AffineTransform skew;
            skew.b = std::tan(degreesToRadians(_skewY));
            skew.c = std::tan(degreesToRadians(_skewX));
            linear = skew.concat(linear);
        }
        _transform.a = linear.a;
        _transform.b = linear.b;
        _transform.c = linear.c;
        _transform.d = linear.d;
        _linearDirty = false;
    }
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 position = _position;
    // With no scale, turn or skew, the anchor added here cancels the one subtracted below, so the
    // position names the bottom-left corner. Scaling and turning still pivot on the anchor.
    if (_ignoreAnchorPointForPosition) {
        position += anchor;
    }
    // The shift is cleared so that apply uses the linear part alone, then chosen to make the
    // anchor land on the position: anchor (50, 25), scale 2 and position (200, 100) give a turned
    // anchor of (100, 50) and so a shift of (100, 50).
    _transform.tx = 0.0f;
    _transform.ty = 0.0f;
    Vec2 turnedAnchor = _transform.apply(anchor);
    _transform.tx = position.x - turnedAnchor.x;
    _transform.ty = position.y - turnedAnchor.y;
    _transformDirty = false;
    return _transform;
}

AffineTransform Node::getParentToNodeTransform() const
{
    return getNodeToParentTransform().inverse();
}

// The node's own matrix acts first, then its parent's, and so on up to the root; the sides of
// concat cannot be swapped. The cost grows with depth, which visit avoids by passing the parent's
// world matrix down.
AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform transform = getNodeToParentTransform();
    for (const Node* up = _parent; up != nullptr; up = up->_parent) {
        transform = transform.concat(up->getNodeToParentTransform());
    }
    return transform;
}

AffineTransform Node::getWorldToNodeTransform() const
{
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().apply(nodePoint);
}

// Measures from the anchor instead of the bottom-left corner. For an unscaled 100 by 50 root node
// with a centre anchor at (200, 100), world point (210, 100) is (60, 25) in node space and (10, 0)
// here.
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const
{
    // A null touch yields (0, 0), the same value as a touch at the node's origin.
    if (touch == nullptr) {
        return Vec2::ZERO;
    }
    return convertToNodeSpace(touch->getLocation());
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const
{
    if (touch == nullptr) {
        return Vec2::ZERO;
    }
    return convertToNodeSpaceAR(touch->getLocation());
}

// The result is in the parent's coordinates and comes from this node's content size alone:
// children that stick out are not counted.
Rect Node::getBoundingBox() const
{
    return getNodeToParentTransform().applyToRect(Rect(0.0f, 0.0f, _contentSize.width, _contentSize.height));
}

// ---- life cycle -----------------------------------------------------------------------------

void Node::onEnter()
{
    _transitionFinished = false;
    // Hooks may add or remove children, so the loop runs over a retained copy, and the parent test
    // skips those that have left in the meantime.
    std::vector<RefPtr<Node>> children(_children.begin(), _children.end());
    for (const RefPtr<Node>& child : children) {
        if (child->_parent == this) {
            child->onEnter();
        }
    }
    for (Component* component : _components) {
        component->onEnter();
    }
    // Follows the hooks of children and components. Until _running is set on the next line,
    // actions and timers those hooks add to this node are handed over as paused, and this call
    // sets them going.
    resume();
    _running = true;
}

void Node::onEnterTransitionDidFinish()
{
    // Set before the loop, so a child that a hook adds to this running node is told by
    // insertChild. It is not in the copy below, so it is not told twice.
    _transitionFinished = true;
    std::vector<RefPtr<Node>> children(_children.begin(), _children.end());
    for (const RefPtr<Node>& child : children) {
        if (child->_parent == this) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::onExitTransitionDidStart()
{
    std::vector<RefPtr<Node>> children(_children.begin(), _children.end());
    for (const RefPtr<Node>& child : children) {
        if (child->_parent == this) {
            child->onExitTransitionDidStart();
        }
    }
}

void Node::onExit()
{
    // This node stops first, and _running is cleared before the exit hooks of components and
    // children, so a child that such a hook adds is not entered into a tree that is shutting down.
    pause();
    _running = false;
    for (Component* component : _components) {
        component->onExit();
    }
    std::vector<RefPtr<Node>> children(_children.begin(), _children.end());
    for (const RefPtr<Node>& child : children) {
        if (child->_parent == this) {
            child->onExit();
        }
    }
}

// Drops the subtree's actions and timers for good, where onExit only pauses them. A node removed
// with cleanup false keeps them, and they go on when it is added to a running parent again.
void Node::cleanup()
{
    stopAllActions();
    unscheduleAllCallbacks();
    std::vector<RefPtr<Node>> children(_children.begin(), _children.end());
    for (const RefPtr<Node>& child : children) {
        // There is no parent test here, unlike in the enter and exit loops: a child in the copy is
        // cleaned up even if it was detached in between.
        child->cleanup();
    }
}

Scene* Node::getScene() const
{
    const Node* root = this;
    while (root->_parent != nullptr) {
        root = root->_parent;
    }
    // Gives null when the topmost node is not a Scene, as in a subtree that has not been added to
    // one.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// ---- drawing --------------------------------------------------------------------------------

void Node::visit(NullRenderer& renderer, const AffineTransform& parentToWorld)
{
    // Skips the whole subtree, not just this node's own drawing.
    if (!_visible) {
        return;
    }
    AffineTransform nodeToWorld = getNodeToParentTransform().concat(parentToWorld);
    // The loops below need sorted children, as they split the list at the first z order that is
    // not negative. Children at -1, 0 and 2 give the drawing order -1, this node, 0, 2.
    if (_reorderChildDirty) {
        sortAllChildren();
    }
    std::size_t i = 0;
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i) {
        _children[i]->visit(renderer, nodeToWorld);
    }
    draw(renderer, nodeToWorld);
    for (; i < _children.size(); ++i) {
        _children[i]->visit(renderer, nodeToWorld);
    }
}

void Node::draw(NullRenderer& renderer, const AffineTransform& nodeToWorld)
{
    renderer.recordDraw(this, nodeToWorld);
}

// ---- actions --------------------------------------------------------------------------------

Action* Node::runAction(Action* action)
{
    if (action == nullptr) {
        Log::error("Node", "runAction: the action is null");
        return nullptr;
    }
    // The last argument adds the action as paused while the node is outside the running tree;
    // onEnter resumes it.
    _actionManager->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions()
{
    _actionManager->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    _actionManager->removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    _actionManager->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag)
{
    _actionManager->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return _actionManager->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const
{
    return _actionManager->getNumberOfRunningActionsInTarget(this);
}

void Node::setActionManager(ActionManager* actionManager)
{
    if (actionManager == nullptr || actionManager == _actionManager) {
        return;
    }
    // Actions in the old manager are dropped, not moved: from here on this node looks only in the
    // new one and could no longer stop them.
    _actionManager->removeAllActionsFromTarget(this);
    actionManager->retain();
    _actionManager->release();
    _actionManager = actionManager;
}

// ---- scheduling -----------------------------------------------------------------------------

void Node::scheduleUpdate()
{
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority)
{
    // The lambda calls the virtual update, so a subclass's override is what runs. It holds a raw
    // this, which is why the destructor unschedules the node.
    _scheduler->scheduleUpdate([this](float dt) { update(dt); }, this, priority, !_running, this);
}

void Node::unscheduleUpdate()
{
    _scheduler->unscheduleUpdate(this);
}

// The default drives the components, so an override that leaves out Node::update stops theirs. A
// component removed during the loop has lost its owner and is passed over, while the copy keeps it
// alive.
void Node::update(float dt)
{
    std::vector<RefPtr<Component>> components(_components.begin(), _components.end());
    for (const RefPtr<Component>& component : components) {
        if (component->isEnabled() && component->getOwner() == this) {
            component->update(dt);
        }
    }
}

void Node::schedule(SEL_SCHEDULE selector)
{
    schedule(selector, 0.0f, kRepeatForever, 0.0f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval)
{
    schedule(selector, interval, kRepeatForever, 0.0f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay)
{
    // The shorter overloads fill in interval 0, endless repeats and no delay, then meet here,
    // where the paused flag is added.
    _scheduler->schedule(selector, this, interval, repeat, delay, !_running);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay)
{
    schedule(selector, 0.0f, 0, delay);
}

void Node::unschedule(SEL_SCHEDULE selector)
{
    _scheduler->unschedule(selector, this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const
{
    return _scheduler->isScheduled(selector, this);
}

void Node::schedule(const ScheduleCallback& callback, const std::string& key)
{
    schedule(callback, 0.0f, kRepeatForever, 0.0f, key);
}

void Node::schedule(const ScheduleCallback& callback, float interval, const std::string& key)
{
    schedule(callback, interval, kRepeatForever, 0.0f, key);
}

void Node::schedule(const ScheduleCallback& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key)
{
    // Lambdas cannot be compared, so the key stands for the callback: unschedule and isScheduled
    // need the same one.
    _scheduler->schedule(callback, this, interval, repeat, delay, !_running, key, this);
}

void Node::scheduleOnce(const ScheduleCallback& callback, float delay, const std::string& key)
{
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key)
{
    _scheduler->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const
{
    return _scheduler->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks()
{
    _scheduler->unscheduleAllForTarget(this);
}

void Node::setScheduler(Scheduler* scheduler)
{
    if (scheduler == nullptr || scheduler == _scheduler) {
        return;
    }
    // As with the action manager, existing timers are dropped and not carried over to the new
    // scheduler.
    _scheduler->unscheduleAllForTarget(this);
    scheduler->retain();
    _scheduler->release();
    _scheduler = scheduler;
}

// Reaches this node only; in an exiting tree the children are paused by their own onExit.
void Node::pause()
{
    _scheduler->pauseTarget(this);
    _actionManager->pauseTarget(this);
    _eventDispatcher->pauseEventListenersForTarget(this);
}

void Node::resume()
{
    _scheduler->resumeTarget(this);
    _actionManager->resumeTarget(this);
    _eventDispatcher->resumeEventListenersForTarget(this);
}

// ---- components -----------------------------------------------------------------------------

bool Node::addComponent(Component* component)
{
    // The owner test keeps a component from sitting in two nodes at once. The name must be present
    // and unique here because lookup goes by name.
    if (component == nullptr || component->getName().empty() || component->getOwner() != nullptr) {
        Log::error("Node", "addComponent: needs a named component without owner");
        return false;
    }
    if (getComponent(component->getName()) != nullptr) {
        Log::error("Node", "addComponent: a component of that name is already there");
        return false;
    }
    component->retain();
    // The owner is set before onAdd so that the hook can already reach its node.
    component->setOwner(this);
    _components.push_back(component);
    component->onAdd();
    if (_running) {
        component->onEnter();
    }
    return true;
}

Component* Node::getComponent(const std::string& name) const
{
    for (Component* component : _components) {
        if (component->getName() == name) {
            return component;
        }
    }
    return nullptr;
}

bool Node::removeComponent(const std::string& name)
{
    // An unknown name becomes null, which the overload below answers with false.
    return removeComponent(getComponent(name));
}

bool Node::removeComponent(Component* component)
{
    auto it = std::find(_components.begin(), _components.end(), component);
    if (component == nullptr || it == _components.end()) {
        return false;
    }
    // Taken off the list before the hooks, so a hook that asks for the removal again finds
    // nothing, yet the owner is still set during onExit and onRemove. The release comes last, as
    // it may destroy the component.
    _components.erase(it);
    if (_running) {
        component->onExit();
    }
    component->onRemove();
    component->setOwner(nullptr);
    component->release();
    return true;
}

void Node::removeAllComponents()
{
    while (!_components.empty()) {
        removeComponent(_components.back());
    }
}

// ---- hooks ----------------------------------------------------------------------------------

void Node::setSpriteFrame(SpriteFrame*)
{
}

void Node::setGLProgram(GLProgram* program)
{
    // Null selects the standard program.
    setGLProgramState(GLProgramState::create(program != nullptr ? program : GLProgram::getStandard()));
}

GLProgram* Node::getGLProgram() const
{
    // Answers without creating a state; getGLProgramState, in contrast, creates and keeps one on
    // first use.
    return _glProgramState ? _glProgramState->getGLProgram() : GLProgram::getStandard();
}

GLProgramState* Node::getGLProgramState()
{
    if (!_glProgramState) {
        setGLProgramState(GLProgramState::create(GLProgram::getStandard()));
    }
    return _glProgramState;
}

void Node::setGLProgramState(GLProgramState* state)
{
    if (state == _glProgramState) {
        return;
    }
    // Null is accepted and puts the node back on the standard program. The check above has ruled
    // out the state already held, so the release cannot hit the incoming one.
    if (state) {
        state->retain();
    }
    if (_glProgramState) {
        _glProgramState->release();
    }
    _glProgramState = state;
}

} // namespace engine
