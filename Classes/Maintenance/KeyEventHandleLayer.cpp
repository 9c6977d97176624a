#include "Maintenance/KeyEventHandleLayer.h"

#include "engine/base/Array.h"

KeyEventHandleLayer::~KeyEventHandleLayer()
{
    if (_observers != nullptr) {
        _observers->release();
    }
}

bool KeyEventHandleLayer::init()
{
    if (!KWLayer::init()) {
        return false;
    }
    _observers = engine::Array::create();
    _observers->retain();
    return true;
}
