#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPose.h"
#include "engine/skeleton/TrackEntry.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// A node that shows one skeleton and plays its animations: an AnimationState (see its header for
// the exact order of the start, end, complete and event listeners) stepped by the node's
// per-frame update, which the node schedules itself, so it plays while it is in a running scene.
// Tests may also call update(dt) directly.
//
// The skeleton data is shared: the node holds a reference to it (and to the atlas, when given),
// so data a cache has dropped stays alive for as long as a node uses it. The node draws in the
// skeleton's own space (origin at the skeleton's root, y up); its content size is whatever the
// caller sets.
class SkeletonAnimation : public Node {
public:
    // Null, with a log line, for null data.
    static SkeletonAnimation* createWithData(std::shared_ptr<const SkeletonData> data,
                                             std::shared_ptr<const Atlas> atlas = nullptr);
    // Reads the atlas and then the skeleton data (at the scale) from files found through the
    // search paths; null when either cannot be read (the reader logs why).
    static SkeletonAnimation* createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                             float scale = 1.0f);

    bool initWithData(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const Atlas> atlas);

    const std::shared_ptr<const SkeletonData>& getSkeletonData() const { return _data; }
    const std::shared_ptr<const Atlas>& getAtlas() const { return _atlas; }

    // ---- animations (AnimationState) ---------------------------------------------------------
    // Null for an unknown name or an invalid track, which is then ignored (one log line; the
    // current entry stays).
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0.0f);
    void clearTracks();
    void clearTrack(int trackIndex = 0);
    // Null when the track plays nothing.
    TrackEntry* getCurrent(int trackIndex = 0) const;
    // The play speed of this node's animations (1 is normal speed).
    void setTimeScale(float timeScale);
    float getTimeScale() const;

    void setStartListener(AnimationState::TrackListener listener);
    void setEndListener(AnimationState::TrackListener listener);
    void setCompleteListener(AnimationState::TrackListener listener);
    void setEventListener(AnimationState::EventListener listener);

    void update(float dt) override;

    // ---- the current pose --------------------------------------------------------------------
    // The box around the region attachments of the current pose, in the node's own space (not
    // moved, scaled or mirrored by the node's transform: callers that want it in the parent's
    // space apply the node's scale themselves). The zero rectangle when nothing is shown.
    Rect getBoundingBox() const override;
    const SlotData* findSlot(const std::string& slotName) const;
    // The corners of the slot's region attachment in the current pose, in the same space as the
    // bounding box (bottom left, bottom right, top right, top left of the unrotated box); empty
    // when there is no such slot or it shows no region attachment.
    std::optional<std::array<Vec2, 4>> getSlotRegionCorners(const std::string& slotName) const;

    std::string getDumpClassName() const override { return "SkeletonAnimation"; }
    // " track<i>=<animation>" for every track that plays something.
    std::string getDumpExtra() const override;

protected:
    SkeletonAnimation() = default;

private:
    // Brings the pose to the current animation times.
    const SkeletonPose& currentPose() const;

    std::shared_ptr<const SkeletonData> _data;
    std::shared_ptr<const Atlas> _atlas;
    std::unique_ptr<AnimationState> _state;
    mutable std::unique_ptr<SkeletonPose> _pose;
};

} // namespace engine
