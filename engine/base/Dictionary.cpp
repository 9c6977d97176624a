#include "engine/base/Dictionary.h"

#include "engine/base/Array.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Random.h"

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

Ref* Dictionary::objectForKey(std::string_view key) const
{
    auto it = _index.find(std::string(key));
    return it == _index.end() ? nullptr : _entries[it->second].second;
}

void Dictionary::setObject(Ref* object, const std::string& key)
{
    if (!object) {
        removeObjectForKey(key);
        return;
    }
    object->retain();
    auto it = _index.find(key);
    if (it != _index.end()) {
        Ref* previous = _entries[it->second].second;
        _entries[it->second].second = object;
        previous->release();
        return;
    }
    _index.emplace(key, _entries.size());
    _entries.emplace_back(key, object);
}

void Dictionary::removeObjectForKey(std::string_view key)
{
    auto it = _index.find(std::string(key));
    if (it == _index.end()) {
        return;
    }
    std::size_t position = it->second;
    Ref* object = _entries[position].second;
    _index.erase(it);
    _entries.erase(_entries.begin() + static_cast<long>(position));
    for (std::size_t i = position; i < _entries.size(); ++i) {
        _index[_entries[i].first] = i;
    }
    object->release();
}

void Dictionary::removeAllObjects()
{
    std::vector<Entry> entries;
    entries.swap(_entries);
    _index.clear();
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
    for (const auto& entry : _entries) {
        copy->setObject(entry.second, entry.first);
    }
    return copy;
}

} // namespace engine
