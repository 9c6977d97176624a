#pragma once

#include "Garden/Edit/GardenEditData.h"
#include "Garden/Edit/GardenEditEffectData.h"

#include "engine/base/Array.h"

#include <string>

// A ground: the background set of the garden with its own effect, its no-entry frames and its
// still objects, kept in the garden dictionary's form for the garden to place.
class GardenEditGroundData : public GardenEditData {
public:
    ENGINE_CREATE_FUNC(GardenEditGroundData)

    GardenEditGroundData();

    void setup(KWJSON* json) override;

    // The ground picture ("" when the reply's name is refused).
    virtual std::string getObjPath() const { return _objPath; }
    // Null when the reply gives no "effects" or an empty one.
    virtual GardenEditEffectData* getEffect() const { return _effect.get(); }
    // Dictionaries of "x", "y", "w", "h" texts; never null after setup.
    virtual engine::Array* getOuterFrame() const { return _outerFrame.get(); }
    // Dictionaries as the garden reader gives still objects; never null after setup.
    virtual engine::Array* getObject() const { return _object.get(); }

private:
    std::string _objPath;
    engine::RefPtr<GardenEditEffectData> _effect;
    engine::RefPtr<engine::Array> _outerFrame;
    engine::RefPtr<engine::Array> _object;
};
