/*
 * Switches on cascading opacity once the base node has initialised.
 */
#include "Core/Widget/KWNodeRGBA.h"

bool KWNodeRGBA::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    return true;
}
