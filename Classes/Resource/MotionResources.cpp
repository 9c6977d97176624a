#include "Resource/MotionResources.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/Log.h"

MotionResources::~MotionResources()
{
    releaseSpineData();
}

bool MotionResources::init()
{
    return true;
}

void MotionResources::initSpineData()
{
    releaseSpineData();
    _spineData = engine::Dictionary::create();
    _spineData->retain();
}

void MotionResources::releaseSpineData()
{
    if (_spineData) {
        _spineData->release();
        _spineData = nullptr;
    }
}

MotionResources* MotionResources::setupCharactersSpineData(engine::Array* characters, int folderNumber)
{
    (void)folderNumber;
    if (characters && characters->count() > 0) {
        engine::Log::unsupported("MotionResources::setupCharactersSpineData");
    }
    return this;
}
