#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <string>

// One column of a master table under its name in each state a record lives in ("json" in the
// server's replies, "save" in the file, "dictionary" in memory).
class MultipleStateKey : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(MultipleStateKey)

    virtual bool init();

    // Sets or replaces the name of the state; ignored when either is null.
    void addKeyWithState(const char* name, const char* state);
    // The name in the state; empty when the state has none (or is null).
    std::string getKey(const char* state) const;
    // Debug dump of every state's name to the standard output.
    void outputLog() const;

private:
    std::map<std::string, std::string> _names;
};
