/*
 * Draws a volume level as a row of coloured bars, held both as children and in _bars. Creation
 * runs init, which makes the array, and then initBars, which fills it and lays the bars out
 * through setup. A new size runs setup again, and setup ends in update, so the lit count kept in
 * _lit survives each layout.
 */
#include "Battle/Menu/SoundVolumeMeter.h"

#include "engine/scene/LayerColor.h"

#include <new>

namespace Battle {

namespace {

// Each bar takes this share of the meter's width; bar i stands at (0.2 i - 0.1) of the width
// and is 0.2 i of the height tall.
constexpr float kBarWidthShare = 0.16f;
// These shares fit five bars: bar 5 is centred at 0.9 of the width and ends at 0.98, while a sixth
// would stand outside the meter.
constexpr float kBarStepShare = 0.2f;
constexpr float kBarHalfStepShare = 0.1f;

} // namespace

SoundVolumeMeter* SoundVolumeMeter::create(int count)
{
    auto* meter = new (std::nothrow) SoundVolumeMeter();
    if (meter == nullptr) {
        return nullptr;
    }
    if (!meter->init() || !meter->initBars(count)) {
        delete meter;
        return nullptr;
    }
    meter->autorelease();
    return meter;
}

bool SoundVolumeMeter::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    _bars = engine::Array::create();
    return _bars != nullptr;
}

bool SoundVolumeMeter::initBars(int count)
{
    _bars->removeAllObjects();
    for (int i = 0; i < count; ++i) {
        engine::LayerColor* bar = engine::LayerColor::create(engine::Color4B(getColorDisable(), 255));
        if (bar == nullptr) {
            return false;
        }
        // setup places each bar by the middle of its bottom edge, which works only while the
        // anchor point counts for the position.
        bar->ignoreAnchorPointForPosition(false);
        _bars->addObject(bar);
        addChild(bar);
    }
    setup();
    return true;
}

void SoundVolumeMeter::setContentSize(const engine::Size& size)
{
    engine::Layer::setContentSize(size);
    setup();
}

// At a size of 100 by 50, bar 1 is 16 wide and 10 tall with its centre at x 10, and bar 5 is 50
// tall at x 90.
void SoundVolumeMeter::setup()
{
    // A size set before init has made the array has nothing to lay out.
    if (_bars == nullptr) {
        return;
    }
    const engine::Size& size = getContentSize();
    int index = 1;
    for (engine::Ref* object : *_bars) {
        auto* bar = static_cast<engine::LayerColor*>(object);
        const auto i = static_cast<float>(index);
        bar->setContentSize(engine::Size(kBarWidthShare * size.width, kBarStepShare * i * size.height));
        bar->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        bar->setPosition(engine::Vec2(kBarStepShare * i * size.width - kBarHalfStepShare * size.width, 0.0f));
        bar->setColor(getColorDisable());
        bar->setOpacity(255);
        ++index;
    }
    update(_lit);
}

// The count is stored as given, without clamping: of five bars, 3 lights indexes 0 to 2, 0 or less
// lights none and 5 or more lights them all.
void SoundVolumeMeter::update(int lit)
{
    _lit = lit;
    if (_bars == nullptr) {
        return;
    }
    int index = 0;
    for (engine::Ref* object : *_bars) {
        static_cast<engine::LayerColor*>(object)->setColor(index < lit ? getColorHighLight() : getColorDisable());
        ++index;
    }
}

int SoundVolumeMeter::getBarCount() const
{
    return _bars != nullptr ? static_cast<int>(_bars->count()) : 0;
}

} // namespace Battle
