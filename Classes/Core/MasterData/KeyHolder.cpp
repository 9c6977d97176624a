/*
 * Holds a table's columns in the order joined and translates their names between states.
 * getMatched walks the keys for a single name, while getRenaming builds a hash map once for use
 * over many records. In both the first key joined wins a shared name, so join order matters.
 */
#include "Core/MasterData/KeyHolder.h"

#include "Core/MasterData/MultipleStateKey.h"

bool KeyHolder::init()
{
    return true;
}

void KeyHolder::join(MultipleStateKey* key)
{
    if (key) {
        _keys.emplace_back(key);
    }
}

void KeyHolder::removeAll()
{
    _keys.clear();
}

MultipleStateKey* KeyHolder::getMatched(const char* state, const std::string& name) const
{
    if (!state || name.empty()) {
        return nullptr;
    }
    for (const auto& key : _keys) {
        if (key->getKey(state) == name) {
            return key.get();
        }
    }
    return nullptr;
}

bool KeyHolder::isSame(const char* stateA, const char* stateB) const
{
    if (!stateA || !stateB) {
        return false;
    }
    // Without any keys this ends in true, and LocalMasterData then passes records through
    // unconverted.
    for (const auto& key : _keys) {
        if (key->getKey(stateA) != key->getKey(stateB)) {
            return false;
        }
    }
    return true;
}

KeyHolder::Renaming KeyHolder::getRenaming(const char* from, const char* to) const
{
    Renaming renaming;
    if (!from || !to) {
        return renaming;
    }
    renaming.reserve(_keys.size());
    for (const auto& key : _keys) {
        std::string name = key->getKey(from);
        // With "a" to "x" joined before "a" to "y", the second is skipped here and "a" gives "x".
        if (name.empty() || renaming.find(name) != renaming.end()) {
            continue;
        }
        std::string target = key->getKey(to);
        // An empty target still claims the name, so a later key of the same name does not match.
        renaming.emplace(std::move(name), std::move(target));
    }
    return renaming;
}

void KeyHolder::outputLog() const
{
    for (const auto& key : _keys) {
        key->outputLog();
    }
}
