/*
 * Loads the presentation settings of one character from a property list named after its master id
 * and keeps them for the battle to query. The static create looks for the file first and makes no
 * object without one; setup by id then finds the path again and passes the parsed dictionary to
 * setup by dictionary, which fills the other values. The layouts dictionary is held by a manual
 * retain, so replacing it and destroying the object both have to release it.
 */
#include "Battle/BattleBossConfig.h"

#include "Battle/Character.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Json/DataConverter.h"
#include "Core/Platform/KWLog.h"
#include "Resource/ResourcesManager.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"

#include <cstdio>

namespace {

std::string relativePathOf(int masterId, const std::string& folder)
{
    // The longest int, -2147483648, makes 18 characters with the slash and the suffix, so 32 bytes
    // hold any id uncut.
    char name[32];
    std::snprintf(name, sizeof name, "/%d.plist", masterId);
    return folder + name;
}

// The text of a String value; nothing for any other kind.
const engine::String* textOf(engine::Dictionary* data, const char* key)
{
    return dynamic_cast<const engine::String*>(data->objectForKey(key));
}

} // namespace

BattleBossConfig* BattleBossConfig::create(int masterId, const std::string& folder)
{
    if (getPathOfConfigFile(masterId, folder).empty()) {
        return nullptr;
    }
    BattleBossConfig* config = create();
    if (config) {
        config->setup(masterId, folder);
    }
    return config;
}

std::string BattleBossConfig::getPathOfConfigFile(int masterId, const std::string& folder)
{
    // Gives the relative form, not the full path the lookup found. The empty text doubles as the
    // "no file" answer that create tests.
    return findConfigFile(masterId, folder).empty() ? std::string() : relativePathOf(masterId, folder);
}

std::string BattleBossConfig::findConfigFile(int masterId, const std::string& folder)
{
    const std::string relative = relativePathOf(masterId, folder);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // A downloaded configuration wins over one that came with the app.
    const std::string downloaded = KWFileUtils::writablePathForApp(relative.c_str());
    if (!downloaded.empty() && files->isFileExist(downloaded)) {
        return downloaded;
    }
    const std::string found = files->fullPathForFilename(relative);
    // A resolved name that is not empty is no proof of a file, so its existence is checked as
    // well.
    return !found.empty() && files->isFileExist(found) ? found : std::string();
}

BattleBossConfig::~BattleBossConfig()
{
    if (_addCCBs) {
        _addCCBs->release();
    }
}

bool BattleBossConfig::init()
{
    return true;
}

void BattleBossConfig::setup(int masterId, const std::string& folder)
{
    // Stored before the lookup, so the id is set even when no file turns up.
    _bossMasterId = masterId;
    // The file the lookup found is the one read, so a downloaded copy is never shadowed by
    // another file of the same name on the search paths.
    const std::string path = findConfigFile(masterId, folder);
    if (path.empty()) {
        return;
    }
    ResourcesManager* resources = ResourcesManager::sharedManager();
    setup(resources ? resources->loadPlist(path) : nullptr);
}

void BattleBossConfig::setup(engine::Dictionary* data)
{
    if (!data) {
        return;
    }
    KWLog::outputObject(data, "Boss config", 0);

    if (_addCCBs) {
        _addCCBs->release();
        _addCCBs = nullptr;
    }
    if (engine::Dictionary* layouts = DataConverter::toDictionaryObject(data->objectForKey("AddCCBs"))) {
        _addCCBs = layouts;
        // The retain keeps the layouts alive once the dictionary of the parsed file is gone; the
        // releases above and in the destructor pair with it.
        _addCCBs->retain();
    }

    const engine::String* emergency = textOf(data, "EmargencyFilePath");
    _emergencyPath = emergency ? emergency->getString() : std::string();

    // The property-list reader gives numbers as texts; any other kind means none.
    const engine::String* rate = textOf(data, "ATIconSizeRate");
    _atIconSizeRate = rate ? DataConverter::toFloat(rate, 0.0f) : 0.0f;

    const engine::String* atlas = textOf(data, "ATIconAtlasFile");
    _atIconAtlasFile = atlas ? atlas->getString() : std::string();

    // The default goes in first, so an array with fewer than two entries counts as absent and
    // leaves it on both axes.
    _hpBarScale = {Character::HP_BAR_SCALE_DEFAULT, Character::HP_BAR_SCALE_DEFAULT};
    engine::Array* scale = DataConverter::toArrayObject(data->objectForKey("HPBarSizeRate"));
    if (scale && scale->count() >= 2) {
        _hpBarScale = {DataConverter::toFloat(scale->getObjectAtIndex(0), Character::HP_BAR_SCALE_DEFAULT),
                       DataConverter::toFloat(scale->getObjectAtIndex(1), Character::HP_BAR_SCALE_DEFAULT)};
    }
}

engine::Array* BattleBossConfig::getAddCCBsByKey(const std::string& key) const
{
    if (!_addCCBs || _addCCBs->count() == 0 || key.empty()) {
        return nullptr;
    }
    return DataConverter::toArrayObject(_addCCBs->objectForKey(key));
}
