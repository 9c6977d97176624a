/*
 * Keeps the stencil in step with its owner's time on stage by forwarding the four stage callbacks
 * to it by hand. On entering, the base class goes first and the stencil follows; on leaving, the
 * order is reversed. setStencil sends the same callbacks itself when the stencil changes on a
 * running node.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/scene/DumpText.h"

#include <new>

namespace engine {

ClippingNode* ClippingNode::create()
{
    return create(nullptr);
}

ClippingNode* ClippingNode::create(Node* stencil)
{
    return finishCreate(new (std::nothrow) ClippingNode(), [&](ClippingNode* node) { return node->init(stencil); });
}

bool ClippingNode::init()
{
    return init(nullptr);
}

bool ClippingNode::init(Node* stencil)
{
    if (!Node::init()) {
        return false;
    }
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil)
{
    // Setting the current stencil again must not make it exit and re-enter.
    if (stencil == _stencil.get()) {
        return;
    }
    // The old stencil exits before the assignment below, which may drop the last reference to it.
    if (_stencil && _stencil->isRunning()) {
        _stencil->onExitTransitionDidStart();
        _stencil->onExit();
    }
    _stencil = stencil;
    // On a node that is not running, the new stencil waits for onEnter.
    if (_stencil && isRunning()) {
        _stencil->onEnter();
        _stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter()
{
    Node::onEnter();
    if (_stencil) {
        _stencil->onEnter();
    }
}

void ClippingNode::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    if (_stencil) {
        _stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onExitTransitionDidStart()
{
    if (_stencil) {
        _stencil->onExitTransitionDidStart();
    }
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit()
{
    if (_stencil) {
        _stencil->onExit();
    }
    Node::onExit();
}

std::string ClippingNode::getDumpExtra() const
{
    return " stencil=" + (_stencil ? _stencil->getDumpClassName() : std::string("none")) +
           " inverted=" + DumpText::flag(_inverted) + " alphaThreshold=" + DumpText::number(_alphaThreshold);
}

} // namespace engine
