#include "Core/MasterData/MultipleStateKey.h"

#include <cstdio>

bool MultipleStateKey::init()
{
    return true;
}

void MultipleStateKey::addKeyWithState(const char* name, const char* state)
{
    if (!name || !state) {
        return;
    }
    _names[state] = name;
}

std::string MultipleStateKey::getKey(const char* state) const
{
    if (!state) {
        return "";
    }
    auto found = _names.find(state);
    return found == _names.end() ? "" : found->second;
}

void MultipleStateKey::outputLog() const
{
    for (const auto& [state, name] : _names) {
        std::printf("[%s] %s\n", state.c_str(), name.c_str());
    }
}
