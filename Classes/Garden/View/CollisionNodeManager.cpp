/*
 * Runs a garden's collision pass as sweeps over one retained array of nodes, with each per-node
 * step paired with an All variant that applies it through forEachNode. The sweeps build on one
 * another: check compares the world rectangles that updateArea stored and appends to the targets
 * that resetResult emptied, and the notification reads the lists that updateWithResult sorted. The
 * manager keeps no results itself; they live in the nodes.
 */
#include "Garden/View/CollisionNodeManager.h"

#include "Garden/View/CollisionNode.h"
#include "engine/base/Array.h"


CollisionNodeManager* CollisionNodeManager::create()
{
    return engine::createWithInit<CollisionNodeManager>();
}

CollisionNodeManager::~CollisionNodeManager()
{
    if (_nodes) {
        _nodes->release();
    }
}

bool CollisionNodeManager::init()
{
    // A repeated init lets go of the old array first, so the nodes added so far are no longer
    // managed.
    if (_nodes) {
        _nodes->release();
    }
    _nodes = engine::Array::create();
    if (!_nodes) {
        return false;
    }
    // This retain is the one that the destructor, or a repeated init, gives back.
    _nodes->retain();
    return true;
}

void CollisionNodeManager::add(CollisionNode* node)
{
    if (!node || !_nodes || _nodes->containsObject(node)) {
        return;
    }
    _nodes->addObject(node);
}

void CollisionNodeManager::remove(CollisionNode* node)
{
    if (node && _nodes) {
        _nodes->removeObject(node);
    }
}

void CollisionNodeManager::removeAll()
{
    if (_nodes) {
        _nodes->removeAllObjects();
    }
}

void CollisionNodeManager::updateArea(CollisionNode* node)
{
    if (!node) {
        return;
    }
    node->setNodeToWorldAffineTransform(node->getNodeToWorldTransform());
    node->updateArea();
}

void CollisionNodeManager::resetResult(CollisionNode* node)
{
    if (!node) {
        return;
    }
    node->removeAllTarget();
    CollisionNode::resetSquare(node->getSquare());
}

void CollisionNodeManager::check(CollisionNode* node)
{
    if (!node || !_nodes) {
        return;
    }
    // Only this node's side is recorded here. If A and B touch, A's turn adds B to A's targets and
    // B's turn adds A to B's, so each counts its own buried edges.
    for (engine::Ref* element : *_nodes) {
        auto* other = static_cast<CollisionNode*>(element);
        if (!node->isSame(other) && node->isCollided(other)) {
            node->addTarget(other);
        }
    }
}

void CollisionNodeManager::updateWithResult(CollisionNode* node)
{
    if (node) {
        node->updateForEachState();
    }
}

void CollisionNodeManager::notifyCollidedIfNeeded(CollisionNode* node)
{
    if (node) {
        node->notifyCollidedToObserver();
    }
}

template <typename Step> void CollisionNodeManager::forEachNode(Step step)
{
    if (!_nodes) {
        return;
    }
    // The sweep walks the copy, so a node removed by an earlier callback still gets its step,
    // while one added meanwhile waits for the next sweep.
    engine::RefPtr<engine::Array> snapshot = _nodes->shallowCopy();
    for (engine::Ref* element : *snapshot) {
        step(static_cast<CollisionNode*>(element));
    }
}

void CollisionNodeManager::updateAreaAll()
{
    forEachNode([this](CollisionNode* node) { updateArea(node); });
}

void CollisionNodeManager::resetResultAll()
{
    forEachNode([this](CollisionNode* node) { resetResult(node); });
}

void CollisionNodeManager::checkAll()
{
    forEachNode([this](CollisionNode* node) { check(node); });
}

void CollisionNodeManager::updateWithResultAll()
{
    forEachNode([this](CollisionNode* node) { updateWithResult(node); });
}

void CollisionNodeManager::notifyCollidedIfNeededAll()
{
    forEachNode([this](CollisionNode* node) { notifyCollidedIfNeeded(node); });
}
