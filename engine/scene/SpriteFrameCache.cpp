/*
 * Loads sprite sheets from property lists into a map of named frames and finds frames by name or
 * alias. addFromFile locates the sheet and its texture, a reader chosen by the sheet's format
 * turns each entry into FrameValues, and addFrame converts those to points and stores the frame.
 * _loadedFiles keeps a sheet from being read twice, so the methods that remove frames also forget
 * loaded sheets; otherwise adding the sheet again would not bring its frames back. A purge hook on
 * the director drops frames that nobody but the cache holds.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/PropertyList.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

namespace engine {
namespace {

constexpr const char* kTag = "SpriteFrameCache";

// The slot may be empty: destroyInstance clears it and the next getInstance fills it again, so
// code that runs later, such as the purge hook, must test it.
std::unique_ptr<SpriteFrameCache>& instanceSlot()
{
    static std::unique_ptr<SpriteFrameCache> instance;
    return instance;
}

// A missing key yields the shared null value instead of an error, and the map is not changed. The
// reference is good for as long as the map is.
const Value& valueAt(const ValueMap& map, const char* key)
{
    auto found = map.find(key);
    return found == map.end() ? Value::Null : found->second;
}

// Null means either a missing key or a value of another type. The pointer points into the given
// map, so that map must outlive it.
const ValueMap* mapAt(const ValueMap& map, const char* key)
{
    const Value& value = valueAt(map, key);
    return value.getType() == Value::Type::MAP ? &value.asValueMap() : nullptr;
}

// Reads exactly `count` numbers from texts such as "{{2,4},{30,20}}" or "{3, -1.5}": braces,
// commas and blanks separate the numbers, and anything else makes the text malformed.
bool parseNumbers(const std::string& text, float* out, int count)
{
    int found = 0;
    const char* p = text.c_str();
    while (*p != '\0') {
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t') {
            ++p;
            continue;
        }
        char* end = nullptr;
        const float number = std::strtof(p, &end);
        // A number must be followed by a separator or the end of the text, so "12px" is malformed
        // although strtof reads 12 from it. When strtof reads nothing, end equals p; that must
        // fail too, or the loop would never move on.
        const bool separated =
            end != p && (*end == '\0' || *end == '{' || *end == '}' || *end == ',' || *end == ' ' || *end == '\t');
        // The count is tested before the write, so a surplus number is refused instead of running
        // past the end of out. strtof also accepts "inf" and "nan", which isfinite turns away.
        if (!separated || found == count || !std::isfinite(number)) {
            return false;
        }
        out[found++] = number;
        p = end;
    }
    // Too few numbers fail here: "{3, -1.5}" leaves found at 2, which suits a point or a size but
    // not a rect.
    return found == count;
}

std::optional<Rect> rectFrom(const Value& value)
{
    float n[4];
    // On failure n may be partly unset, so it is read only after parseNumbers has returned true.
    if (!parseNumbers(value.asString(), n, 4)) {
        return std::nullopt;
    }
    return Rect(n[0], n[1], n[2], n[3]);
}

std::optional<Vec2> pointFrom(const Value& value)
{
    float n[2];
    if (!parseNumbers(value.asString(), n, 2)) {
        return std::nullopt;
    }
    return Vec2(n[0], n[1]);
}

std::optional<Size> sizeFrom(const Value& value)
{
    float n[2];
    if (!parseNumbers(value.asString(), n, 2)) {
        return std::nullopt;
    }
    return Size(n[0], n[1]);
}

std::string directoryOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    // The slash is kept so that a file name can be appended directly: "ui/menu.plist" gives "ui/",
    // and "menu.plist" gives an empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a directory, so "v1.2/hero" becomes "v1.2/hero.png",
    // while "ui/hero.plist" becomes "ui/hero.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return path + ".png";
    }
    return path.substr(0, dot) + ".png";
}

// A frame as read from a sheet, still in pixels.
struct FrameValues {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
    // Stays true for the numbered format, whose reader has no text to parse and so never reports a
    // malformed frame.
    bool ok = true;
};

FrameValues readNumberedFrame(const ValueMap& frame)
{
    FrameValues v;
    v.rect = Rect(valueAt(frame, "x").asFloat(), valueAt(frame, "y").asFloat(), valueAt(frame, "width").asFloat(),
                  valueAt(frame, "height").asFloat());
    v.offset = Vec2(valueAt(frame, "offsetX").asFloat(), valueAt(frame, "offsetY").asFloat());
    // The sign of the untrimmed size is dropped, so an originalWidth of -64 counts as 64.
    v.originalSize = Size(std::fabs(valueAt(frame, "originalWidth").asFloat()),
                          std::fabs(valueAt(frame, "originalHeight").asFloat()));
    return v;
}

FrameValues readTextFrame(const ValueMap& frame, int format)
{
    FrameValues v;
    const auto rect = rectFrom(valueAt(frame, "frame"));
    const auto offset = pointFrom(valueAt(frame, "offset"));
    const auto source = sizeFrom(valueAt(frame, "sourceSize"));
    // The three texts are required together; returning early keeps the empty optionals below from
    // being dereferenced.
    v.ok = rect && offset && source;
    if (!v.ok) {
        return v;
    }
    v.rect = *rect;
    v.offset = *offset;
    v.originalSize = *source;
    // The key is looked at for format 2 alone; a format 1 frame counts as unrotated even when it
    // has one.
    v.rotated = format == 2 && valueAt(frame, "rotated").asBool();
    return v;
}

FrameValues readFormat3Frame(const ValueMap& frame)
{
    FrameValues v;
    const auto size = sizeFrom(valueAt(frame, "spriteSize"));
    const auto offset = pointFrom(valueAt(frame, "spriteOffset"));
    const auto source = sizeFrom(valueAt(frame, "spriteSourceSize"));
    const auto textureRect = rectFrom(valueAt(frame, "textureRect"));
    v.ok = size && offset && source && textureRect;
    if (!v.ok) {
        return v;
    }
    // Only the origin comes from textureRect; the size is spriteSize. A textureRect of
    // {{10,20},{30,40}} with a spriteSize of {28,38} gives a 28x38 rect at (10, 20).
    v.rect = Rect(textureRect->origin, *size);
    v.offset = *offset;
    v.originalSize = *source;
    v.rotated = valueAt(frame, "textureRotated").asBool();
    return v;
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new SpriteFrameCache());
    }
    // Registered once for the run (the director keeps its hooks across resets); the hook outlives
    // a destroyed cache, so it looks the instance up instead of keeping it. Unused frames go first
    // so that the textures only they held can go too; the texture cache is made first so that the
    // hook never registers another hook while the director runs them.
    static const bool registered = [] {
        TextureCache::getInstance();
        Director::getInstance()->addPurgeHook([] {
            if (instanceSlot()) {
                instanceSlot()->removeUnusedSpriteFrames();
                TextureCache::getInstance()->removeUnusedTextures();
            }
        });
        return true;
    }();
    (void)registered;
    return slot.get();
}

void SpriteFrameCache::destroyInstance()
{
    // Frames that others still hold outlive the cache, since only its own references are dropped.
    instanceSlot().reset();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist)
{
    // A null texture name asks addFromFile to work the texture out from the sheet.
    return addFromFile(plist, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName)
{
    return addFromFile(plist, &textureFileName);
}

bool SpriteFrameCache::addFromFile(const std::string& plist, const std::string* textureFileName)
{
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(plist);
    if (fullPath.empty()) {
        Log::writef(LogLevel::Warning, kTag, "sprite sheet not found: %s", plist.c_str());
        return false;
    }
    // The key is the resolved path, so two spellings that lead to one file count as one sheet. A
    // sheet already loaded is not read again, whatever texture name comes with the call.
    if (_loadedFiles.count(fullPath) != 0) {
        return true;
    }
    const std::optional<ValueMap> root = PropertyList::readValueMapFromFile(fullPath);
    if (!root) {
        return false;
    }
    const ValueMap* frames = mapAt(*root, "frames");
    if (frames == nullptr) {
        Log::writef(LogLevel::Error, kTag, "sprite sheet without frames: %s", fullPath.c_str());
        return false;
    }
    const ValueMap* metadata = mapAt(*root, "metadata");
    // A sheet without metadata is read as format 0, the one with separate numeric keys.
    const int format = metadata ? valueAt(*metadata, "format").asInt() : 0;
    // addFrame relies on this range: what is neither 0 nor 3 goes to the text reader, which must
    // see just 1 and 2.
    if (format < 0 || format > 3) {
        Log::writef(LogLevel::Error, kTag, "sprite sheet format %d not supported: %s", format, fullPath.c_str());
        return false;
    }

    std::string texturePath;
    if (textureFileName != nullptr) {
        texturePath = *textureFileName;
    } else {
        const std::string named = metadata ? valueAt(*metadata, "textureFileName").asString() : std::string();
        // For the sheet "/res/ui/menu.plist", a texture named "atlas.png" gives
        // "/res/ui/atlas.png" and no name gives "/res/ui/menu.png"; an absolute name is taken as
        // it is.
        texturePath = named.empty() ? withPngExtension(fullPath)
                                    : (FileUtils::isAbsolutePath(named) ? named : directoryOf(fullPath) + named);
    }
    // A texture named beside the sheet may also be found by its name alone. A missing texture is
    // reported here, with the sheet; an unreadable one by the texture cache.
    FileUtils* files = FileUtils::getInstance();
    if (textureFileName == nullptr && files->fullPathForFilename(texturePath).empty() && metadata != nullptr) {
        const std::string named = valueAt(*metadata, "textureFileName").asString();
        if (!named.empty() && !files->fullPathForFilename(named).empty()) {
            texturePath = named;
        }
    }
    if (files->fullPathForFilename(texturePath).empty()) {
        Log::writef(LogLevel::Error, kTag, "texture %s of sprite sheet %s not found", texturePath.c_str(),
                    fullPath.c_str());
        return false;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(texturePath);
    if (texture == nullptr) {
        return false;
    }
    addFramesFromDictionary(*frames, format, texture, fullPath);
    // Recorded last, so a sheet that failed on any step above can be tried again. Malformed frames
    // do not count as failure.
    _loadedFiles.insert(fullPath);
    return true;
}

void SpriteFrameCache::addFramesFromDictionary(const ValueMap& frames, int format, Texture2D* texture,
                                               const std::string& sheet)
{
    for (const auto& [name, value] : frames) {
        // A name already held wins over the sheet's entry, and the aliases of the skipped entry
        // are not read either. When a forgotten sheet is loaded again, this keeps the frames still
        // in use and fills in the missing ones.
        if (_frames.count(name) != 0) {
            continue;
        }
        if (value.getType() != Value::Type::MAP || !addFrame(name, value.asValueMap(), format, texture)) {
            Log::writef(LogLevel::Warning, kTag, "malformed frame \"%s\" skipped in %s", name.c_str(), sheet.c_str());
        }
    }
}

bool SpriteFrameCache::addFrame(const std::string& name, const ValueMap& frame, int format, Texture2D* texture)
{
    FrameValues v;
    if (format == 0) {
        v = readNumberedFrame(frame);
    } else if (format == 3) {
        v = readFormat3Frame(frame);
    } else {
        v = readTextFrame(frame, format);
    }
    if (!v.ok) {
        return false;
    }
    // Sheets are in pixels and frames in points: with a factor of 2, a 128x64 rect at (64, 32)
    // becomes 64x32 at (32, 16).
    const float f = Director::getInstance()->getContentScaleFactor();
    SpriteFrame* spriteFrame = SpriteFrame::createWithTexture(texture, Rect(v.rect.origin / f, v.rect.size / f),
                                                              v.rotated, v.offset / f, v.originalSize / f);
    if (spriteFrame == nullptr) {
        return false;
    }
    _frames[name] = spriteFrame;
    if (format == 3) {
        for (const Value& alias : valueAt(frame, "aliases").asValueVector()) {
            const std::string aliasName = alias.asString();
            if (!aliasName.empty()) {
                // An alias maps to the frame's name, not to the frame, so it follows a later
                // replacement under that name. An alias that is already known is pointed at the
                // new frame.
                _aliases[aliasName] = name;
            }
        }
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (frame == nullptr || name.empty()) {
        Log::error(kTag, "addSpriteFrame needs a frame and a name");
        return;
    }
    // Unlike loading a sheet, this replaces a frame already held under the name.
    _frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    auto found = _frames.find(name);
    if (found == _frames.end()) {
        // Real names come first, and an alias is followed one step. If the frame it names is gone,
        // the second find fails as well and the lookup ends in the log line and null.
        if (auto alias = _aliases.find(name); alias != _aliases.end()) {
            found = _frames.find(alias->second);
        }
    }
    if (found == _frames.end()) {
        Log::writef(LogLevel::Info, kTag, "no sprite frame \"%s\"", name.c_str());
        return nullptr;
    }
    // The cache keeps its own reference, so a caller that stores the frame needs one too, or a
    // removal may free it.
    return found->second.get();
}

void SpriteFrameCache::removeSpriteFrames()
{
    _frames.clear();
    _aliases.clear();
    _loadedFiles.clear();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    if (auto alias = _aliases.find(name); alias != _aliases.end()) {
        // Removing by alias takes the frame itself away, so its real name stops working as well.
        // The frame goes first because the name is read from the alias entry that is erased next.
        _frames.erase(alias->second);
        _aliases.erase(alias);
    } else {
        _frames.erase(name);
    }
    // The cache does not record which sheet a frame came from, so it forgets them all; loading one
    // again skips the names still held.
    _loadedFiles.clear();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(plist);
    if (fullPath.empty()) {
        Log::writef(LogLevel::Warning, kTag, "sprite sheet not found: %s", plist.c_str());
        return;
    }
    // The sheet is read again to learn its frame names. If that fails, nothing is removed.
    const std::optional<ValueMap> root = PropertyList::readValueMapFromFile(fullPath);
    const ValueMap* frames = root ? mapAt(*root, "frames") : nullptr;
    if (frames == nullptr) {
        return;
    }
    for (const auto& entry : *frames) {
        // Erases by name alone, so a frame put under the same name by addSpriteFrame or another
        // sheet goes too.
        _frames.erase(entry.first);
    }
    for (auto it = _aliases.begin(); it != _aliases.end();) {
        // erase returns the next valid iterator, so the loop steps forward itself only when the
        // alias stays.
        it = _frames.count(it->second) == 0 ? _aliases.erase(it) : std::next(it);
    }
    _loadedFiles.erase(fullPath);
}

void SpriteFrameCache::removeUnusedSpriteFrames()
{
    bool removed = false;
    for (auto it = _frames.begin(); it != _frames.end();) {
        // A count of 1 is the cache's own reference, which means no sprite, animation or other
        // owner holds the frame.
        if (it->second->getReferenceCount() == 1) {
            it = _frames.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    // With nothing removed the aliases and the loaded sheets still hold true, and keeping them
    // saves reading the sheets again.
    if (!removed) {
        return;
    }
    for (auto it = _aliases.begin(); it != _aliases.end();) {
        it = _frames.count(it->second) == 0 ? _aliases.erase(it) : std::next(it);
    }
    _loadedFiles.clear();
}

} // namespace engine
