/*
 * Builds resource paths from ids and names, and holds the engine objects that must outlast a
 * frame. Factory methods hand back autoreleased objects, so whatever is stored in a raw member is
 * retained there and given up by the matching clean method, which the init method of that member
 * runs first. The attack-type and kept-texture lists are made again on demand, whereas
 * setupMotionResources does nothing until initMotionResources has run. Lookups check for a file
 * before using it and fall back, skip or return null when it is absent.
 */
#include "Resource/ResourcesManager.h"

#include "Battle/Action/BattleAttackTypeConfig.h"
#include "Battle/System.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Layout/KWGLProgramCache.h"
#include "Core/Layout/KWPlistCache.h"
#include "Resource/MotionResources.h"
#include "Resource/MotionResourcesCreator.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/PropertyList.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/FontAtlas.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/ControlSwitch.h"

#include <cstdio>

namespace {

constexpr const char* kTag = "ResourcesManager";
constexpr const char* kUndefinedPicture = "phtml/sp/image/com/undefined.png";
constexpr const char* kMasterVersionKey = "masterVersion";

// Owns the reference that came with new. It is null before the first sharedManager() and again
// after Destroy().
ResourcesManager* sharedInstance = nullptr;

// The pattern must take exactly one int. Output is cut at 127 characters, which the short patterns
// used here do not reach even with an eleven-character number. The pattern "gage%d.png" with 3
// gives "gage3.png".
std::string format(const char* pattern, int value)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

// Returns the path as it was passed in, not the full path found for it. The fallback picture
// itself is not checked.
std::string existingOrUndefined(const std::string& path)
{
    if (engine::FileUtils::getInstance()->isFileExist(path)) {
        return path;
    }
    return kUndefinedPicture;
}

// Attribute pictures are numbered 1 to 6; anything else shows the first.
int pictureAttribute(int attribute)
{
    // 6 stays 6, while 0, 7 and negative values become 1.
    return attribute >= 1 && attribute <= 6 ? attribute : 1;
}

// Takes the pointer by reference so that the member itself becomes null. That makes a second clean
// harmless and lets the getters return null instead of a dead pointer.
template <typename T> void releaseAndForget(T*& object)
{
    if (object) {
        object->release();
        object = nullptr;
    }
}

} // namespace

ResourcesManager* ResourcesManager::sharedManager()
{
    if (sharedInstance) {
        return sharedInstance;
    }
    // Not autoreleased: the reference from new passes straight to sharedInstance and is given back
    // in Destroy().
    auto* manager = new ResourcesManager();
    if (!manager->init()) {
        delete manager;
        return nullptr;
    }
    // Published only after init() succeeds, so a failed attempt leaves the pointer null and the
    // next call tries again.
    sharedInstance = manager;
    return sharedInstance;
}

void ResourcesManager::Destroy()
{
    if (!sharedInstance) {
        return;
    }
    // Gives up the creation reference; the destructor runs here unless someone else has retained
    // the manager.
    sharedInstance->release();
    sharedInstance = nullptr;
}

// The held objects are raw retained pointers, so nothing releases them by itself. A new retained
// member needs its clean call here too.
ResourcesManager::~ResourcesManager()
{
    cleanMotionResources();
    cleanAttackTypeConfigs();
    cleanSelfHandlingTextureCache();
    cleanResorutionGroupSize();
}

// Only the attack-type list is set up here. The directory name, the kept textures and the motion
// resources stay null until their own methods run.
bool ResourcesManager::init()
{
    initAttackTypeConfigs();
    return true;
}

// ---- resolution group ---------------------------------------------------------------------

void ResourcesManager::setResorutionGroupSize()
{
    // The old name has to be released before the pointer is overwritten, or its reference would
    // leak when a group is chosen a second time.
    cleanResorutionGroupSize();
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    // Only the width counts, and the comparison is strict: a frame 320 wide is small, one 321 wide
    // is already large.
    const bool large = frame.width > 320.0f;
    _resolutionGroupSize = large ? engine::Size(640.0f, 1136.0f) : engine::Size(320.0f, 480.0f);
    _resourceDirectoryName = engine::String::create(large ? "resources-large" : "resources-small");
    // The string is autoreleased; without this retain the member would point to a deleted object
    // once the pool drains.
    _resourceDirectoryName->retain();
}

// Only the directory name goes. The group size keeps its last value, so resorutionGroupSize()
// still answers after a clean.
void ResourcesManager::cleanResorutionGroupSize()
{
    releaseAndForget(_resourceDirectoryName);
}

// ---- paths --------------------------------------------------------------------------------

engine::String* ResourcesManager::makeFileUrl(const char* folder, const char* file)
{
    // A null part becomes an empty string because printing null with %s is undefined. The slash is
    // written in any case, so a null folder with "a.png" gives "/a.png".
    return engine::String::createWithFormat("%s/%s", folder ? folder : "", file ? file : "");
}

engine::String* ResourcesManager::makeSpriteFrameName(const char* folder, const char* name)
{
    return makeFileUrl(folder, name);
}

std::string ResourcesManager::getUnitIconFileNameByID(int id) const
{
    return existingOrUndefined(format("phtml/sp/image/card/ss/%d.png", id));
}

std::string ResourcesManager::getEquipmentIconFileNameByID(int id) const
{
    return existingOrUndefined(format("phtml/sp/image/eq/ss/%d.png", id));
}

std::string ResourcesManager::getUnitStandFileNameByID(int id) const
{
    return existingOrUndefined(format("phtml/sp/image/card/char/%d.png", id));
}

// The numbers run from back to front: 3 is the farthest layer and 1 the floor, so id 12 gives
// "images/battle_bg/12-3.png" for "bg_most_back". Unlike the icon getters, this one does not check
// that the files exist. Each formatted name is a temporary that lives until the end of its
// statement, long enough for makeFileUrl to build the path from it.
engine::Dictionary* ResourcesManager::getBackGroundFileNameByID(int id) const
{
    constexpr const char* folder = "images/battle_bg";
    engine::Dictionary* files = engine::Dictionary::create();
    files->setObject(makeFileUrl(folder, format("%d-3.png", id).c_str()), "bg_most_back");
    files->setObject(makeFileUrl(folder, format("%d-2.png", id).c_str()), "bg_back");
    files->setObject(makeFileUrl(folder, format("%d-1.png", id).c_str()), "bg_floor");
    return files;
}

// Gives a bare file name with no folder and no check that it exists, as do the two getters below.
// Attribute 9 gives "gage1.png".
std::string ResourcesManager::getGaugeFileNameByAttribute(int attribute)
{
    return format("gage%d.png", pictureAttribute(attribute));
}

std::string ResourcesManager::getMarkFileNameByAttribute(int attribute)
{
    return format("attr_mark%d.png", pictureAttribute(attribute));
}

std::string ResourcesManager::getFrameFileNameByAttribute(int attribute)
{
    return format("unit_frame-%d.png", pictureAttribute(attribute));
}

// ---- sprite sheets and caches -------------------------------------------------------------

void ResourcesManager::addSpriteFrameCacheWithFile(const char* folder, const char* file)
{
    if (!file) {
        return;
    }
    // Only a null folder selects "images/"; an empty one would give a path that starts with a
    // slash.
    const std::string path = folder ? std::string(folder) + "/" + file : std::string("images/") + file;
    // A screen family may run without one of its sheets (not yet downloaded); it is then skipped.
    if (engine::FileUtils::getInstance()->fullPathForFilename(path).empty()) {
        return;
    }
    // The cache gets the relative path; the full path above served only as the test for existence.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(path);
}

void ResourcesManager::addResourcesCacheForBattle()
{
    // The null folder makes this "images/battle_pack.plist". Each sheet is tested by itself, so a
    // missing one does not stop those after it.
    addSpriteFrameCacheWithFile(nullptr, "battle_pack.plist");
    addSpriteFrameCacheWithFile("images/common", "drop_items.plist");
    addSpriteFrameCacheWithFile("images/battle", "command_button.plist");
    addSpriteFrameCacheWithFile("images/battle", "mp_gauge.plist");
}

void ResourcesManager::addResourcesCacheForWebAndQOX()
{
    addSpriteFrameCacheWithFile("images/battle", "command_button.plist");
    cacheFontTexture("fonts/gsan-serif2.fnt");
}

void ResourcesManager::cacheFontTexture(const char* fntFile)
{
    if (!fntFile) {
        return;
    }
    // As with the sprite sheets: before the first download the font is not there yet, which is
    // no fault (the screens that draw with it come after the download).
    if (engine::FileUtils::getInstance()->fullPathForFilename(fntFile).empty()) {
        return;
    }
    engine::BMFontConfiguration* font = engine::BMFontConfiguration::create(fntFile);
    // The first page's id is read below, so a font without pages has to leave here.
    if (!font || font->getPageFiles().empty()) {
        return;
    }
    engine::FontAtlas* atlas = font->createFontAtlas();
    if (!atlas) {
        return;
    }
    // The texture must enter the list before the atlas is released, so that the list's reference
    // keeps it alive afterwards. A null texture is ignored by the called method.
    addTextureCacheForSelfHandling(atlas->getTexture(font->getPageFiles().begin()->first));
    // The atlas from createFontAtlas belongs to this method, so it is given back here.
    atlas->release();
}

// Starts over with an empty list, so a call in the middle of a session lets go of the textures
// kept so far.
void ResourcesManager::initSelfHandlingTextureCache()
{
    cleanSelfHandlingTextureCache();
    _selfHandledTextures = engine::Array::create();
    _selfHandledTextures->retain();
}

void ResourcesManager::addTextureCacheForSelfHandling(engine::Texture2D* texture)
{
    if (!texture) {
        return;
    }
    // The list is made on first use and again after a clean, so callers need not run the init
    // method themselves.
    if (!_selfHandledTextures) {
        initSelfHandlingTextureCache();
    }
    // Duplicates are not filtered: a texture added twice is held twice, and both references go at
    // the next clean.
    _selfHandledTextures->addObject(texture);
}

void ResourcesManager::cleanSelfHandlingTextureCache()
{
    if (_selfHandledTextures) {
        // Emptied before the release so that the textures are let go even if a caller of
        // getSelfHandlingTextures() has retained the array.
        _selfHandledTextures->removeAllObjects();
    }
    releaseAndForget(_selfHandledTextures);
}

void ResourcesManager::clearResourcesCacheUnused()
{
    // Textures in the self-handled list have a second owner besides the cache, which is what keeps
    // them through this sweep.
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

void ResourcesManager::clearResourcesCacheAll()
{
    // The kept textures and the sprite frames go first because they hold references to textures;
    // the texture cache is emptied after them.
    cleanSelfHandlingTextureCache();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::Director::getInstance()->purgeCachedData();
    // The engine keeps no animation cache; the shader cache is the program cache's own.
    KWGLProgramCache::destroyShaderCache();
    // Comes last because any later getInstance() call would create the cache again.
    engine::SpriteFrameCache::destroyInstance();
}

// ---- files --------------------------------------------------------------------------------

engine::Dictionary* ResourcesManager::loadPlist(const std::string& path) const
{
    // A null result covers both a missing file and one that is not a dictionary, so callers cannot
    // tell the two apart.
    if (!KWFileUtils::isValidFileAsDictionary(path.c_str())) {
        return nullptr;
    }
    return engine::PropertyList::readDictionaryFromFile(path);
}

engine::Dictionary* ResourcesManager::loadCommandDirectionData(int id) const
{
    KWPlistCache* cache = KWPlistCache::getInstance();
    if (!cache) {
        return nullptr;
    }
    const std::string path = format("commands/%d.plist", id);
    engine::Dictionary* data = cache->loadPlist(path);
    Battle::System* battle = Battle::System::sharedSystem();
    // Without a battle system, or outside debug mode, the entry stays cached and later calls get
    // the same dictionary.
    if (data && battle && battle->getDebugMode()) {
        // The cache held the only reference: keep the dictionary for this frame's caller.
        data->retain();
        data->autorelease();
        // Has to follow the retain and autorelease: removing the entry first could destroy the
        // dictionary that is about to be returned.
        cache->removeCache(path);
    }
    return data;
}

engine::Node* ResourcesManager::loadCcbi(const char* file, const char* loaderName, engine::NodeLoader* loader) const
{
    if (!file || !loaderName || !loader) {
        return nullptr;
    }
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    // The name may already belong to a loader others rely on: it gets it back after this load.
    engine::RefPtr<engine::NodeLoader> previous(library->getNodeLoader(loaderName));
    // The strong reference taken above keeps the earlier loader alive while its name is lent out.
    library->registerNodeLoader(loaderName, loader);
    auto* reader = new engine::LayoutReader(library);
    // A failed read gives null but does not return early, so the reader is still released and the
    // library is still put back.
    engine::Node* node = reader->readNodeGraphFromFile(file);
    reader->release();
    // Ends the library's use of the caller's loader before an earlier one gets the name back.
    library->unregisterNodeLoader(loaderName);
    if (previous) {
        library->registerNodeLoader(loaderName, previous.get());
    }
    return node;
}

// ---- battle temporary folders -------------------------------------------------------------

void ResourcesManager::createDirectoryOfBattleTemp() const
{
    const std::string app = KWFileUtils::writablePathForApp();
    // With an empty base the names below would turn into relative paths such as "battle_tmp/".
    if (app.empty()) {
        engine::Log::warning(kTag, "no app data folder for the battle's temporary folders");
        return;
    }
    const std::string temp = app + "battle_tmp/";
    // This path has no trailing slash while the images path has one, so the two patterns in the
    // loop differ: "%s/%d" gives "battle_tmp/spine/1" and "%s%d" gives "battle_tmp/images/1", each
    // below the app folder.
    const std::string spine = app + "battle_tmp/spine";
    const std::string images = temp + "images/";
    // Parents come before children, so each folder's parent has been requested before the folder
    // itself.
    KWFileUtils::createDirectory(app.c_str());
    KWFileUtils::createDirectory(temp.c_str());
    KWFileUtils::createDirectory(spine.c_str());
    KWFileUtils::createDirectory(images.c_str());
    char buffer[1024];
    for (int i = 1; i <= 21; ++i) {
        std::snprintf(buffer, sizeof buffer, "%s/%d", spine.c_str(), i);
        KWFileUtils::createDirectory(buffer);
        std::snprintf(buffer, sizeof buffer, "%s%d", images.c_str(), i);
        KWFileUtils::createDirectory(buffer);
    }
    // These two numbers get a spine folder only, with no counterpart under images.
    for (int special : {999, 950}) {
        std::snprintf(buffer, sizeof buffer, "%s/%d", spine.c_str(), special);
        KWFileUtils::createDirectory(buffer);
    }
}

void ResourcesManager::deleteDirectoryOfBattleTemp() const
{
    KWFileUtils::deleteDirectory("battle_tmp/");
}

void ResourcesManager::remakeDirectoryOfBattleTemp() const
{
    // The order matters: deleting second would remove the folders just made.
    deleteDirectoryOfBattleTemp();
    createDirectoryOfBattleTemp();
}

void ResourcesManager::copyCharacterTextureFiles(engine::Array* characters) const
{
    // A new creator is made for each call and not kept. If it cannot be made, nothing is copied
    // and the caller is not told.
    MotionResourcesCreator* creator = MotionResourcesCreator::create();
    if (creator) {
        creator->copyCharacterTextureFiles(characters);
    }
}

void ResourcesManager::copyCharacterMotionFiles(engine::Array* characters, bool remake) const
{
    MotionResourcesCreator* creator = MotionResourcesCreator::create();
    if (creator) {
        creator->copyCharacterMotionFiles(characters, remake);
    }
}

// Short form that passes true for remake.
void ResourcesManager::copyCharacterMotionFiles(engine::Array* characters) const
{
    copyCharacterMotionFiles(characters, true);
}

// ---- motion resources ---------------------------------------------------------------------

MotionResources* ResourcesManager::initMotionResources()
{
    // The old set is released before the new one exists, so a pointer taken earlier from
    // getMotionResources() must be fetched again unless its holder retained it.
    cleanMotionResources();
    _motionResources = MotionResources::create();
    // A failed create leaves the member null, which is the state setupMotionResources tests for.
    if (_motionResources) {
        _motionResources->retain();
    }
    return _motionResources;
}

void ResourcesManager::cleanMotionResources()
{
    releaseAndForget(_motionResources);
}

MotionResources* ResourcesManager::setupMotionResources(engine::Array* characters, int folderNumber)
{
    if (!_motionResources) {
        return nullptr;
    }
    // Runs before the setup so that skeletons of an earlier group of characters do not carry over.
    _motionResources->initSpineData();
    return _motionResources->setupCharactersSpineData(characters, folderNumber);
}

// ---- master version -----------------------------------------------------------------------

std::string ResourcesManager::getMasterVersion() const
{
    // The default is only returned, not written, so the key stays absent until setMasterVersion
    // stores a value.
    return engine::UserDefault::getInstance()->getStringForKey(kMasterVersionKey, kDefaultMasterVersion);
}

void ResourcesManager::setMasterVersion(const std::string& version)
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(kMasterVersionKey, version);
    store->flush();
}

// ---- attack-type configurations -----------------------------------------------------------

void ResourcesManager::initAttackTypeConfigs()
{
    // Drops the configurations built so far; each is loaded again at its next request, which also
    // picks up a file that has changed since.
    cleanAttackTypeConfigs();
    _attackTypeConfigs = engine::Array::create();
    _attackTypeConfigs->retain();
}

void ResourcesManager::cleanAttackTypeConfigs()
{
    releaseAndForget(_attackTypeConfigs);
}

// The list fills on demand: the first request for a type builds its configuration, and later ones
// find it by a linear search.
BattleAttackTypeConfig* ResourcesManager::getAttackTypeConfigByType(int type)
{
    if (!_attackTypeConfigs) {
        initAttackTypeConfigs();
    }
    for (engine::Ref* item : *_attackTypeConfigs) {
        auto* config = dynamic_cast<BattleAttackTypeConfig*>(item);
        // Compares the type the configuration itself reports, so its data must carry the type it
        // was requested for if it is to be found again.
        if (config && config->getAttackType() == type) {
            return config;
        }
    }
    BattleAttackTypeConfig* config = createAttackTypeConfigByType(type);
    // The list's reference keeps the autoreleased configuration alive, so callers may use it
    // without a retain until the list is cleaned.
    _attackTypeConfigs->addObject(config);
    return config;
}

BattleAttackTypeConfig* ResourcesManager::createAttackTypeConfigByType(int type) const
{
    engine::Dictionary* data = loadAttackTypeConfigFile(type);
    // Also reached when the file exists but is no valid dictionary, since loadPlist then gives
    // null. Only the type varies in the defaults: type 7 passes "7", and the file names stay the
    // same.
    if (!data) {
        data = BattleAttackTypeConfig::createConfigData(std::to_string(type), "sword.json", "base.json", "damage.json",
                                                        "icon.json", "character.atlas", {"Sword"}, {"1226"});
    }
    BattleAttackTypeConfig* config = BattleAttackTypeConfig::create();
    if (config) {
        config->setupWithData(data);
    }
    return config;
}

engine::Dictionary* ResourcesManager::loadAttackTypeConfigFile(int type) const
{
    // The longest int takes 11 characters, so the text needs at most 12 + 11 + 6 = 29 characters
    // plus the terminator.
    char relative[64];
    std::snprintf(relative, sizeof relative, "%s/%d.plist", "attack_type", type);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // A downloaded configuration wins over the packaged one.
    std::string path = KWFileUtils::writablePathForApp() + relative;
    // The app folder and the relative name are joined without a separator, so the folder has to
    // end in a slash.
    if (!files->isFileExist(path)) {
        path = files->fullPathForFilename(relative);
    }
    // An empty path means that the search paths did not have the file either; the null sends
    // createAttackTypeConfigByType to its defaults.
    if (path.empty() || !files->isFileExist(path)) {
        return nullptr;
    }
    return loadPlist(path);
}

// ---- widgets for debug screens ------------------------------------------------------------

engine::ControlSlider* ResourcesManager::createSlider(float minimum, float maximum, int tag)
{
    constexpr const char* folder = "images/common";
    // Each name is copied into its own std::string, so none depends on the autoreleased object it
    // came from.
    const std::string track = makeFileUrl(folder, "ex_sliderTrack.png")->getString();
    const std::string progress = makeFileUrl(folder, "ex_sliderProgress.png")->getString();
    const std::string thumb = makeFileUrl(folder, "ex_sliderThumb.png")->getString();
    engine::ControlSlider* slider = engine::ControlSlider::create(track, progress, thumb);
    if (!slider) {
        return nullptr;
    }
    slider->setMinimumValue(minimum);
    slider->setMaximumValue(maximum);
    slider->setTag(tag);
    return slider;
}

engine::ControlButton* ResourcesManager::createButton(const char* title, int tag, float size)
{
    constexpr const char* folder = "images/common";
    // Debug screens are laid out for a 640-wide design; the title grows with the design width.
    const float fontSize = engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f * size;
    engine::Label* label = engine::Label::createWithSystemFont(title ? title : "", "Helvetica-Bold", fontSize);
    if (!label) {
        return nullptr;
    }
    engine::Scale9Sprite* background = engine::Scale9Sprite::create(makeFileUrl(folder, "ex_button.png")->getString());
    engine::ControlButton* button = engine::ControlButton::create(label, background);
    if (!button) {
        return nullptr;
    }
    button->setTitleColorForState(engine::Color3B::WHITE, engine::Control::State::NORMAL);
    // The highlighted picture is optional: if it does not load, the button is still returned, just
    // without a background of its own for that state.
    if (engine::Scale9Sprite* highlighted =
            engine::Scale9Sprite::create(makeFileUrl(folder, "ex_button_hl.png")->getString())) {
        button->setBackgroundSpriteForState(highlighted, engine::Control::State::HIGH_LIGHTED);
    }
    button->setTag(tag);
    return button;
}

engine::ControlSwitch* ResourcesManager::createSwitch(const char* onTitle, const char* offTitle, float fontSize)
{
    constexpr const char* folder = "images/common";
    engine::Sprite* mask = engine::Sprite::create(makeFileUrl(folder, "switch-mask.png")->getString());
    engine::Sprite* on = engine::Sprite::create(makeFileUrl(folder, "switch-on.png")->getString());
    engine::Sprite* off = engine::Sprite::create(makeFileUrl(folder, "switch-off.png")->getString());
    engine::Sprite* thumb = engine::Sprite::create(makeFileUrl(folder, "switch-thumb.png")->getString());
    // The switch needs all four pictures. Those that did load are autoreleased, so leaving here
    // needs no cleanup.
    if (mask == nullptr || on == nullptr || off == nullptr || thumb == nullptr) {
        return nullptr;
    }
    return engine::ControlSwitch::create(mask, on, off, thumb,
                                         engine::Label::createWithSystemFont(onTitle, "Helvetica-Bold", fontSize),
                                         engine::Label::createWithSystemFont(offTitle, "Helvetica-Bold", fontSize));
}
