#pragma once

#include "engine/json/JsonNode.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Reads skeleton data from the JSON layout described in FORMAT.md. Every length (bone and
// attachment positions and sizes, translate keys, the skeleton's bounds) is multiplied by the
// scale. With an atlas, every attachment that shows a picture must name a region of it; without
// one, region names are kept unchecked.
//
// A read fails, with no data and one warning naming the source and the reason (also kept for
// getError()), for text that is not JSON, a member of the wrong kind, a number that is not finite,
// a missing or repeated name, a reference to an unknown bone, slot, event or region, a parent
// listed after its child, an unknown attachment type, or keyframes that are not in time order.
class SkeletonJson {
public:
    explicit SkeletonJson(std::shared_ptr<const Atlas> atlas = nullptr);

    // A scale that is not a finite number is refused with a log line; the scale stays.
    void setScale(float scale);
    float getScale() const { return _scale; }

    // The file is found through FileUtils' search paths.
    std::shared_ptr<const SkeletonData> readSkeletonDataFile(const std::string& path);
    std::shared_ptr<const SkeletonData> readSkeletonData(std::string_view text);

    // Why the last read failed; empty after a read that succeeded.
    const std::string& getError() const { return _error; }

private:
    using Names = std::unordered_map<std::string, int>;

    std::shared_ptr<const SkeletonData> read(std::string_view text, const std::string& source);
    bool readRoot(const JsonNode* root, SkeletonData& data);
    bool readHeader(const JsonNode* root, SkeletonData& data);
    bool readBones(const JsonNode* root, SkeletonData& data);
    bool readSlots(const JsonNode* root, SkeletonData& data);
    bool readSkins(const JsonNode* root, SkeletonData& data);
    bool readSkin(const std::string& name, const JsonNode* slots, SkeletonData& data);
    bool readAttachment(const JsonNode* node, const std::string& where, AttachmentData& attachment);
    bool readEvents(const JsonNode* root, SkeletonData& data);
    bool readAnimations(const JsonNode* root, SkeletonData& data);
    bool readAnimation(const JsonNode* node, const SkeletonData& data, AnimationData& animation);
    bool readBoneTimeline(const JsonNode* keys, const std::string& where, AnimationData::BoneTimeline& timeline);
    bool readEventKeys(const JsonNode* keys, const SkeletonData& data, AnimationData& animation);
    bool checkSlotTimelines(const JsonNode* slots, const std::string& where);

    // The member of that name when it has the kind; null when it is missing. A member of another
    // kind fails the read.
    bool member(const JsonNode* object, std::string_view key, JsonNode::Kind kind, const std::string& where,
                const JsonNode*& out);
    // The member's value; the default when it is missing. One of another kind fails the read, as
    // does a number that is not finite as a float.
    bool number(const JsonNode* object, std::string_view key, float defaultValue, const std::string& where, float& out);
    bool integer(const JsonNode* object, std::string_view key, int defaultValue, const std::string& where, int& out);
    bool text(const JsonNode* object, std::string_view key, std::string_view defaultValue, const std::string& where,
              std::string& out);
    // A keyframe's time: missing means 0; it must be finite, not negative and not before `previous`.
    bool keyTime(const JsonNode* key, float previous, const std::string& where, float& out);
    bool fail(std::string reason);

    std::shared_ptr<const Atlas> _atlas;
    float _scale = 1.0f;
    std::string _error;
    Names _boneNames;
    Names _slotNames;
    Names _eventNames;
};

} // namespace engine
