/*
 * Creates the six lists of a direction and guards what enters them; init reports failure if even
 * one list is missing, and append skips null items.
 */
#include "Battle/Action/DirectionData.h"

bool DirectionData::init()
{
    _motions = engine::Array::create();
    _damages = engine::Array::create();
    _hpDropItems = engine::Array::create();
    _mpDropItems = engine::Array::create();
    _effects = engine::Array::create();
    _bgActions = engine::Array::create();
    return _motions && _damages && _hpDropItems && _mpDropItems && _effects && _bgActions;
}

void DirectionData::append(engine::Array* list, engine::Dictionary* item)
{
    if (list != nullptr && item != nullptr) {
        list->addObject(item);
    }
}
