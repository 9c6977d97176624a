#pragma once

#include "engine/base/Geometry.h"
#include "engine/skeleton/AttachmentData.h"
#include "engine/skeleton/SkeletonData.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// The bones of one skeleton in one pose, and what follows from them: each bone's world transform
// (into the skeleton's own space: origin at the skeleton's root, y up, the space a skeleton node
// draws in) and the placed corners of the slots' region attachments.
//
// What is posed: bone position, rotation and scale. Every bone inherits its parent's whole
// transform; shear and the slots' attachment, colour and draw-order keys are not applied, so each
// slot shows its setup attachment from the default skin.
class SkeletonPose {
public:
    struct Bone {
        float x = 0.0f;
        float y = 0.0f;
        float rotation = 0.0f;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        // Bone space to skeleton space, valid after updateWorldTransforms().
        AffineTransform world;
    };

    // `data` must not be null.
    explicit SkeletonPose(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& getData() const { return *_data; }

    // Every bone back to its setup values.
    void setToSetupPose();
    Bone& getBone(int index) { return _bones[index]; }
    const Bone& getBone(int index) const { return _bones[index]; }
    // Recomputes the world transforms from the bones' local values, parents first.
    void updateWorldTransforms();

    // The attachment the slot shows (its setup attachment in the default skin); null for an index
    // out of range, a slot without attachment, or a name the default skin does not hold.
    const AttachmentData* getSlotAttachment(int slotIndex) const;
    // The four corners, in skeleton space, of the slot's region attachment: bottom left, bottom
    // right, top right, top left of the box before its rotation. Empty when the slot shows no
    // region attachment.
    std::optional<std::array<Vec2, 4>> getRegionCorners(int slotIndex) const;
    // The smallest upright rectangle holding the corners of every region attachment shown; the
    // zero rectangle when no slot shows one.
    Rect getBounds() const;

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<Bone> _bones;
};

} // namespace engine
