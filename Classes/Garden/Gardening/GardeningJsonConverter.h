#pragma once

#include "Core/Json/KWJSONConverter.h"

namespace engine {
class Array;
class Dictionary;
} // namespace engine

class KWJSON;

// The readers of the gardening page's server documents.
namespace GardeningJsonConverter {

namespace Key {
inline constexpr const char* kShelfs = "shelfs";
inline constexpr const char* kPath = "path";
inline constexpr const char* kObjPath = "obj_path";
} // namespace Key

// The warehouse ("WARE_HOUSE"): shelves by type number, each an ordered list of items with the
// picture shown on the shelf ("path") and the picture put into the garden ("obj_path"). Every
// reader answers a null document with an empty container; a missing text reads as the marker.
class WareHouse : public KWJSONConverter {
public:
    ENGINE_CREATE_FUNC(WareHouse)

    // The texts "path" and "obj_path" of one item.
    engine::Dictionary* icon(KWJSON* item);
    // `icon` of every value of the shelf, in the reader's key order.
    engine::Array* shelf(KWJSON* shelf);
    // Every key of the object to its `shelf`.
    engine::Dictionary* shelfs(KWJSON* shelfs);
    // The single key "shelfs" holding `shelfs` of the document's "shelfs".
    engine::Dictionary* all(KWJSON* warehouse);
};

} // namespace GardeningJsonConverter
