#pragma once

#include <string>

namespace engine {

// One attachment of a skin. Only region attachments take part in the pose's bounds; the other
// kinds are kept by name and kind so that a skin lists everything its file holds.
struct AttachmentData {
    enum class Type { Region, Mesh, LinkedMesh, BoundingBox, Path, Point, Clipping };

    Type type = Type::Region;
    // The attachment's name in its slot (the key it is stored under).
    std::string name;
    // The atlas region it shows: the "path" member, else the "name" member, else the key. Empty
    // for kinds without a picture (bounding boxes, paths, points, clipping).
    std::string regionName;
    // Whether the region was found in the atlas the data was read with (false without an atlas).
    bool hasRegion = false;
    // The box in the bone's space: centre, rotation (degrees counter-clockwise), scale and size.
    // Positions and sizes are already multiplied by the reader's scale.
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float width = 0.0f;
    float height = 0.0f;
};

} // namespace engine
