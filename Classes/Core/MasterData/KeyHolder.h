#pragma once

#include "Core/MasterData/MultipleStateKey.h"
#include "engine/base/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The columns of a master table, in order, each named in every state of a record.
class KeyHolder : public engine::Ref {
public:
    // Looks names up without making a string of them.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    // A column's name in one state to its name in another.
    using Renaming = std::unordered_map<std::string, std::string, NameHash, std::equal_to<>>;

    ENGINE_CREATE_FUNC(KeyHolder)

    virtual bool init();

    // Appends the key; null is ignored.
    void join(MultipleStateKey* key);
    void removeAll();
    // The first key whose name in the state equals the name; null for a null state or an empty name.
    MultipleStateKey* getMatched(const char* state, const std::string& name) const;
    // True when every key has the same name in both states; false when a state is null.
    bool isSame(const char* stateA, const char* stateB) const;
    // Every column's name in `to` under its name in `from`, as getMatched would find it (the first
    // key of a name wins), built once for a walk over many records. Columns without a name in
    // `from` are left out, as getMatched finds nothing for an empty name; one without a name in
    // `to` maps to the empty text, which names nothing. Empty for a null state.
    Renaming getRenaming(const char* from, const char* to) const;
    const std::vector<engine::RefPtr<MultipleStateKey>>& getKeys() const { return _keys; }
    // Debug dump of every key to the standard output.
    void outputLog() const;

private:
    std::vector<engine::RefPtr<MultipleStateKey>> _keys;
};
