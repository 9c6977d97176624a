/*
 * Puts the outline on at scene entry, after the base class's handling.
 */
#include "Core/Widget/CCBLabelTTFStroke.h"

#include "engine/base/Color.h"

void CCBLabelTTFStroke::onEnter()
{
    CCBCustomLabelTTF::onEnter();
    applyEffect();
}

void CCBLabelTTFStroke::applyEffect()
{
    // A font size of 26 gives 2.6, cut to 2.
    enableOutline(engine::Color4B::BLACK, static_cast<int>(getSystemFontSize() * 0.1f));
}
