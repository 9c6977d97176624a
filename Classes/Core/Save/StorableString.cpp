/*
 * Keeps one text in memory and moves it to and from the file at its path; nothing touches the file
 * until save, load or remove is called.
 */
#include "Core/Save/StorableString.h"

#include "engine/base/Data.h"
#include "engine/platform/FileUtils.h"

bool StorableString::save() const
{
    return engine::FileUtils::getInstance()->writeStringToFile(_text, _path);
}

bool StorableString::load()
{
    if (!isFileExist()) {
        return false;
    }
    engine::Data data = engine::FileUtils::getInstance()->getDataFromFile(_path);
    if (data.isNull()) {
        return false;
    }
    // Assigned only after a read that gave data, so a failed load leaves the earlier text.
    _text = data.toString();
    return true;
}

bool StorableString::remove() const
{
    if (!isFileExist()) {
        return true;
    }
    return engine::FileUtils::getInstance()->removeFile(_path);
}

bool StorableString::isFileExist() const
{
    return engine::FileUtils::getInstance()->isFileExist(_path);
}
