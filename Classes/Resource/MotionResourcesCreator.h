#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Array;
}

// Copies the texture and motion files of battle characters into their folders of the battle's
// temporary directory. This form has the interface only: the copying comes with the battle's
// resource set-up, and until then each copy request with characters logs one warning.
class MotionResourcesCreator : public engine::Ref {
public:
    // The forced folder used when skeleton data is built for the cache.
    static constexpr int TEMP_DIR_NUMBER_MOTION_RESOURCE = 999;

    ENGINE_CREATE_FUNC(MotionResourcesCreator)

    virtual bool init();
    virtual int getForcingUseCharacterDirNumber() const { return _forcedDirNumber; }
    virtual void setForcingUseCharacterDirNumber(int number) { _forcedDirNumber = number; }

    void copyCharacterTextureFiles(engine::Array* characters);
    void copyCharacterMotionFiles(engine::Array* characters, bool remake);
    void copyCharacterMotionFiles(engine::Array* characters);

private:
    int _forcedDirNumber = 0;
};
