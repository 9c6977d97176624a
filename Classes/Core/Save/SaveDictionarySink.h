#pragma once

#include "Core/Save/SaveValueSink.h"

#include <string_view>
#include <vector>

namespace engine {
class Array;
class Dictionary;
class Ref;
} // namespace engine

// Writes a record's saved values into an engine dictionary: each text a String, each dictionary
// and array an engine one, as the record's SaveData holds them. Made on the main thread, with the
// root dictionary to fill (kept alive by the caller) or without one (a new autoreleased one).
class SaveDictionarySink : public SaveValueSink {
public:
    SaveDictionarySink();
    explicit SaveDictionarySink(engine::Dictionary* root);

    void text(std::string_view key, std::string_view text) override;
    void openDictionary(std::string_view key) override;
    void openArray(std::string_view key) override;
    void close() override;

    engine::Dictionary* root() const { return _root; }

private:
    void put(std::string_view key, engine::Ref* object);

    engine::Dictionary* _root;
    // The open containers below the root, the innermost last; each is a Dictionary or an Array,
    // held by its parent.
    struct Open {
        engine::Dictionary* dictionary;
        engine::Array* array;
    };
    std::vector<Open> _open;
};
