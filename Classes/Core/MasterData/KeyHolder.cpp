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
    for (const auto& key : _keys) {
        if (key->getKey(stateA) != key->getKey(stateB)) {
            return false;
        }
    }
    return true;
}

void KeyHolder::outputLog() const
{
    for (const auto& key : _keys) {
        key->outputLog();
    }
}
