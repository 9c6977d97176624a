#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <vector>

class MultipleStateKey;

// The columns of a master table, in order, each named in every state of a record.
class KeyHolder : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(KeyHolder)

    virtual bool init();

    // Appends the key; null is ignored.
    void join(MultipleStateKey* key);
    void removeAll();
    // The first key whose name in the state equals the name; null for a null state or an empty name.
    MultipleStateKey* getMatched(const char* state, const std::string& name) const;
    // True when every key has the same name in both states; false when a state is null.
    bool isSame(const char* stateA, const char* stateB) const;
    const std::vector<engine::RefPtr<MultipleStateKey>>& getKeys() const { return _keys; }
    // Debug dump of every key to the standard output.
    void outputLog() const;

private:
    std::vector<engine::RefPtr<MultipleStateKey>> _keys;
};
