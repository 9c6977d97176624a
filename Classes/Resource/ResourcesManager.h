#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
class ControlButton;
class ControlSlider;
class ControlSwitch;
class Dictionary;
class Node;
class NodeLoader;
class String;
class Texture2D;
} // namespace engine

class BattleAttackTypeConfig;
class MotionResources;

// The one place that knows where resource files live and keeps the resource state that outlives
// single screens: the resolution group chosen for the device, the sprite sheets of the battle and
// the menu pages, picture names by id and attribute, the battle's temporary folders, the master
// version, the attack-type configurations and the battle's motion resources. Main thread only.
// Nothing here reports an error: a missing picture gives the undefined picture, a missing sheet or
// font is skipped, an unreadable property list gives null.
class ResourcesManager : public engine::Ref {
public:
    static ResourcesManager* sharedManager();
    // Releases everything the manager holds and deletes it; the next sharedManager() makes a new one.
    static void Destroy();

    ~ResourcesManager() override;

    // Starts the empty attack-type configuration list; always succeeds.
    virtual bool init();
    virtual MotionResources* getMotionResources() const { return _motionResources; }
    virtual engine::Array* getAttackTypeConfigs() const { return _attackTypeConfigs; }

    // ---- resolution group -----------------------------------------------------------------
    // From the frame width: above 320 pixels the large group (640 x 1136, "resources-large"),
    // otherwise the small one (320 x 480, "resources-small").
    void setResorutionGroupSize();
    engine::Size resorutionGroupSize() const { return _resolutionGroupSize; }
    // Null until a group is chosen.
    engine::String* resourceDirectoryName() const { return _resourceDirectoryName; }
    void cleanResorutionGroupSize();

    // ---- paths ----------------------------------------------------------------------------
    // "folder/file", autoreleased.
    static engine::String* makeFileUrl(const char* folder, const char* file);
    static engine::String* makeSpriteFrameName(const char* folder, const char* name);
    // The picture of the id, or the undefined picture when no such file is found.
    std::string getUnitIconFileNameByID(int id) const;
    std::string getEquipmentIconFileNameByID(int id) const;
    std::string getUnitStandFileNameByID(int id) const;
    // A new autoreleased dictionary with "bg_most_back", "bg_back" and "bg_floor".
    engine::Dictionary* getBackGroundFileNameByID(int id) const;
    // The pictures of the attributes 1 to 6; any other value gives the picture of attribute 1.
    static std::string getGaugeFileNameByAttribute(int attribute);
    static std::string getMarkFileNameByAttribute(int attribute);
    static std::string getFrameFileNameByAttribute(int attribute);

    // ---- sprite sheets and caches ---------------------------------------------------------
    // Adds the sheet "folder/file" ("images/file" without a folder) to the sprite-frame cache when
    // the file is found; nothing for a null file or a missing sheet.
    void addSpriteFrameCacheWithFile(const char* folder, const char* file);
    void addResourcesCacheForBattle();
    void addResourcesCacheForWebAndQOX();
    // Keeps the first page texture of the bitmap font alive across texture-cache sweeps; a font
    // that is not found (not downloaded yet) is skipped without a word.
    void cacheFontTexture(const char* fntFile);
    void initSelfHandlingTextureCache();
    void addTextureCacheForSelfHandling(engine::Texture2D* texture);
    void cleanSelfHandlingTextureCache();
    engine::Array* getSelfHandlingTextures() const { return _selfHandledTextures; }
    void clearResourcesCacheUnused();
    // Drops the self-handled textures, every sprite frame and texture, the director's cached data
    // and the shader and sprite-frame caches (made again on next use).
    void clearResourcesCacheAll();

    // ---- files ----------------------------------------------------------------------------
    // The dictionary of an XML property list (not cached); null otherwise.
    engine::Dictionary* loadPlist(const std::string& path) const;
    // "commands/<id>.plist" through the property-list cache; in battle debug mode the entry is
    // dropped from the cache after reading, so an edited file is read again.
    engine::Dictionary* loadCommandDirectionData(int id) const;
    // The root node of the layout file built with the loader registered under the name for this
    // load only; null when an argument is missing or the file does not build.
    engine::Node* loadCcbi(const char* file, const char* loaderName, engine::NodeLoader* loader) const;

    // ---- battle temporary folders ----------------------------------------------------------
    // Under the app data folder: "battle_tmp/", its "spine/1".."spine/21", "spine/950",
    // "spine/999" and "images/1".."images/21".
    void createDirectoryOfBattleTemp() const;
    void deleteDirectoryOfBattleTemp() const;
    void remakeDirectoryOfBattleTemp() const;
    void copyCharacterTextureFiles(engine::Array* characters) const;
    void copyCharacterMotionFiles(engine::Array* characters, bool remake) const;
    void copyCharacterMotionFiles(engine::Array* characters) const;

    // ---- motion resources -----------------------------------------------------------------
    // Replaces the set with a new one (null when it cannot be made).
    MotionResources* initMotionResources();
    void cleanMotionResources();
    // Null without a set; otherwise empties its skeleton cache and sets the characters up in it.
    MotionResources* setupMotionResources(engine::Array* characters, int folderNumber);

    // ---- master version -------------------------------------------------------------------
    static constexpr const char* kDefaultMasterVersion = "0000.0000";
    // The stored "masterVersion", "0000.0000" when none is stored.
    std::string getMasterVersion() const;
    // Stores it and flushes the key-value store.
    void setMasterVersion(const std::string& version);

    // ---- update flag ------------------------------------------------------------------------
    // Raised by the debug tools that move the local data back, so the next update fetches again;
    // nothing reads it yet.
    void setUpdateFlag(bool flag) { _updateFlag = flag; }
    bool getUpdateFlag() const { return _updateFlag; }

    // ---- attack-type configurations --------------------------------------------------------
    void initAttackTypeConfigs();
    void cleanAttackTypeConfigs();
    // The cached configuration of the type; otherwise a new one, cached and returned.
    BattleAttackTypeConfig* getAttackTypeConfigByType(int type);
    // From the file "attack_type/<type>.plist" (downloaded first, then the packaged one), or the
    // sword defaults when there is none. Autoreleased.
    BattleAttackTypeConfig* createAttackTypeConfigByType(int type) const;
    engine::Dictionary* loadAttackTypeConfigFile(int type) const;

    // ---- widgets for debug screens ---------------------------------------------------------
    // A slider of the "ex_slider" pictures in "images/common"; null when they do not load.
    static engine::ControlSlider* createSlider(float minimum, float maximum, int tag);
    // A button on the "ex_button" pictures of "images/common" with a white "Helvetica-Bold" title
    // of `size` scaled by the design width / 640; null when the title cannot be made.
    static engine::ControlButton* createButton(const char* title, int tag, float size);
    // An on-off switch of the "switch-mask", "switch-on", "switch-off" and "switch-thumb" pictures
    // of "images/common", its labels in "Helvetica-Bold" of `fontSize` (not scaled here); null when
    // a picture does not load.
    static engine::ControlSwitch* createSwitch(const char* onTitle, const char* offTitle, float fontSize);

private:
    ResourcesManager() = default;

    engine::Size _resolutionGroupSize{0.0f, 0.0f};
    engine::String* _resourceDirectoryName = nullptr;
    engine::Array* _selfHandledTextures = nullptr;
    MotionResources* _motionResources = nullptr;
    engine::Array* _attackTypeConfigs = nullptr;
    bool _updateFlag = false;
};
