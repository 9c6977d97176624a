/*
 * Turns a JSON document into a shared, read-only SkeletonData, or into one logged reason why it
 * cannot. Both public entry points lead to read(), which parses the text and runs one reader per
 * section in a fixed order. The readers for bones, slots and events record name-to-index maps, and
 * later sections use these to turn names into list indexes. Small helpers fetch a member, check
 * its kind and fill in a default; on trouble they call fail(), and the false it returns travels up
 * through the callers and ends the read.
 */
#include "engine/skeleton/SkeletonJson.h"

#include "engine/json/JsonParser.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

using Kind = JsonNode::Kind;

// The words carry their own article so that member() can join two of them into one sentence, such
// as "is a number, not a string".
const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::False:
    case Kind::True:
        return "a boolean";
    case Kind::Null:
        return "null";
    case Kind::Number:
        return "a number";
    case Kind::String:
        return "a string";
    case Kind::Array:
        return "an array";
    case Kind::Object:
        return "an object";
    }
    return "a value";
}

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// Matches exactly, so "Mesh" with a capital is unknown. Several spellings share one type: "mesh",
// "skinnedmesh" and "weightedmesh" all give Mesh. On false, `type` keeps the value it had.
bool attachmentType(std::string_view name, AttachmentData::Type& type)
{
    struct Entry {
        std::string_view name;
        AttachmentData::Type type;
    };
    static constexpr Entry kTypes[] = {
        {"region", AttachmentData::Type::Region},
        {"mesh", AttachmentData::Type::Mesh},
        {"skinnedmesh", AttachmentData::Type::Mesh},
        {"weightedmesh", AttachmentData::Type::Mesh},
        {"linkedmesh", AttachmentData::Type::LinkedMesh},
        {"boundingbox", AttachmentData::Type::BoundingBox},
        {"path", AttachmentData::Type::Path},
        {"point", AttachmentData::Type::Point},
        {"clipping", AttachmentData::Type::Clipping},
    };
    for (const Entry& entry : kTypes) {
        if (entry.name == name) {
            type = entry.type;
            return true;
        }
    }
    return false;
}

// Member names are matched as the JSON tree matches them: ignoring ASCII case.
bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds A to Z only and leaves other bytes alone, so the result does not depend on the
        // locale: "Rotate" equals "rotate", while accented letters must match byte for byte.
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) {
            return false;
        }
    }
    return true;
}

bool showsPicture(AttachmentData::Type type)
{
    return type == AttachmentData::Type::Region || type == AttachmentData::Type::Mesh ||
           type == AttachmentData::Type::LinkedMesh;
}

// The latest "time" of the keyframe objects (objects that are array elements) anywhere below the
// node, so that every kind of timeline counts toward the duration, including the kinds that are
// not otherwise read.
void latestKeyTime(const JsonNode* node, float& latest)
{
    // Only ever raises `latest`, so the caller's starting value is the result when no key is
    // found. The recursion goes as deep as the node is nested.
    for (const JsonNode* child = node->child(); child != nullptr; child = child->next()) {
        // The array test tells a keyframe from a named entry: a bone that happens to be called
        // "time" sits in an object and is not counted.
        if (node->kind() == Kind::Array && child->kind() == Kind::Object) {
            const JsonNode* time = child->getItem("time");
            // Timelines that are not otherwise read have not passed through number(), so kind and
            // finiteness are checked here; a key that fails is skipped instead of failing the
            // read.
            if (time != nullptr && time->kind() == Kind::Number && std::isfinite(time->floatValue())) {
                latest = std::max(latest, time->floatValue());
            }
        }
        if (child->kind() == Kind::Array || child->kind() == Kind::Object) {
            latestKeyTime(child, latest);
        }
    }
}

} // namespace

SkeletonJson::SkeletonJson(std::shared_ptr<const Atlas> atlas) : _atlas(std::move(atlas))
{
}

// Applies to reads that start afterwards, since lengths are multiplied while being read and data
// already returned is not touched.
void SkeletonJson::setScale(float scale)
{
    if (!std::isfinite(scale)) {
        Log::warning("SkeletonJson", "a scale that is not a finite number is ignored");
        return;
    }
    _scale = scale;
}

// Both early failures assign `_error` directly. fail() keeps a reason that is already there, and
// read(), which clears the old one, has not run yet, so a reason from an earlier read would
// otherwise remain.
std::shared_ptr<const SkeletonData> SkeletonJson::readSkeletonDataFile(const std::string& path)
{
    FileUtils* files = FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(path);
    if (fullPath.empty()) {
        _error = "file not found";
        Log::warning("SkeletonJson", path + ": " + _error);
        return nullptr;
    }
    Data bytes = files->getDataFromFile(fullPath);
    if (bytes.isNull()) {
        _error = "cannot be read";
        Log::warning("SkeletonJson", path + ": " + _error);
        return nullptr;
    }
    // The view borrows the bytes without copying them, which works because `bytes` lives until
    // read() has returned.
    return read(std::string_view(reinterpret_cast<const char*>(bytes.getBytes()), bytes.getSize()), path);
}

std::shared_ptr<const SkeletonData> SkeletonJson::readSkeletonData(std::string_view text)
{
    return read(text, "skeleton text");
}

std::shared_ptr<const SkeletonData> SkeletonJson::read(std::string_view text, const std::string& source)
{
    // The name maps belong to one document. Clearing them lets the same reader be used again;
    // leftover entries would report false duplicates or give indexes into another skeleton's
    // lists.
    _error.clear();
    _boneNames.clear();
    _slotNames.clear();
    _eventNames.clear();
    std::shared_ptr<const JsonNode> root = JsonParser::parse(text);
    auto data = std::make_shared<SkeletonData>();
    // `data` may be partly filled when a section fails; it is then dropped here, so callers get a
    // complete skeleton or null.
    bool ok = root != nullptr ? readRoot(root.get(), *data) : fail("not valid JSON");
    if (!ok) {
        Log::warning("SkeletonJson", source + ": " + _error);
        return nullptr;
    }
    return data;
}

// The && chain stops at the first section that fails. Each section may be missing, so `{}` reads
// as a skeleton with empty lists and zero bounds.
bool SkeletonJson::readRoot(const JsonNode* root, SkeletonData& data)
{
    if (root->kind() != Kind::Object) {
        return fail("the document is not an object");
    }
    // Events come before animations, which refer to them; bones before slots before skins.
    return readHeader(root, data) && readBones(root, data) && readSlots(root, data) && readSkins(root, data) &&
           readEvents(root, data) && readAnimations(root, data);
}

// The first reason wins; a later call during the same read cannot replace it. The result is always
// false, so that a caller can record the reason and leave in one statement.
bool SkeletonJson::fail(std::string reason)
{
    if (_error.empty()) {
        _error = std::move(reason);
    }
    return false;
}

// True has two meanings: `out` is the wanted node, or null for a missing member, so callers must
// test it. An explicit JSON null is a node of another kind and fails. For slot "arm" with "bone":
// 5 the reason reads: slot "arm": "bone" is a number, not a string.
bool SkeletonJson::member(const JsonNode* object, std::string_view key, JsonNode::Kind kind, const std::string& where,
                          const JsonNode*& out)
{
    out = object->getItem(key);
    if (out == nullptr || out->kind() == kind) {
        return true;
    }
    return fail(where + ": " + quoted(key) + " is " + kindName(out->kind()) + ", not " + kindName(kind));
}

bool SkeletonJson::number(const JsonNode* object, std::string_view key, float defaultValue, const std::string& where,
                          float& out)
{
    const JsonNode* item = nullptr;
    if (!member(object, key, Kind::Number, where, item)) {
        return false;
    }
    out = item != nullptr ? item->floatValue() : defaultValue;
    if (!std::isfinite(out)) {
        return fail(where + ": " + quoted(key) + " is not a finite number");
    }
    return true;
}

bool SkeletonJson::integer(const JsonNode* object, std::string_view key, int defaultValue, const std::string& where,
                           int& out)
{
    const JsonNode* item = nullptr;
    if (!member(object, key, Kind::Number, where, item)) {
        return false;
    }
    out = item != nullptr ? item->intValue() : defaultValue;
    return true;
}

// `defaultValue` is copied into `out` only when the member is missing; an empty string in the file
// counts as present and does not bring the default back.
bool SkeletonJson::text(const JsonNode* object, std::string_view key, std::string_view defaultValue,
                        const std::string& where, std::string& out)
{
    const JsonNode* item = nullptr;
    if (!member(object, key, Kind::String, where, item)) {
        return false;
    }
    out = item != nullptr ? item->text() : std::string(defaultValue);
    return true;
}

// Equal times pass: 0, 0.5, 0.5 is accepted, while 0, 0.5, 0.3 fails at the third key. Callers
// start `previous` at 0 and then pass the last time accepted.
bool SkeletonJson::keyTime(const JsonNode* key, float previous, const std::string& where, float& out)
{
    if (!number(key, "time", 0.0f, where, out)) {
        return false;
    }
    // Tested before the order, so that a negative first key gets its own reason instead of being
    // reported as out of order.
    if (out < 0.0f) {
        return fail(where + ": a keyframe time is negative");
    }
    if (out < previous) {
        return fail(where + ": keyframes are not in time order");
    }
    return true;
}

bool SkeletonJson::readHeader(const JsonNode* root, SkeletonData& data)
{
    const JsonNode* header = nullptr;
    if (!member(root, "skeleton", Kind::Object, "the document", header)) {
        return false;
    }
    if (header == nullptr) {
        return true;
    }
    const std::string where = "skeleton";
    if (!text(header, "hash", "", where, data._hash) || !text(header, "spine", "", where, data._version) ||
        !number(header, "x", 0.0f, where, data._x) || !number(header, "y", 0.0f, where, data._y) ||
        !number(header, "width", 0.0f, where, data._width) || !number(header, "height", 0.0f, where, data._height)) {
        return false;
    }
    data._x *= _scale;
    data._y *= _scale;
    data._width *= _scale;
    data._height *= _scale;
    return true;
}

// Fills `_boneNames` along with the list, so a bone's index equals its position in the file:
// "root" gets 0, and a following "hip" with parent "root" gets 1 and parent index 0.
bool SkeletonJson::readBones(const JsonNode* root, SkeletonData& data)
{
    const JsonNode* bones = nullptr;
    if (!member(root, "bones", Kind::Array, "the document", bones)) {
        return false;
    }
    if (bones == nullptr) {
        return true;
    }
    for (const JsonNode* node = bones->child(); node != nullptr; node = node->next()) {
        std::string where = "bone " + std::to_string(data._bones.size());
        if (node->kind() != Kind::Object) {
            return fail(where + " is not an object");
        }
        BoneData bone;
        if (!text(node, "name", "", where, bone.name)) {
            return false;
        }
        if (bone.name.empty()) {
            return fail(where + " has no name");
        }
        where = "bone " + quoted(bone.name);
        if (_boneNames.count(bone.name) != 0) {
            return fail(where + " is defined twice");
        }
        std::string parent;
        if (!text(node, "parent", "", where, parent)) {
            return false;
        }
        // The bone itself is not in the map yet, so naming itself as parent fails just like naming
        // a later one. Hence a parent's index is always below its child's, and one pass from the
        // front meets parents first.
        if (!parent.empty()) {
            auto found = _boneNames.find(parent);
            if (found == _boneNames.end()) {
                return fail(where + ": the parent " + quoted(parent) + " is not a bone listed before it");
            }
            bone.parent = found->second;
        }
        if (!number(node, "length", 0.0f, where, bone.length) || !number(node, "x", 0.0f, where, bone.x) ||
            !number(node, "y", 0.0f, where, bone.y) || !number(node, "rotation", 0.0f, where, bone.rotation) ||
            !number(node, "scaleX", 1.0f, where, bone.scaleX) || !number(node, "scaleY", 1.0f, where, bone.scaleY)) {
            return false;
        }
        // Rotation and the scale factors are not lengths and stay as written: at scale 0.5, x 20
        // becomes 10 while rotation 90 stays 90.
        bone.length *= _scale;
        bone.x *= _scale;
        bone.y *= _scale;
        // Must come before the push: the size is still the new bone's index, and the move may
        // empty its name.
        _boneNames.emplace(bone.name, static_cast<int>(data._bones.size()));
        data._bones.push_back(std::move(bone));
    }
    return true;
}

// Needs the bones read first. The attachment name is stored without a check, because the skins
// that define attachments are read later.
bool SkeletonJson::readSlots(const JsonNode* root, SkeletonData& data)
{
    const JsonNode* slots = nullptr;
    if (!member(root, "slots", Kind::Array, "the document", slots)) {
        return false;
    }
    if (slots == nullptr) {
        return true;
    }
    for (const JsonNode* node = slots->child(); node != nullptr; node = node->next()) {
        std::string where = "slot " + std::to_string(data._slots.size());
        if (node->kind() != Kind::Object) {
            return fail(where + " is not an object");
        }
        SlotData slot;
        if (!text(node, "name", "", where, slot.name)) {
            return false;
        }
        if (slot.name.empty()) {
            return fail(where + " has no name");
        }
        where = "slot " + quoted(slot.name);
        if (_slotNames.count(slot.name) != 0) {
            return fail(where + " is defined twice");
        }
        std::string bone;
        if (!text(node, "bone", "", where, bone) || !text(node, "attachment", "", where, slot.attachmentName)) {
            return false;
        }
        // A slot without a "bone" fails here too: the name defaults to "", which readBones() never
        // registers.
        auto found = _boneNames.find(bone);
        if (found == _boneNames.end()) {
            return fail(where + ": the bone " + quoted(bone) + " does not exist");
        }
        slot.bone = found->second;
        _slotNames.emplace(slot.name, static_cast<int>(data._slots.size()));
        data._slots.push_back(std::move(slot));
    }
    return true;
}

bool SkeletonJson::readSkins(const JsonNode* root, SkeletonData& data)
{
    // Fetched without member(), which accepts a single kind, while skins may be an object or an
    // array.
    const JsonNode* skins = root->getItem("skins");
    if (skins == nullptr) {
        return true;
    }
    // Older files key the skins by name; newer ones list them, each with its name.
    if (skins->kind() == Kind::Object) {
        for (const JsonNode* node = skins->child(); node != nullptr; node = node->next()) {
            if (!readSkin(node->name(), node, data)) {
                return false;
            }
        }
        return true;
    }
    if (skins->kind() != Kind::Array) {
        return fail(std::string("the document: \"skins\" is ") + kindName(skins->kind()) +
                    ", not an object or an array");
    }
    for (const JsonNode* node = skins->child(); node != nullptr; node = node->next()) {
        std::string where = "skin " + std::to_string(data._skins.size());
        if (node->kind() != Kind::Object) {
            return fail(where + " is not an object");
        }
        std::string name;
        const JsonNode* attachments = nullptr;
        if (!text(node, "name", "", where, name) || !member(node, "attachments", Kind::Object, where, attachments)) {
            return false;
        }
        // An entry without "attachments" hands readSkin() a null and becomes an empty skin.
        if (!readSkin(name, attachments, data)) {
            return false;
        }
    }
    return true;
}

// Takes the object that maps slots to attachments, from either layout. Skins have no name map, so
// duplicates are found by searching the ones already stored; the skin is added only when
// everything in it was read.
bool SkeletonJson::readSkin(const std::string& name, const JsonNode* slots, SkeletonData& data)
{
    std::string where = "skin " + quoted(name);
    if (name.empty()) {
        return fail("a skin has no name");
    }
    if (data.findSkin(name) != nullptr) {
        return fail(where + " is defined twice");
    }
    Skin skin(name);
    if (slots != nullptr && slots->kind() != Kind::Object) {
        return fail(where + " is not an object");
    }
    for (const JsonNode* slot = slots != nullptr ? slots->child() : nullptr; slot != nullptr; slot = slot->next()) {
        auto found = _slotNames.find(slot->name());
        if (found == _slotNames.end()) {
            return fail(where + ": the slot " + quoted(slot->name()) + " does not exist");
        }
        if (slot->kind() != Kind::Object) {
            return fail(where + ", slot " + quoted(slot->name()) + ": not an object");
        }
        for (const JsonNode* node = slot->child(); node != nullptr; node = node->next()) {
            AttachmentData attachment;
            // The member's key becomes the attachment's name; its own "name" and "path" members
            // only choose the region.
            attachment.name = node->name();
            if (!readAttachment(node, where + ", attachment " + quoted(node->name()), attachment)) {
                return false;
            }
            skin.addAttachment(found->second, std::move(attachment));
        }
    }
    data._skins.push_back(std::move(skin));
    return true;
}

// Expects `attachment.name` to be set already, as the region name falls back on it. For key "head"
// with no other names the region is "head"; "name": "head2" makes it "head2", and "path":
// "img/head" overrides both.
bool SkeletonJson::readAttachment(const JsonNode* node, const std::string& where, AttachmentData& attachment)
{
    if (node->kind() != Kind::Object) {
        return fail(where + " is not an object");
    }
    std::string type;
    std::string shownName;
    std::string path;
    if (!text(node, "type", "region", where, type) || !text(node, "name", attachment.name, where, shownName) ||
        !text(node, "path", shownName, where, path)) {
        return false;
    }
    if (!attachmentType(type, attachment.type)) {
        return fail(where + ": unknown type " + quoted(type));
    }
    if (!number(node, "x", 0.0f, where, attachment.x) || !number(node, "y", 0.0f, where, attachment.y) ||
        !number(node, "rotation", 0.0f, where, attachment.rotation) ||
        !number(node, "scaleX", 1.0f, where, attachment.scaleX) ||
        !number(node, "scaleY", 1.0f, where, attachment.scaleY) ||
        !number(node, "width", 0.0f, where, attachment.width) ||
        !number(node, "height", 0.0f, where, attachment.height)) {
        return false;
    }
    attachment.x *= _scale;
    attachment.y *= _scale;
    attachment.width *= _scale;
    attachment.height *= _scale;
    if (!showsPicture(attachment.type)) {
        return true;
    }
    attachment.regionName = path;
    // The region name is already stored, so data read without an atlas still tells which picture
    // is meant.
    if (_atlas == nullptr) {
        return true;
    }
    if (_atlas->findRegion(path) == nullptr) {
        return fail(where + ": the atlas has no region " + quoted(path));
    }
    attachment.hasRegion = true;
    return true;
}

// Goes through the children one by one instead of asking by key, because getItem() ignores case
// while `_eventNames` does not: "Step" and "step" remain two events.
bool SkeletonJson::readEvents(const JsonNode* root, SkeletonData& data)
{
    const JsonNode* events = nullptr;
    if (!member(root, "events", Kind::Object, "the document", events)) {
        return false;
    }
    for (const JsonNode* node = events != nullptr ? events->child() : nullptr; node != nullptr; node = node->next()) {
        std::string where = "event " + quoted(node->name());
        if (node->kind() != Kind::Object) {
            return fail(where + " is not an object");
        }
        if (node->name().empty()) {
            return fail("an event has no name");
        }
        if (_eventNames.count(node->name()) != 0) {
            return fail(where + " is defined twice");
        }
        EventData event;
        event.name = node->name();
        if (!integer(node, "int", 0, where, event.intValue) || !number(node, "float", 0.0f, where, event.floatValue) ||
            !text(node, "string", "", where, event.stringValue)) {
            return false;
        }
        _eventNames.emplace(event.name, static_cast<int>(data._events.size()));
        data._events.push_back(std::move(event));
    }
    return true;
}

// Each animation is built apart and appended once complete. Duplicates are found by searching the
// finished ones, as animations have no name map.
bool SkeletonJson::readAnimations(const JsonNode* root, SkeletonData& data)
{
    const JsonNode* animations = nullptr;
    if (!member(root, "animations", Kind::Object, "the document", animations)) {
        return false;
    }
    for (const JsonNode* node = animations != nullptr ? animations->child() : nullptr; node != nullptr;
         node = node->next()) {
        if (node->name().empty()) {
            return fail("an animation has no name");
        }
        if (data.findAnimation(node->name()) != nullptr) {
            return fail("animation " + quoted(node->name()) + " is defined twice");
        }
        AnimationData animation(node->name());
        if (!readAnimation(node, data, animation)) {
            return false;
        }
        data._animations.push_back(std::move(animation));
    }
    return true;
}

// Reads bone timelines and event keys into `animation`, checks the slot entries, and measures the
// duration last. `data` must already hold the events.
bool SkeletonJson::readAnimation(const JsonNode* node, const SkeletonData& data, AnimationData& animation)
{
    const std::string where = "animation " + quoted(animation.getName());
    if (node->kind() != Kind::Object) {
        return fail(where + " is not an object");
    }
    const JsonNode* bones = nullptr;
    const JsonNode* slots = nullptr;
    const JsonNode* events = nullptr;
    if (!member(node, "bones", Kind::Object, where, bones) || !member(node, "slots", Kind::Object, where, slots) ||
        !member(node, "events", Kind::Array, where, events)) {
        return false;
    }
    for (const JsonNode* bone = bones != nullptr ? bones->child() : nullptr; bone != nullptr; bone = bone->next()) {
        std::string boneWhere = where + ", bone " + quoted(bone->name());
        auto found = _boneNames.find(bone->name());
        if (found == _boneNames.end()) {
            return fail(boneWhere + ": no such bone");
        }
        if (bone->kind() != Kind::Object) {
            return fail(boneWhere + " is not an object");
        }
        for (const JsonNode* keys = bone->child(); keys != nullptr; keys = keys->next()) {
            AnimationData::BoneTimeline timeline;
            timeline.bone = found->second;
            const std::string& kind = keys->name();
            if (sameName(kind, "rotate")) {
                timeline.kind = AnimationData::TimelineKind::Rotate;
            } else if (sameName(kind, "translate")) {
                timeline.kind = AnimationData::TimelineKind::Translate;
            } else if (sameName(kind, "scale")) {
                timeline.kind = AnimationData::TimelineKind::Scale;
            } else {
                // Shear and later kinds only count toward the duration.
                continue;
            }
            if (!readBoneTimeline(keys, boneWhere + ", " + kind, timeline)) {
                return false;
            }
            // A timeline with no keys is dropped, so each stored one has at least a first key to
            // work with.
            if (!timeline.keys.empty()) {
                animation._boneTimelines.push_back(std::move(timeline));
            }
        }
    }
    if (!checkSlotTimelines(slots, where) || !readEventKeys(events, data, animation)) {
        return false;
    }
    // Measured over the whole node, not just the stored timelines. With a rotate key at 0.5, an
    // event at 1.2 and a slot key at 1.5, the duration is 1.5; with no keys it is 0.
    float latest = 0.0f;
    latestKeyTime(node, latest);
    animation._duration = latest;
    return true;
}

// The caller must set `timeline.kind` first, since it decides which members are read, their
// defaults and whether they are scaled.
bool SkeletonJson::readBoneTimeline(const JsonNode* keys, const std::string& where,
                                    AnimationData::BoneTimeline& timeline)
{
    if (keys->kind() != Kind::Array) {
        return fail(where + " is not an array");
    }
    float previous = 0.0f;
    for (const JsonNode* node = keys->child(); node != nullptr; node = node->next()) {
        if (node->kind() != Kind::Object) {
            return fail(where + ": a keyframe is not an object");
        }
        AnimationData::Key key;
        if (!keyTime(node, previous, where, key.time)) {
            return false;
        }
        previous = key.time;
        bool ok = true;
        switch (timeline.kind) {
        case AnimationData::TimelineKind::Rotate: {
            // Older files call the angle "angle", newer ones "value".
            float value = 0.0f;
            // The first result serves as the default of the second, so "angle" wins when both are
            // present: "value": 30 alone gives 30, and adding "angle": 45 gives 45.
            ok = number(node, "value", 0.0f, where, value) && number(node, "angle", value, where, key.x);
            break;
        }
        case AnimationData::TimelineKind::Translate:
            ok = number(node, "x", 0.0f, where, key.x) && number(node, "y", 0.0f, where, key.y);
            key.x *= _scale;
            key.y *= _scale;
            break;
        case AnimationData::TimelineKind::Scale:
            // A missing factor means 1, which leaves the size unchanged, whereas a missing offset
            // above means 0.
            ok = number(node, "x", 1.0f, where, key.x) && number(node, "y", 1.0f, where, key.y);
            break;
        }
        if (!ok) {
            return false;
        }
        timeline.keys.push_back(key);
    }
    return true;
}

// Looks no deeper than each slot's entry being an object; the timelines inside are not checked, so
// their key order cannot fail a read.
bool SkeletonJson::checkSlotTimelines(const JsonNode* slots, const std::string& where)
{
    // Slot timelines (attachment, colour) are not applied to the pose; their slots must exist all
    // the same, and their keys count toward the duration.
    for (const JsonNode* slot = slots != nullptr ? slots->child() : nullptr; slot != nullptr; slot = slot->next()) {
        if (_slotNames.count(slot->name()) == 0) {
            return fail(where + ", slot " + quoted(slot->name()) + ": no such slot");
        }
        if (slot->kind() != Kind::Object) {
            return fail(where + ", slot " + quoted(slot->name()) + " is not an object");
        }
    }
    return true;
}

bool SkeletonJson::readEventKeys(const JsonNode* keys, const SkeletonData& data, AnimationData& animation)
{
    const std::string where = "animation " + quoted(animation.getName()) + ", events";
    float previous = 0.0f;
    for (const JsonNode* node = keys != nullptr ? keys->child() : nullptr; node != nullptr; node = node->next()) {
        if (node->kind() != Kind::Object) {
            return fail(where + ": a keyframe is not an object");
        }
        AnimationData::EventKey key;
        std::string name;
        if (!keyTime(node, previous, where, key.time) || !text(node, "name", "", where, name)) {
            return false;
        }
        previous = key.time;
        // A key without a "name" looks up "" and fails, as readEvents() admits no empty name.
        auto found = _eventNames.find(name);
        if (found == _eventNames.end()) {
            return fail(where + ": the event " + quoted(name) + " is not defined");
        }
        key.event = found->second;
        // The index fits this list because readEvents() filled the map and the list together.
        const EventData& event = data.getEvents()[key.event];
        // Each value falls back on its own: if event "step" has int 3 and float 1, a key giving
        // only float 0.5 stores 3 and 0.5.
        if (!integer(node, "int", event.intValue, where, key.intValue) ||
            !number(node, "float", event.floatValue, where, key.floatValue) ||
            !text(node, "string", event.stringValue, where, key.stringValue)) {
            return false;
        }
        animation._eventKeys.push_back(std::move(key));
    }
    return true;
}

} // namespace engine
