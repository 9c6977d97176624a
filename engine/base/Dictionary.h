#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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
    void setObject(Ref* object, std::string_view key);
    void removeObjectForKey(std::string_view key);
    void removeAllObjects();
    // Room for this many entries in all, for a caller that knows how many it is about to add.
    void reserve(std::size_t count);
    bool hasKey(std::string_view key) const { return find(key, hashOf(key)) != kAbsent; }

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
    static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);
    // Up to this many entries a key is found by comparing it with each: cheaper than hashing it,
    // and most dictionaries (a record's nested values, a reply's small objects) stay this small.
    static constexpr std::size_t kIndexedFrom = 9;

    // A slot of the index: the entry's position plus one (0 for a free slot) and its key's hash.
    struct Slot {
        std::uint32_t position = 0;
        std::uint32_t hash = 0;
    };

    // Computed only where the index is used.
    std::uint32_t hashOf(std::string_view key) const;
    // The entry's position, or kAbsent.
    std::size_t find(std::string_view key, std::uint32_t hash) const;
    void indexEntry(std::size_t position, std::uint32_t hash);
    // The index made again for every entry with room for `room` entries in all, or dropped while
    // both are small.
    void rebuildIndex(std::size_t room);

    // Each key is kept once, in its entry: the index holds positions, so a look-up compares the
    // caller's view with the entries' keys and makes no string.
    std::vector<Entry> _entries;
    // Open addressing with linear probing, a power of two in size and at most half full.
    std::vector<Slot> _slots;
};

} // namespace engine
