/*
 * Joins a folder and a name into a save file's path and holds one reference to a copied
 * dictionary.
 */
#include "Core/Save/SaveData.h"

#include "Core/File/KWFileUtils.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/FileUtils.h"

SaveData* SaveData::create(const std::string& name)
{
    SaveData* data = create();
    if (data) {
        data->_fileName = name;
        // Read once here; getFullPath() keeps using this folder until setDirPath() replaces it.
        data->_dirPath = KWFileUtils::writablePathForUser();
    }
    return data;
}

SaveData::~SaveData()
{
    setData(nullptr);
}

bool SaveData::init()
{
    return true;
}

void SaveData::setDirPath(const std::string& dir)
{
    _dirPath = dir;
}

std::string SaveData::getFullPath() const
{
    return _dirPath + _fileName;
}

void SaveData::setData(const engine::Dictionary* dictionary)
{
    // The copy is made before the old dictionary goes, which may be the one given.
    engine::Dictionary* copy = dictionary ? dictionary->shallowCopy() : nullptr;
    if (copy) {
        // This reference is given up by the next setData(), which the destructor also calls with
        // null.
        copy->retain();
    }
    if (_data) {
        _data->release();
    }
    _data = copy;
}

bool SaveData::isExist() const
{
    return engine::FileUtils::getInstance()->isFileExist(getFullPath());
}
