#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/scene/SpriteFrame.h"

#include <map>
#include <set>
#include <string>

namespace engine {

class Texture2D;

// The named sprite frames of the loaded sprite sheets. A sheet is a property list with a "frames"
// dictionary (frame name -> frame dictionary) and a "metadata" dictionary whose "format" says how
// a frame is written (all values in pixels):
//   0: x, y, width, height, offsetX, offsetY, originalWidth, originalHeight (numbers);
//   1: frame "{{x,y},{w,h}}", offset "{x,y}", sourceSize "{w,h}";
//   2: as 1, plus rotated (bool);
//   3: textureRect "{{x,y},{w,h}}" (its origin), spriteSize, spriteOffset, spriteSourceSize,
//      textureRotated, and aliases (other names of the frame).
// The texture is the metadata's textureFileName, relative to the sheet's folder (or, when it is not
// there, found by that name through the search paths), or else the sheet's own path with ".png" in
// place of its extension. A rotated frame is stored in the texture
// turned 90 degrees clockwise; its rectangle gives the unrotated size.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    // Drops every frame and the instance; the next getInstance() makes a fresh one.
    static void destroyInstance();

    // Adds the frames of the sheet (resolved through FileUtils). A frame whose name is already
    // cached keeps the cached frame; a sheet already loaded is not read again. False, with a log
    // line, when the sheet is missing or malformed, its format is unknown, or its texture does not
    // load; a malformed frame is skipped with a log line and the others are added.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with the texture given by its image file.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // The frame of a name or alias; nullptr, with one log line, when none is cached.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    // Removing frames forgets which sheets were loaded, so adding a sheet again brings its
    // frames back.
    void removeSpriteFrames();
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    // Removes the frames nothing but the cache holds (the director's purgeCachedData() does this,
    // then removes the unused textures).
    void removeUnusedSpriteFrames();

private:
    SpriteFrameCache() = default;
    bool addFromFile(const std::string& plist, const std::string* textureFileName);
    void addFramesFromDictionary(const ValueMap& frames, int format, Texture2D* texture, const std::string& sheet);
    bool addFrame(const std::string& name, const ValueMap& frame, int format, Texture2D* texture);

    std::map<std::string, RefPtr<SpriteFrame>> _frames;
    std::map<std::string, std::string> _aliases;
    std::set<std::string> _loadedFiles;
};

} // namespace engine
