#include "Web/NativeSchemeActionFps.h"

#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"

void NativeSchemeActionFps::execute()
{
    const int rate = toInteger(actionSegment());
    if (rate < 1) {
        engine::Log::warning("NativeSchemeActionFps",
                             "a frame rate below 1 gives no frame interval; the current one stays");
        return;
    }
    engine::Director::getInstance()->setAnimationInterval(1.0 / rate);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("fpsSetting", rate);
    store->flush();
}
