/*
 * Keeps track of the nodes this one touches and tells its observer which contacts began, lasted or
 * ended. The caller drives each pass: updateArea refreshes the world rectangles, isCollided
 * compares them, and addTarget records a hit and counts the buried edges. Then updateForEachState
 * sorts the targets against the last pass, and notifyCollidedToObserver reports the result. These
 * steps don't call one another, so their order is up to the caller.
 */
#include "Garden/View/CollisionNode.h"

#include "Core/Touch/AreaDebugRectangle.h"
#include "Garden/View/CollisionNodeObserver.h"
#include "engine/base/Array.h"
#include "engine/base/Color.h"

#include <new>

namespace {

// Bounds included: an edge lying on the other rectangle's border counts as inside it.
bool holdsValue(float value, float low, float high)
{
    return low <= value && value <= high;
}

// +1 when the edge toward the positive axis is buried more often, -1 when the opposite one is.
float leaningOf(int negativeEdge, int positiveEdge)
{
    // Equal counts, such as both edges buried or neither, cancel out and give no direction.
    if (negativeEdge == positiveEdge) {
        return 0.0f;
    }
    return positiveEdge > negativeEdge ? 1.0f : -1.0f;
}

// Taking the pointer by reference lets it be cleared, so a second call does nothing.
void releaseArray(engine::Array*& array)
{
    if (array) {
        array->release();
        array = nullptr;
    }
}

bool hasElements(const engine::Array* array)
{
    return array && array->count() > 0;
}

} // namespace

CollisionNode* CollisionNode::create(const engine::Size& size)
{
    return engine::finishCreate(new (std::nothrow) CollisionNode(),
                                [&](CollisionNode* node) { return node->init(size); });
}

CollisionNode::~CollisionNode()
{
    releaseArray(_targets);
    releaseArray(_entered);
    releaseArray(_stayed);
    releaseArray(_exited);
}

bool CollisionNode::init(const engine::Size& size)
{
    if (!engine::Node::init()) {
        return false;
    }
    setContentSize(size);
    for (engine::Array** array : {&_targets, &_entered, &_stayed, &_exited}) {
        // Releasing first keeps a repeated init from leaking the old arrays. If one cannot be
        // made, those already retained are left to the destructor.
        releaseArray(*array);
        *array = engine::Array::create();
        if (!*array) {
            return false;
        }
        (*array)->retain();
    }
    return true;
}

void CollisionNode::onExit()
{
    engine::Node::onExit();
    // The observer hears of no exit for contacts dropped here, and a node still touched in a later
    // pass counts as entered again.
    emptyLists();
}

void CollisionNode::emptyLists()
{
    // The lists retain the nodes they hold; two nodes touching each other hold each other, so
    // the lists are emptied here or neither would ever be freed.
    for (engine::Array* array : {_targets, _entered, _stayed, _exited}) {
        if (array) {
            array->removeAllObjects();
        }
    }
}

void CollisionNode::setAreaSize(const engine::Size& size)
{
    setContentSize(size);
    setSizeOfDebugArea();
}

int CollisionNode::getType()
{
    // Without an observer the type is -1.
    return _observer ? _observer->typeOfNode(this) : -1;
}

bool CollisionNode::isCollided(const CollisionNode* node) const
{
    // Stored rectangles are compared, so both nodes need updateArea after moving or resizing.
    return node && _worldRect.intersectsRect(node->_worldRect);
}

bool CollisionNode::hasCollidedTarget() const
{
    return hasElements(_targets);
}

bool CollisionNode::hasEnteredTarget() const
{
    return hasElements(_entered);
}

bool CollisionNode::hasExitedTarget() const
{
    return hasElements(_exited);
}

bool CollisionNode::hasStayedTarget() const
{
    return hasElements(_stayed);
}

bool CollisionNode::isContainedType(int type, const engine::Array* array)
{
    if (!array) {
        return false;
    }
    for (engine::Ref* element : *array) {
        auto* node = dynamic_cast<CollisionNode*>(element);
        if (node && node->getType() == type) {
            return true;
        }
    }
    return false;
}

bool CollisionNode::isContainedNode(const CollisionNode* node, const engine::Array* array)
{
    return node && array && array->containsObject(node);
}

void CollisionNode::addTarget(CollisionNode* node)
{
    if (!node || !_targets) {
        return;
    }
    // Duplicates are not filtered: a node added twice is listed twice and its edges are counted
    // twice.
    _targets->addObject(node);
    updateSquareWithNode(node, _square);
}

void CollisionNode::removeAllTarget()
{
    if (_targets) {
        // Only the list is emptied; the edge counts in _square stay.
        _targets->removeAllObjects();
    }
}

void CollisionNode::updateArea()
{
    const engine::Size& size = getContentSize();
    // The result is as recent as _nodeToWorld, which is not worked out again here.
    _worldRect = _nodeToWorld.applyToRect(engine::Rect(0.0f, 0.0f, size.width, size.height));
}

void CollisionNode::updateForEachState()
{
    if (!_targets || !_entered || !_stayed || !_exited) {
        return;
    }
    // The contacts of the last pass; the copy keeps them alive while the lists are refilled.
    engine::RefPtr<engine::Array> previous = engine::Array::create();
    // If A had entered and B had stayed, and the targets are now B and C, then B stays, C enters
    // and A exits. The copy must be taken before the lists are cleared below.
    previous->addObjectsFromArray(_entered);
    previous->addObjectsFromArray(_stayed);

    _entered->removeAllObjects();
    _exited->removeAllObjects();
    _stayed->removeAllObjects();
    for (engine::Ref* target : *_targets) {
        (previous->containsObject(target) ? _stayed : _entered)->addObject(target);
    }
    for (engine::Ref* contact : *previous) {
        // A node added twice as a target can also be in the copy twice; the second test lists its
        // exit once.
        if (!_stayed->containsObject(contact) && !_exited->containsObject(contact)) {
            _exited->addObject(contact);
        }
    }
}

void CollisionNode::notifyCollidedToObserver()
{
    if (!_observer) {
        return;
    }
    if (hasEnteredTarget()) {
        _observer->collisionEntered(this, _entered);
    }
    // An observer may stop listening in its reply to the first list.
    if (_observer && hasStayedTarget()) {
        _observer->collisionStayed(this, _stayed);
    }
    if (_observer && hasExitedTarget()) {
        _observer->collisionExited(this, _exited);
    }
}

engine::Vec2 CollisionNode::getMostCollidedVector(const Square& square)
{
    // Counts of left 1, right 3, bottom 2 and top 2 give (1, 0).
    return engine::Vec2(leaningOf(square.left, square.right), leaningOf(square.bottom, square.top));
}

void CollisionNode::resetSquare(Square& square)
{
    square = Square{};
}

void CollisionNode::countCollisionOfSquare(const CollisionNode* node, Square& square) const
{
    resetSquare(square);
    if (!node) {
        return;
    }
    const engine::Rect& own = _worldRect;
    const engine::Rect& other = node->_worldRect;
    // Each axis is tested alone. With own x from 0 to 10 and the other's from 5 to 20, right is 1
    // and left is 0. When this rectangle reaches past the other on both sides of an axis, neither
    // edge counts.
    square.bottom = holdsValue(own.getMinY(), other.getMinY(), other.getMaxY()) ? 1 : 0;
    square.top = holdsValue(own.getMaxY(), other.getMinY(), other.getMaxY()) ? 1 : 0;
    square.left = holdsValue(own.getMinX(), other.getMinX(), other.getMaxX()) ? 1 : 0;
    square.right = holdsValue(own.getMaxX(), other.getMinX(), other.getMaxX()) ? 1 : 0;
}

void CollisionNode::updateSquareWithNode(const CollisionNode* node, Square& square) const
{
    // Counting resets the square it is given, so a local one is used to keep the running totals.
    Square counted;
    countCollisionOfSquare(node, counted);
    square.top += counted.top;
    square.left += counted.left;
    square.right += counted.right;
    square.bottom += counted.bottom;
}

void CollisionNode::setVisibleOfDebugArea(bool visible)
{
    AreaDebugRectangle::show(this, visible, engine::Color3B::GREEN);
}

void CollisionNode::setSizeOfDebugArea()
{
    if (engine::Node* area = AreaDebugRectangle::fit(this)) {
        // The colour is chosen only when this runs, so a later change of targets does not show
        // until the next call.
        area->setColor(hasCollidedTarget() ? engine::Color3B::BLUE : engine::Color3B::GREEN);
    }
}
