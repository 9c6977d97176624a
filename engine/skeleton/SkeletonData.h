#pragma once

#include "engine/skeleton/AnimationData.h"
#include "engine/skeleton/BoneData.h"
#include "engine/skeleton/EventData.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/SlotData.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Everything one skeleton file holds, read once by SkeletonJson and never changed afterwards, so
// that any number of skeleton nodes can share it through a std::shared_ptr<const SkeletonData>.
// Every list is in file order and every name is unique within its list; lookups compare names
// exactly.
class SkeletonData {
public:
    const std::vector<BoneData>& getBones() const { return _bones; }
    const std::vector<SlotData>& getSlots() const { return _slots; }
    const std::vector<Skin>& getSkins() const { return _skins; }
    const std::vector<EventData>& getEvents() const { return _events; }
    const std::vector<AnimationData>& getAnimations() const { return _animations; }

    // Index into the list, or -1 when there is no such name.
    int findBoneIndex(std::string_view name) const;
    int findSlotIndex(std::string_view name) const;
    int findEventIndex(std::string_view name) const;

    // Null when there is no such name.
    const BoneData* findBone(std::string_view name) const;
    const SlotData* findSlot(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    const EventData* findEvent(std::string_view name) const;
    const AnimationData* findAnimation(std::string_view name) const;
    // The skin named "default"; null when the file has none.
    const Skin* getDefaultSkin() const { return findSkin("default"); }

    // The "skeleton" header: the bounds the editor measured (scaled like every other length),
    // the file's hash and the editor version that wrote it ("" when missing).
    float getX() const { return _x; }
    float getY() const { return _y; }
    float getWidth() const { return _width; }
    float getHeight() const { return _height; }
    const std::string& getHash() const { return _hash; }
    const std::string& getVersion() const { return _version; }

private:
    friend class SkeletonJson;

    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<Skin> _skins;
    std::vector<EventData> _events;
    std::vector<AnimationData> _animations;
    float _x = 0.0f;
    float _y = 0.0f;
    float _width = 0.0f;
    float _height = 0.0f;
    std::string _hash;
    std::string _version;
};

} // namespace engine
