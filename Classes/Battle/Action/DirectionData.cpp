#include "Battle/Action/DirectionData.h"

#include "engine/base/Dictionary.h"

bool DirectionData::init()
{
    _effects = engine::Array::create();
    return static_cast<bool>(_effects);
}

void DirectionData::addEffect(engine::Dictionary* effect)
{
    if (effect != nullptr && _effects) {
        _effects->addObject(effect);
    }
}
