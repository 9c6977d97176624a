/*
 * Shows a plain backdrop through one child colour layer, which init creates and setColor
 * recolours.
 */
#include "Collection/MotionPlayer/QOXMotionPlayerBG.h"

QOXMotionPlayerBG::~QOXMotionPlayerBG() = default;

bool QOXMotionPlayerBG::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    initSubLayers();
    return true;
}

void QOXMotionPlayerBG::initSubLayers()
{
    _colorLayer = engine::LayerColor::create();
    if (_colorLayer) {
        addChild(_colorLayer.get());
    }
}

// Call it after init and before setColor: it does nothing without the layer, and its reset to
// black replaces a colour chosen earlier.
void QOXMotionPlayerBG::setupSubLayers(const engine::Size& size)
{
    if (!_colorLayer) {
        return;
    }
    _colorLayer->setContentSize(size);
    _colorLayer->setPosition(engine::Vec2(0.0f, 0.0f));
    _colorLayer->setColor(engine::Color3B::BLACK);
    _colorLayer->setOpacity(255);
}

void QOXMotionPlayerBG::setColor(const engine::Color3B& color)
{
    if (_colorLayer) {
        _colorLayer->setColor(color);
    }
}
