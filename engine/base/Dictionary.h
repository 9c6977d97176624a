#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Array;
class String;

// Engine objects by text key. The key list keeps insertion order: JSON writing, getAllKeys and
// the screens that show entries in file order depend on it. Replacing the object of an existing
// key keeps the key's place. Holds one reference to each object.
class Dictionary : public Ref {
public:
    static Dictionary* create();

    Dictionary() = default;
    ~Dictionary() override;

    std::size_t count() const { return _entries.size(); }
    // nullptr when absent.
    Ref* objectForKey(std::string_view key) const;
    // A null object removes the key.
    void setObject(Ref* object, const std::string& key);
    void removeObjectForKey(std::string_view key);
    void removeAllObjects();
    bool hasKey(std::string_view key) const { return _index.find(std::string(key)) != _index.end(); }

    // The keys in insertion order.
    std::vector<std::string> keys() const;
    // An autoreleased array of String objects holding the keys in insertion order.
    Array* allKeys() const;
    // The keys whose object is exactly this object (pointer identity), in order.
    std::vector<std::string> keysForObject(const Ref* object) const;

    // The object under the key when it is a String, else an empty autoreleased String.
    const String* valueForKey(std::string_view key) const;

    // A random object (through engine::Random), nullptr when empty.
    Ref* randomObject() const;

    // A new autoreleased dictionary sharing the same objects under the same keys, in the same order.
    Dictionary* shallowCopy() const;

    using Entry = std::pair<std::string, Ref*>;
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<std::string, std::size_t> _index;
};

} // namespace engine
