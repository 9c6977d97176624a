#include "Core/Platform/Loading.h"

#include "Core/Platform/PlatformSupport.h"
#include "engine/java/JavaBridge.h"

namespace {

engine::GameActivityJava& activityJava()
{
    return engine::JavaBridge::getInstance().gameActivity();
}

} // namespace

void Loading::show()
{
    quorel::plugin::PlatformSupport::keepScreen(true);
    activityJava().progressShow();
}

void Loading::showProgress()
{
    quorel::plugin::PlatformSupport::keepScreen(true);
    activityJava().miniProgressShow();
}

bool Loading::isShow()
{
    return activityJava().isProgressShow().value_or(false);
}

void Loading::dismiss()
{
    quorel::plugin::PlatformSupport::keepScreenWithLoad();
    activityJava().progressFinish();
}
