#pragma once

#include "engine/base/Value.h"

#include <string>

// A string-keyed value map kept in a property-list file of its own (not scrambled). Made with the
// file's full path; the map starts empty.
class StorableValueMap {
public:
    explicit StorableValueMap(std::string fullPath) : _path(std::move(fullPath)) {}

    // Inserts or overwrites.
    void set(const std::string& key, engine::Value value);
    // The stored value, or the null value when the key is absent.
    const engine::Value& get(const std::string& key) const;

    // Replaces the file with the map; false when it could not be written (the old file stays).
    bool save() const;
    // When the file exists and reads as a property list, replaces the whole map with its content;
    // otherwise the map is left as it was and the result is false.
    bool load();
    // True when the file is gone afterwards (a missing file counts).
    bool remove() const;
    bool isFileExist() const;

protected:
    // For subclasses that go through the whole map (in key order).
    const engine::ValueMap& getMap() const { return _map; }

private:
    engine::ValueMap _map;
    std::string _path;
};
