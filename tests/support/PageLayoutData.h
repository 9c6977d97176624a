#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Array;
class Dictionary;
class Ref;
class String;
} // namespace engine

namespace testsupport {

// Small builders for the engine values that page-layout lists and menu-top data are made of.
// Each object is autoreleased; null entries are left out.
engine::String* text(const std::string& value);
engine::Dictionary* dict(const std::vector<std::pair<std::string, engine::Ref*>>& entries);
engine::Array* array(const std::vector<engine::Ref*>& items);

// Writes the bytes as the page-layout list of that name (its folder made first), where
// QOXPageLayoutPlist reads it; false when it could not be written.
bool writePageLayoutFile(const std::string& name, const std::string& content);
// The same for a property list whose root dictionary holds the given XML entries.
bool writePageLayoutList(const std::string& name, const std::string& entries);

} // namespace testsupport
