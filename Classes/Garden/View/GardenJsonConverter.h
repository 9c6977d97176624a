#pragma once

#include "Core/Json/KWJSONConverter.h"

namespace engine {
class Array;
class Dictionary;
} // namespace engine

class KWJSON;

// The readers of a garden document (the "GARDEN" member of the home and profile replies) into the
// garden dictionary: engine dictionaries and arrays whose leaves are all texts. A member the
// document lacks reads as an empty container, a listed text it lacks as the reader's marker, so
// that nothing downstream has to tell a missing part from an empty one. Every reader answers a null
// document with an empty container.
namespace GardenJsonConverter {

// The keys of the garden dictionary, shared by the readers and the garden builder.
namespace Key {
inline constexpr const char* kView = "view";
inline constexpr const char* kObject = "object";
inline constexpr const char* kUnit = "unit";
inline constexpr const char* kOuterFrame = "outer_frame";
inline constexpr const char* kSerif = "serif";
inline constexpr const char* kConfig = "config";
inline constexpr const char* kDebug = "debug";

inline constexpr const char* kSky = "sky";
inline constexpr const char* kGround = "ground";
inline constexpr const char* kFore = "fore";
inline constexpr const char* kEffectBg = "effect_bg";
inline constexpr const char* kEffectFore = "effect_fore";

inline constexpr const char* kParty = "party";
inline constexpr const char* kGuest = "guest";

inline constexpr const char* kId = "id";
inline constexpr const char* kType = "type";
inline constexpr const char* kX = "x";
inline constexpr const char* kY = "y";
inline constexpr const char* kW = "w";
inline constexpr const char* kH = "h";
inline constexpr const char* kScale = "scale";
inline constexpr const char* kPath = "path";
inline constexpr const char* kCard = "card";

inline constexpr const char* kGathering = "gathering";
inline constexpr const char* kFlick = "flick";
inline constexpr const char* kList = "list";
inline constexpr const char* kAction = "action";
inline constexpr const char* kEfFlg = "ef_flg";

inline constexpr const char* kVisibleTouch = "visible_touch";
inline constexpr const char* kVisibleCollision = "visible_collision";
} // namespace Key

// The whole document: the seven members, each read by its own reader, which takes over this
// reader's marker and decode flag.
class Garden : public KWJSONConverter {
public:
    ENGINE_CREATE_FUNC(Garden)

    engine::Dictionary* all(KWJSON* garden);
};

// "sky", "ground" and "fore" as texts; "effect_bg" and "effect_fore" as arrays of texts, only
// when the document has them.
class View : public KWJSONConverter {
public:
    ENGINE_CREATE_FUNC(View)

    engine::Dictionary* all(KWJSON* view);
};

// The still objects: "id", "type", "x", "y", "scale", "path" and, when the element has one, its
// "card" as a dictionary of texts (nested objects nested).
class Object : public KWJSONConverter {
public:
    ENGINE_CREATE_FUNC(Object)

    // One dictionary per element, in order; an element that is not an object gives the markers.
    engine::Array* objects(KWJSON* list);
    engine::Dictionary* object(KWJSON* item);
};

// The units: "party" and "guest", each an array of "id", "x", "y", "scale", "guest" and the
// optional "card".
class Unit : public KWJSONConverter {
public:
    ENGINE_CREATE_FUNC(Unit)

    engine::Dictionary* units(KWJSON* unit);
    engine::Array* party(KWJSON* list);
    engine::Array* guests(KWJSON* list);
    engine::Dictionary* partyItem(KWJSON* item);
};

// The no-entry frames: "x", "y", "w", "h".
class OuterFrame : public KWJSONConverter {
public:
    ENGINE_CREATE_FUNC(OuterFrame)

    engine::Array* frames(KWJSON* list);
    engine::Dictionary* frame(KWJSON* item);
};

// The balloon texts: for "party" and "guest", element i is the array of unit i's texts.
class Serif : public KWJSONConverter {
public:
    ENGINE_CREATE_FUNC(Serif)

    engine::Dictionary* serifs(KWJSON* serif);
    // One array of texts per element, in order, so that unit i always meets element i.
    engine::Array* serif(KWJSON* list);
};

// "gathering" and "flick"; "flick" holds "list" (dictionaries of "type" and "action") and
// "ef_flg", or nothing at all when the document has no "flick" or no "list" in it.
class Config : public KWJSONConverter {
public:
    ENGINE_CREATE_FUNC(Config)

    engine::Dictionary* all(KWJSON* config);
    engine::Dictionary* flick(KWJSON* flick);
    engine::Array* flickList(KWJSON* list);
};

// "visible_touch" and "visible_collision".
class Debug : public KWJSONConverter {
public:
    ENGINE_CREATE_FUNC(Debug)

    engine::Dictionary* all(KWJSON* debug);
};

} // namespace GardenJsonConverter
