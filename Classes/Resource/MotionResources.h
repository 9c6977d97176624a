#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Array;
class Dictionary;
} // namespace engine

// The skeletal-animation data of the characters of a battle, by master id. This form keeps the
// cache itself; loading a character's atlas and motions into it comes with the battle's resource
// set-up, and until then setting characters up loads nothing (with one warning).
class MotionResources : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(MotionResources)
    ~MotionResources() override;

    virtual bool init();
    // The cached spine data by master id (decimal text); null until initSpineData().
    virtual engine::Dictionary* getSpineData() const { return _spineData; }

    // Releases the cached data and starts an empty cache.
    void initSpineData();
    void releaseSpineData();
    // Loads the data of every character of the array into the cache (the folder number names the
    // temporary folder the files are copied to). Returns this set.
    MotionResources* setupCharactersSpineData(engine::Array* characters, int folderNumber);

private:
    engine::Dictionary* _spineData = nullptr;
};
