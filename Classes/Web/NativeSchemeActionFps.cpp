/*
 * Changes the running game's frame rate and saves the choice, once the rate has been found in a
 * fixed list.
 */
#include "Web/NativeSchemeActionFps.h"

#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"

#include <algorithm>
#include <string>

void NativeSchemeActionFps::execute()
{
    const int rate = toInteger(actionSegment());
    if (!isSupportedRate(rate)) {
        engine::Log::warning("NativeSchemeActionFps", "frame rate " + std::to_string(rate) +
                                                          " is not one the game runs at; the current one stays");
        return;
    }
    // Text without a number reads as 0 and has already returned above, so the division never sees
    // 0; a rate of 30 gives an interval of about 0.033 s.
    engine::Director::getInstance()->setAnimationInterval(1.0 / rate);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("fpsSetting", rate);
    store->flush();
}

bool NativeSchemeActionFps::isSupportedRate(int rate)
{
    return std::find(std::begin(kSupportedRates), std::end(kSupportedRates), rate) != std::end(kSupportedRates);
}
