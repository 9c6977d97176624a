/*
 * Fits the design resolution to the frame's shape and then passes size group questions on to the
 * resources manager. Only the design size is kept here; the group size and directory name are read
 * from that manager on each call, with 0 x 0 or null when there is none.
 */
#include "Core/Text/MultiResorutionManager.h"

#include "Resource/ResourcesManager.h"
#include "engine/director/Director.h"

namespace {

MultiResorutionManager* sharedInstance = nullptr;

} // namespace

MultiResorutionManager* MultiResorutionManager::sharedManager()
{
    if (!sharedInstance) {
        sharedInstance = new MultiResorutionManager();
    }
    return sharedInstance;
}

void MultiResorutionManager::Destroy()
{
    if (sharedInstance) {
        sharedInstance->release();
        sharedInstance = nullptr;
    }
}

void MultiResorutionManager::setupMultiResorutionParameters(int policy)
{
    engine::Director* director = engine::Director::getInstance();
    const engine::Size frame = director->getFrameSize();
    // width / height <= 640 / 1136, compared without division so a zero height cannot divide.
    const bool tall = static_cast<double>(frame.width) * 1136.0 <= 640.0 * static_cast<double>(frame.height);
    // A 750 x 1334 frame gives 852000 <= 853760, so the height is 1136; a 640 x 960 frame gives
    // 727040 <= 614400, which fails, so it is 960.
    _designSize = engine::Size(640.0f, tall ? 1136.0f : 960.0f);
    director->setDesignResolutionSize(_designSize.width, _designSize.height, policy);
    if (ResourcesManager* resources = ResourcesManager::sharedManager()) {
        resources->setResorutionGroupSize();
    }
}

engine::Size MultiResorutionManager::resorutionGroupSize() const
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    return resources ? resources->resorutionGroupSize() : engine::Size(0.0f, 0.0f);
}

engine::String* MultiResorutionManager::resourceDirectoryName() const
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    return resources ? resources->resourceDirectoryName() : nullptr;
}
