#include "Resource/MotionResourcesCreator.h"

#include "engine/base/Array.h"
#include "engine/platform/Log.h"

bool MotionResourcesCreator::init()
{
    return true;
}

void MotionResourcesCreator::copyCharacterTextureFiles(engine::Array* characters)
{
    if (characters && characters->count() > 0) {
        engine::Log::unsupported("MotionResourcesCreator::copyCharacterTextureFiles");
    }
}

void MotionResourcesCreator::copyCharacterMotionFiles(engine::Array* characters, bool remake)
{
    (void)remake;
    if (characters && characters->count() > 0) {
        engine::Log::unsupported("MotionResourcesCreator::copyCharacterMotionFiles");
    }
}

void MotionResourcesCreator::copyCharacterMotionFiles(engine::Array* characters)
{
    copyCharacterMotionFiles(characters, true);
}
