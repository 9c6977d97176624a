/*
 * Poses a skeleton in two stages: local bone values are set first, then turned into world
 * transforms, from which slot corners and bounds are computed on request. The queries read the
 * stored world transforms and never refresh them, so after changing a bone through getBone or
 * setToSetupPose, updateWorldTransforms must run before getRegionCorners or getBounds. Bones are
 * matched to their setup data by index, and the skeleton data itself is shared and read only.
 */
#include "engine/skeleton/SkeletonPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

namespace {

// Rotation (degrees counter-clockwise), then scale, then translation: the mapping from a child
// space into the space it is placed in.
AffineTransform placement(float x, float y, float rotation, float scaleX, float scaleY)
{
    float radians = rotation * std::numbers::pi_v<float> / 180.0f;
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    AffineTransform t;
    // a and b are where the child's x axis lands, c and d where its y axis lands: rotation 90 with
    // scaleX 2 sends (1, 0) to about (0, 2).
    t.a = cosine * scaleX;
    t.b = sine * scaleX;
    t.c = -sine * scaleY;
    t.d = cosine * scaleY;
    t.tx = x;
    t.ty = y;
    return t;
}

} // namespace

SkeletonPose::SkeletonPose(std::shared_ptr<const SkeletonData> data) : _data(std::move(data))
{
    // Must come before setToSetupPose, which writes the bones by index.
    _bones.resize(_data->getBones().size());
    setToSetupPose();
    updateWorldTransforms();
}

// Leaves each bone's world transform as it was.
void SkeletonPose::setToSetupPose()
{
    const std::vector<BoneData>& setup = _data->getBones();
    for (std::size_t i = 0; i < setup.size(); ++i) {
        Bone& bone = _bones[i];
        bone.x = setup[i].x;
        bone.y = setup[i].y;
        bone.rotation = setup[i].rotation;
        bone.scaleX = setup[i].scaleX;
        bone.scaleY = setup[i].scaleY;
    }
}

void SkeletonPose::updateWorldTransforms()
{
    const std::vector<BoneData>& setup = _data->getBones();
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        Bone& bone = _bones[i];
        AffineTransform local = placement(bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY);
        // A negative parent marks a root, whose local placement already is its world transform.
        int parent = setup[i].parent;
        // The reader only accepts parents listed before their children, so the parent's world
        // transform is already up to date here.
        bone.world = parent >= 0 && parent < static_cast<int>(i) ? local.concat(_bones[parent].world) : local;
    }
}

const AttachmentData* SkeletonPose::getSlotAttachment(int slotIndex) const
{
    const std::vector<SlotData>& slots = _data->getSlots();
    if (slotIndex < 0 || slotIndex >= static_cast<int>(slots.size())) {
        return nullptr;
    }
    const SlotData& slot = slots[slotIndex];
    const Skin* skin = _data->getDefaultSkin();
    if (slot.attachmentName.empty() || skin == nullptr) {
        return nullptr;
    }
    // The result points into the skin, so it is not the caller's to delete.
    return skin->getAttachment(slotIndex, slot.attachmentName);
}

std::optional<std::array<Vec2, 4>> SkeletonPose::getRegionCorners(int slotIndex) const
{
    const AttachmentData* attachment = getSlotAttachment(slotIndex);
    if (attachment == nullptr || attachment->type != AttachmentData::Type::Region) {
        return std::nullopt;
    }
    const SlotData& slot = _data->getSlots()[slotIndex];
    // Goes from attachment space to bone space, then on to skeleton space.
    AffineTransform box =
        placement(attachment->x, attachment->y, attachment->rotation, attachment->scaleX, attachment->scaleY)
            .concat(_bones[slot.bone].world);
    // The box is centred on the attachment's origin: 40 by 20 runs from (-20, -10) to (20, 10)
    // before placement.
    float halfWidth = attachment->width / 2.0f;
    float halfHeight = attachment->height / 2.0f;
    return std::array<Vec2, 4>{box.apply(Vec2(-halfWidth, -halfHeight)), box.apply(Vec2(halfWidth, -halfHeight)),
                               box.apply(Vec2(halfWidth, halfHeight)), box.apply(Vec2(-halfWidth, halfHeight))};
}

Rect SkeletonPose::getBounds() const
{
    bool any = false;
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
    int slotCount = static_cast<int>(_data->getSlots().size());
    for (int slot = 0; slot < slotCount; ++slot) {
        std::optional<std::array<Vec2, 4>> corners = getRegionCorners(slot);
        if (!corners) {
            continue;
        }
        for (const Vec2& corner : *corners) {
            // The first corner seeds all four extremes. Starting from the zeros instead would pull
            // the origin into the box: corners between x 5 and 9 would give a minX of 0.
            if (!any) {
                minX = maxX = corner.x;
                minY = maxY = corner.y;
                any = true;
                continue;
            }
            minX = std::min(minX, corner.x);
            minY = std::min(minY, corner.y);
            maxX = std::max(maxX, corner.x);
            maxY = std::max(maxY, corner.y);
        }
    }
    if (!any) {
        return Rect::ZERO;
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

} // namespace engine
