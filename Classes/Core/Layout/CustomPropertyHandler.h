#pragma once

#include "engine/base/Value.h"

#include <string>

namespace CCCB {

// The custom properties a layout file gives a node, kept with their types. Layout-loadable
// classes mix it in as a second base, pass each property the reader hands them to addProperty
// and read their settings back with the typed getters, which never convert: a value of another
// type than the one asked for reads as the caller's default.
class CustomPropertyHandler {
public:
    CustomPropertyHandler() = default;
    virtual ~CustomPropertyHandler();

    // Stores (or replaces) the value; an empty name or a null value is ignored.
    void addProperty(const std::string& name, const engine::Value& value);
    // A copy of the value, or the null value when there is none of that name.
    engine::Value getProperty(const std::string& name) const;

    std::string getStringProperty(const std::string& name, const std::string& defaultValue) const;
    int getIntProperty(const std::string& name, int defaultValue) const;
    float getFloatProperty(const std::string& name, float defaultValue) const;
    bool getBoolProperty(const std::string& name, bool defaultValue) const;

private:
    engine::ValueMap _properties;
};

} // namespace CCCB
