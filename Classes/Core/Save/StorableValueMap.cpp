/*
 * Holds a value map in memory and exchanges it whole with a property-list file; set and get work
 * on memory alone, so changes reach the file only through save.
 */
#include "Core/Save/StorableValueMap.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"

#include <optional>

void StorableValueMap::set(const std::string& key, engine::Value value)
{
    _map[key] = std::move(value);
}

const engine::Value& StorableValueMap::get(const std::string& key) const
{
    auto it = _map.find(key);
    // The result refers to the map's own element or the shared null value, so a later set or load
    // can change or end it.
    return it == _map.end() ? engine::Value::Null : it->second;
}

bool StorableValueMap::save() const
{
    return engine::PropertyList::writeToFile(_map, _path);
}

bool StorableValueMap::load()
{
    if (!isFileExist()) {
        return false;
    }
    std::optional<engine::ValueMap> map = engine::PropertyList::readValueMapFromFile(_path);
    if (!map) {
        return false;
    }
    // Reached only with a parsed map; entries set before the load are dropped, not merged.
    _map = std::move(*map);
    return true;
}

bool StorableValueMap::remove() const
{
    if (!isFileExist()) {
        return true;
    }
    return engine::FileUtils::getInstance()->removeFile(_path);
}

bool StorableValueMap::isFileExist() const
{
    return engine::FileUtils::getInstance()->isFileExist(_path);
}
