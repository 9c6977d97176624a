#pragma once

#include "Core/Save/SaveValueSink.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PlistTextWriter;
}

// A record's saved values as plain data: the texts and keys side by side in one string, and the
// elements in file order in one array, so writing a value on the main thread costs a copy of its
// bytes and no engine object. It holds no pointer into anything else and can be moved to another
// thread, which makes the file's text (toXml) byte for byte as the property list of the engine
// dictionary SaveDictionarySink makes from the same values.
class SaveValueTree : public SaveValueSink {
public:
    SaveValueTree();

    void text(std::string_view key, std::string_view text) override;
    void openDictionary(std::string_view key) override;
    void openArray(std::string_view key) override;
    void close() override;

    // The property list of the root dictionary (containers left open count as closed). A text that
    // a property list cannot hold is written as PropertyList::toXml writes it, with its log line
    // naming `fullPath` when given.
    std::string toXml(const std::string* fullPath) const;

private:
    enum class Kind : std::uint8_t { Text, Dictionary, Array };
    struct Item {
        Kind kind;
        std::uint32_t keyAt;
        std::uint32_t keyLength;
        // A text's bytes; for a container, the index one past its last element (set on close).
        std::uint32_t textAt;
        std::uint32_t textLength;
    };

    std::uint32_t keep(std::string_view bytes);
    void add(Kind kind, std::string_view key);
    std::string_view keyOf(const Item& item) const;
    std::string_view textOf(const Item& item) const;
    // The index one past the element at `index` and everything in it.
    std::size_t after(std::size_t index) const;
    // The elements from `first` to `end` (each with what it holds) as a dictionary's or an array's.
    void writeDictionary(engine::PlistTextWriter& writer, std::size_t first, std::size_t end) const;
    void writeArray(engine::PlistTextWriter& writer, std::size_t first, std::size_t end) const;
    void writeElement(engine::PlistTextWriter& writer, std::size_t index) const;

    std::string _chars;
    std::vector<Item> _items;
    // The indices of the open containers, the innermost last.
    std::vector<std::uint32_t> _open;
};
