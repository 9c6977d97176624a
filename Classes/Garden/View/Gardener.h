#pragma once

#include "Garden/View/GardenJsonConverter.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

class GardenLayer;
class GardenObject;
class KWJSON;
class UnitMasterData;

// Turns the garden dictionary into garden objects and puts them into or takes them out of a garden
// layer: units with their skeletal picture, still pictures and invisible no-entry frames, each with
// its touch and collision areas. It also reads the garden member of a reply into the garden
// dictionary and picks its parts out. Missing or mistyped parts never fail: pickers give null or
// the marker, builders give null lists or objects at default placement.
class Gardener : public engine::Ref {
public:
    // The picture a still object shows until its own is loaded, and keeps when it has none.
    static constexpr const char* kPlaceholderPicture = "images/common/empty.png";
    static constexpr const char* kGardenKey = "GARDEN";

    ENGINE_CREATE_FUNC(Gardener)

    ~Gardener() override;

    // Makes the document reader.
    virtual bool init();
    virtual GardenJsonConverter::Garden* getConverter() const { return _converter.get(); }
    // Retained; null is ignored.
    virtual void setConverter(GardenJsonConverter::Garden* converter);

    // The reply's "GARDEN" member; null without one.
    static KWJSON* pickOutGardenJson(KWJSON* reply);
    // The garden dictionary of the member, read with unicode decoding; null for a null member.
    engine::Dictionary* convertToGardenData(KWJSON* garden);

    // Dictionaries under their keys; null when the key is missing or holds something else.
    static engine::Dictionary* pickOutGardenData(engine::Dictionary* reply);
    static engine::Dictionary* pickOutViewData(engine::Dictionary* garden);
    static engine::Dictionary* pickOutUnitData(engine::Dictionary* garden);
    static engine::Dictionary* pickOutSerifData(engine::Dictionary* garden);
    static engine::Dictionary* pickOutConfigData(engine::Dictionary* garden);
    static engine::Dictionary* pickOutDebugData(engine::Dictionary* garden);
    // Arrays under their keys; null when the key is missing or holds something else.
    static engine::Array* pickOutPartyData(engine::Dictionary* unitData);
    static engine::Array* pickOutGuestsData(engine::Dictionary* unitData);
    static engine::Array* pickOutObjectsData(engine::Dictionary* garden);
    static engine::Array* pickOutOuterFrameData(engine::Dictionary* garden);
    static engine::Array* pickOutForeEffectPath(engine::Dictionary* view);
    static engine::Array* pickOutBgEffectPath(engine::Dictionary* view);
    // The view's picture paths; the marker "none" when missing.
    static std::string pickOutSkyPath(engine::Dictionary* view);
    static std::string pickOutGroundPath(engine::Dictionary* view);
    static std::string pickOutForeGroundPath(engine::Dictionary* view);

    // A walking unit (type 2) with an empty skeletal picture, a touch area standing on its
    // position and a collision area centred on it; both areas are sized from the picture later.
    static GardenObject* createUnit();
    static GardenObject* createUnit(engine::Dictionary* record, UnitMasterData* unitMaster);
    // One unit per element, in order; null for a null array or master table.
    static engine::Array* createUnits(engine::Array* records, UnitMasterData* unitMaster);
    static engine::Array* createParty(engine::Dictionary* unitData, UnitMasterData* unitMaster);
    static engine::Array* createGuests(engine::Dictionary* unitData, UnitMasterData* unitMaster);

    // A still picture (type 3) showing the placeholder, its areas standing on its position.
    static GardenObject* createSpriteObject();
    // One still object per element, in order; null for a null array. Without a master table the
    // objects carry no unit.
    static engine::Array* createSpriteObjects(engine::Array* records, UnitMasterData* unitMaster);
    static engine::Array* createStillObjects(engine::Dictionary* garden, UnitMasterData* unitMaster);

    // An invisible no-entry frame (type 4) with a collision area centred on its position.
    static GardenObject* createNoEntryArea();
    // One frame per element, in order; null for a null array.
    static engine::Array* createNoEntryArea(engine::Array* records);
    static engine::Array* createOuterFrames(engine::Dictionary* garden);

    // Each does nothing for a null object or record.
    static void applyDataToUnit(GardenObject* object, engine::Dictionary* record, UnitMasterData* unitMaster);
    static void applyDataToSpriteObject(GardenObject* object, engine::Dictionary* record, UnitMasterData* unitMaster);
    static void applyDataToNoEntryArea(GardenObject* object, engine::Dictionary* record);
    // The touch and collision rectangles of every object shown when the garden's "debug" flags
    // read 1; nothing without a "debug" dictionary.
    static void applyDebugMode(engine::Array* objects, engine::Dictionary* garden);

    // Into the layer's container and collision list, onto the layer, then started. Nothing when
    // the layer lacks either list or the object its collision node.
    static void addGardenObject(GardenLayer* layer, GardenObject* object);
    // Out of the container and the collision list, off the layer with clean-up.
    static void removeGardenObject(GardenLayer* layer, GardenObject* object);
    static void removeGardenObjectAll(GardenLayer* layer);

private:
    engine::RefPtr<GardenJsonConverter::Garden> _converter;
};
