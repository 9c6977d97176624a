/*
 * Keeps saved values as a flat list of items in the order they were written, with keys and texts
 * as offsets into one character buffer, and turns the list into a property list on request. A
 * container's contents follow it directly, and close() stores in its textAt the index just past
 * them. The writing methods use after() to step from one direct child to the next and call each
 * other through writeElement() for nested containers.
 */
#include "Core/Save/SaveValueTree.h"

#include "engine/platform/PlistTextWriter.h"

#include <utility>

namespace {

// Room for a battle's largest file without growing (five units, twelve enemies and their effects).
constexpr std::size_t kReservedChars = 8192;
constexpr std::size_t kReservedItems = 512;

} // namespace

SaveValueTree::SaveValueTree()
{
    _chars.reserve(kReservedChars);
    _items.reserve(kReservedItems);
}

// Returns an offset, not a pointer, because a later append may move the buffer.
std::uint32_t SaveValueTree::keep(std::string_view bytes)
{
    const auto at = static_cast<std::uint32_t>(_chars.size());
    _chars.append(bytes);
    return at;
}

void SaveValueTree::add(Kind kind, std::string_view key)
{
    const std::uint32_t keyAt = keep(key);
    // A container keeps the textAt of 0 given here until it is closed, and after() takes that as
    // still open.
    _items.push_back({kind, keyAt, static_cast<std::uint32_t>(key.size()), 0, 0});
}

void SaveValueTree::text(std::string_view key, std::string_view text)
{
    add(Kind::Text, key);
    // On an empty tree, text("hp", "40") leaves "hp40" in the buffer, with the key at 0 and the
    // text at 2.
    _items.back().textAt = keep(text);
    _items.back().textLength = static_cast<std::uint32_t>(text.size());
}

void SaveValueTree::openDictionary(std::string_view key)
{
    add(Kind::Dictionary, key);
    _open.push_back(static_cast<std::uint32_t>(_items.size() - 1));
}

void SaveValueTree::openArray(std::string_view key)
{
    add(Kind::Array, key);
    _open.push_back(static_cast<std::uint32_t>(_items.size() - 1));
}

void SaveValueTree::close()
{
    if (_open.empty()) {
        return;
    }
    // A dictionary at index 0 with two texts at 1 and 2 gets 3 here.
    _items[_open.back()].textAt = static_cast<std::uint32_t>(_items.size());
    _open.pop_back();
}

// The view points into _chars and holds only until the next value is written.
std::string_view SaveValueTree::keyOf(const Item& item) const
{
    return std::string_view(_chars).substr(item.keyAt, item.keyLength);
}

std::string_view SaveValueTree::textOf(const Item& item) const
{
    return std::string_view(_chars).substr(item.textAt, item.textLength);
}

// A closed container, even an empty one, stores at least index + 1, so the 0 of an open one cannot
// be mistaken for an end.
std::size_t SaveValueTree::after(std::size_t index) const
{
    const Item& item = _items[index];
    if (item.kind == Kind::Text) {
        return index + 1;
    }
    // A closed container ends past itself; one still open holds everything after it.
    return item.textAt > index ? item.textAt : _items.size();
}

std::string SaveValueTree::toXml(const std::string* fullPath) const
{
    engine::PlistTextWriter writer;
    // The root has no item of its own; the whole list is its contents.
    writeDictionary(writer, 0, _items.size());
    return writer.finish(fullPath);
}

void SaveValueTree::writeDictionary(engine::PlistTextWriter& writer, std::size_t first, std::size_t end) const
{
    // A key given again takes the first one's place, as in an engine dictionary.
    std::vector<std::pair<std::string_view, std::size_t>> entries;
    // Keys a, b, a give two entries: a with the third item's value, then b. A replaced container
    // drops out with everything inside it, as only its index was listed.
    for (std::size_t i = first; i < end; i = after(i)) {
        const std::string_view key = keyOf(_items[i]);
        bool replaced = false;
        for (auto& entry : entries) {
            if (entry.first == key) {
                entry.second = i;
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            entries.emplace_back(key, i);
        }
    }
    if (entries.empty()) {
        writer.empty("dict");
        return;
    }
    writer.openLine("dict");
    for (const auto& [key, index] : entries) {
        writer.text("key", key);
        writeElement(writer, index);
    }
    writer.close("dict");
}

void SaveValueTree::writeArray(engine::PlistTextWriter& writer, std::size_t first, std::size_t end) const
{
    if (first >= end) {
        writer.empty("array");
        return;
    }
    writer.openLine("array");
    // Keys are stored for array elements too but not written, so equal keys replace nothing here.
    for (std::size_t i = first; i < end; i = after(i)) {
        writeElement(writer, i);
    }
    writer.close("array");
}

void SaveValueTree::writeElement(engine::PlistTextWriter& writer, std::size_t index) const
{
    const Item& item = _items[index];
    switch (item.kind) {
    case Kind::Text:
        writer.text("string", textOf(item));
        break;
    case Kind::Dictionary:
        // The contents start right after the container's own item. For an empty one both bounds
        // are index + 1, which gives the empty tag.
        writeDictionary(writer, index + 1, after(index));
        break;
    case Kind::Array:
        writeArray(writer, index + 1, after(index));
        break;
    }
}
