#include "Battle/Stage/BattleBGLayer.h"

#include "Core/Json/DataConverter.h"

#include "engine/base/Dictionary.h"

void BattleBGLayer::startScroll(float duration, float speed)
{
    if (speed != 0.0f) {
        _frontSpeed = speed;
    }
    // Nothing moves, so a timed scroll is over as soon as it starts; an endless one runs until
    // it is stopped.
    _scrolling = duration <= 0.0f;
}

void BattleBGLayer::actionWithData(engine::Dictionary* data)
{
    if (data == nullptr) {
        return;
    }
    _lastActionName = DataConverter::toString(data->objectForKey("Name"), "");
}
