/*
 * Sets the label up with nothing beyond the node's own init.
 */
#include "Core/Widget/CCBCustomLabelTTF.h"

CCBCustomLabelTTF::~CCBCustomLabelTTF() = default;

bool CCBCustomLabelTTF::init()
{
    return engine::Node::init();
}
