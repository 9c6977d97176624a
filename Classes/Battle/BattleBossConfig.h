#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

// How the battle presentation dresses one character, chiefly a special boss: extra layout effects
// in front of it, behind it and on the background, an emergency layout file, the atlas and size of
// its AT-gauge icon and the scale of its HP bar. Read from the property list "<folder>/<id>.plist"
// ("boss_conf" for special bosses, "character_conf" for others); a downloaded copy in the app's
// data folder wins over one found through the search paths.
class BattleBossConfig : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(BattleBossConfig)
    // The configuration of the master id (autoreleased), or null when it has no file.
    static BattleBossConfig* create(int masterId, const std::string& folder);
    // "<folder>/<id>.plist" when that file is in the app's data folder or on the search paths;
    // empty otherwise.
    static std::string getPathOfConfigFile(int masterId, const std::string& folder);

    ~BattleBossConfig() override;

    virtual bool init();
    virtual int getBossMasterID() const { return _bossMasterId; }
    // The "AddCCBs" dictionary, or null.
    virtual engine::Dictionary* getAddCCBs() const { return _addCCBs; }
    virtual std::string getEmargencyCCBPath() const { return _emergencyPath; }
    // 0 when the file gives none.
    virtual float getATIconSizeRate() const { return _atIconSizeRate; }
    virtual std::string getATIconAtlasFile() const { return _atIconAtlasFile; }
    // (0.6, 0.6) once a file without "HPBarSizeRate" is read; (0, 0) before any.
    virtual engine::Vec2 getHPBarScale() const { return _hpBarScale; }

    // Stores the master id, then reads its file when there is one; a missing or unreadable file
    // leaves the other values as they were.
    void setup(int masterId, const std::string& folder);
    // Replaces the layouts, the emergency path, the AT icon values and the HP-bar scale by what the
    // dictionary gives; a key that is missing or of the wrong kind gives none, empty, 0 or (0.6,
    // 0.6). Null changes nothing.
    void setup(engine::Dictionary* data);

    // The array under the key of "AddCCBs"; null without the dictionary, for an empty key or when
    // the value is not an array.
    engine::Array* getAddCCBsByKey(const std::string& key) const;
    engine::Array* getAddCCBsOfFrontEffect() const { return getAddCCBsByKey("Front"); }
    engine::Array* getAddCCBsOfBackEffect() const { return getAddCCBsByKey("Back"); }
    engine::Array* getAddCCBsOfBGEffect() const { return getAddCCBsByKey("BG"); }

private:
    // The full path of the configuration file, the app's data folder first; empty when neither
    // place has it.
    static std::string findConfigFile(int masterId, const std::string& folder);

    int _bossMasterId = 0;
    engine::Dictionary* _addCCBs = nullptr;
    std::string _emergencyPath;
    float _atIconSizeRate = 0.0f;
    std::string _atIconAtlasFile;
    engine::Vec2 _hpBarScale{0.0f, 0.0f};
};
