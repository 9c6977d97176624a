/*
 * Puts the shadow on at scene entry, once the base class has handled the entry.
 */
#include "Core/Widget/CCBLabelTTFShadow.h"

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

void CCBLabelTTFShadow::onEnter()
{
    CCBCustomLabelTTF::onEnter();
    applyEffect();
}

void CCBLabelTTFShadow::applyEffect()
{
    enableShadow(engine::Color4B(0, 0, 0, 1), engine::Size(3.0f, -3.0f), 1);
}
