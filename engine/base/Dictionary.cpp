/*
 * Stores entries in a vector in insertion order and, once there are enough of them, adds a hash
 * index of positions into that vector. Look-ups, insertions and removals all begin with hashOf and
 * find, which scan the entries while _slots is empty and probe the index otherwise. Whatever moves
 * entries must bring the index into line before anyone looks a key up again. Each entry owns one
 * reference to its object, and old objects are released only after the tables are consistent,
 * because a destructor may come back to this dictionary.
 */
#include "engine/base/Dictionary.h"

#include "engine/base/Array.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <functional>

namespace engine {

Dictionary* Dictionary::create()
{
    Dictionary* dictionary = new Dictionary();
    dictionary->autorelease();
    return dictionary;
}

Dictionary::~Dictionary()
{
    removeAllObjects();
}

std::uint32_t Dictionary::hashOf(std::string_view key) const
{
    // Zero is only a placeholder while there is no index; find does not read the hash then.
    return _slots.empty() ? 0 : static_cast<std::uint32_t>(std::hash<std::string_view>()(key));
}

std::size_t Dictionary::find(std::string_view key, std::uint32_t hash) const
{
    if (_slots.empty()) {
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (_entries[i].first == key) {
                return i;
            }
        }
        return kAbsent;
    }
    // The size is a power of two, so the mask does the work of a modulo.
    const std::size_t mask = _slots.size() - 1;
    // Ends because the index is at most half full: a probe meets either the key or a free slot.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = _slots[i];
        if (slot.position == 0) {
            return kAbsent;
        }
        // The stored hash spares most string comparisons, but the key still decides, since
        // different keys can share a hash.
        if (slot.hash == hash && _entries[slot.position - 1].first == key) {
            return slot.position - 1;
        }
    }
}

void Dictionary::indexEntry(std::size_t position, std::uint32_t hash)
{
    const std::size_t mask = _slots.size() - 1;
    std::size_t i = hash & mask;
    while (_slots[i].position != 0) {
        i = (i + 1) & mask;
    }
    _slots[i] = {static_cast<std::uint32_t>(position + 1), hash};
}

void Dictionary::rebuildIndex(std::size_t room)
{
    _slots.clear();
    room = std::max(room, _entries.size());
    if (room < kIndexedFrom) {
        return;
    }
    std::size_t size = 16;
    // For 9 entries 16 is below 18, so the index gets 32 slots; that lasts until a 17th entry
    // needs 34.
    while (size < room * 2) {
        size *= 2;
    }
    // Must come before the loop: hashOf returns 0 for as long as _slots is empty.
    _slots.resize(size);
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        indexEntry(i, hashOf(_entries[i].first));
    }
}

void Dictionary::reserve(std::size_t count)
{
    _entries.reserve(count);
    // Builds the index ahead of the entries, even for a dictionary that is still small, so the
    // additions that follow need no rebuild on the way.
    if (count >= kIndexedFrom && count * 2 > _slots.size()) {
        rebuildIndex(count);
    }
}

Ref* Dictionary::objectForKey(std::string_view key) const
{
    const std::size_t position = find(key, hashOf(key));
    return position == kAbsent ? nullptr : _entries[position].second;
}

void Dictionary::setObject(Ref* object, std::string_view key)
{
    if (!object) {
        removeObjectForKey(key);
        return;
    }
    const std::uint32_t hash = hashOf(key);
    const std::size_t position = find(key, hash);
    // Retained before the previous object is released, so setting the same object again under its
    // key cannot destroy it.
    object->retain();
    if (position != kAbsent) {
        Ref* previous = _entries[position].second;
        _entries[position].second = object;
        previous->release();
        return;
    }
    _entries.emplace_back(key, object);
    if (_slots.empty() || _entries.size() * 2 > _slots.size()) {
        // Crossing the small size, or the index half full: every entry is placed again.
        if (_entries.size() >= kIndexedFrom) {
            rebuildIndex(_entries.size());
        }
        return;
    }
    // The hash computed above is a real one here, because the index already existed at that point.
    indexEntry(_entries.size() - 1, hash);
}

void Dictionary::removeObjectForKey(std::string_view key)
{
    const std::size_t position = find(key, hashOf(key));
    if (position == kAbsent) {
        return;
    }
    Ref* object = _entries[position].second;
    _entries.erase(_entries.begin() + static_cast<long>(position));
    // The later entries moved down one place: the index is made again, as linear as the move.
    rebuildIndex(_entries.size());
    // Comes after the erase and the rebuild, so a destructor that uses this dictionary finds
    // entries and index in agreement.
    object->release();
}

void Dictionary::removeAllObjects()
{
    // The entries are moved out first, so destructors see an empty dictionary and the loop is not
    // disturbed by what they change.
    std::vector<Entry> entries;
    entries.swap(_entries);
    _slots.clear();
    for (auto& entry : entries) {
        entry.second->release();
    }
}

std::vector<std::string> Dictionary::keys() const
{
    std::vector<std::string> result;
    result.reserve(_entries.size());
    for (const auto& entry : _entries) {
        result.push_back(entry.first);
    }
    return result;
}

Array* Dictionary::allKeys() const
{
    Array* result = Array::createWithCapacity(_entries.size());
    for (const auto& entry : _entries) {
        result->addObject(String::create(entry.first));
    }
    return result;
}

std::vector<std::string> Dictionary::keysForObject(const Ref* object) const
{
    std::vector<std::string> result;
    for (const auto& entry : _entries) {
        if (entry.second == object) {
            result.push_back(entry.first);
        }
    }
    return result;
}

const String* Dictionary::valueForKey(std::string_view key) const
{
    // An absent key gives a null pointer, which the cast passes on, so it ends in the same empty
    // String as an object of another type.
    if (auto* text = dynamic_cast<const String*>(objectForKey(key))) {
        return text;
    }
    return String::create("");
}

Ref* Dictionary::randomObject() const
{
    if (_entries.empty()) {
        return nullptr;
    }
    return _entries[Random::arc4random_uniform(static_cast<std::uint32_t>(_entries.size()))].second;
}

Dictionary* Dictionary::shallowCopy() const
{
    Dictionary* copy = create();
    copy->_entries = _entries;
    // Positions are the same in the copy, so the index can be taken over without hashing the keys
    // again.
    copy->_slots = _slots;
    for (const auto& entry : _entries) {
        // The copied entries are bare pointers; this gives the copy its own reference to each
        // object.
        entry.second->retain();
    }
    return copy;
}

} // namespace engine
