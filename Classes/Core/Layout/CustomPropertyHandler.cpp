/*
 * Keeps named values in a map and gives them back only under their own type. Each typed getter
 * fetches a copy through getProperty and checks its type, so a missing name, which reads as null,
 * falls to the default by the same test as a wrong type.
 */
#include "Core/Layout/CustomPropertyHandler.h"

namespace CCCB {

CustomPropertyHandler::~CustomPropertyHandler() = default;

void CustomPropertyHandler::addProperty(const std::string& name, const engine::Value& value)
{
    // Adding null does not erase: a value stored earlier under the name stays.
    if (name.empty() || value.isNull()) {
        return;
    }
    _properties[name] = value;
}

engine::Value CustomPropertyHandler::getProperty(const std::string& name) const
{
    auto found = _properties.find(name);
    if (found == _properties.end()) {
        return engine::Value::Null;
    }
    return found->second;
}

std::string CustomPropertyHandler::getStringProperty(const std::string& name, const std::string& defaultValue) const
{
    engine::Value value = getProperty(name);
    return value.getType() == engine::Value::Type::STRING ? value.asString() : defaultValue;
}

int CustomPropertyHandler::getIntProperty(const std::string& name, int defaultValue) const
{
    engine::Value value = getProperty(name);
    return value.getType() == engine::Value::Type::INTEGER ? value.asInt() : defaultValue;
}

float CustomPropertyHandler::getFloatProperty(const std::string& name, float defaultValue) const
{
    engine::Value value = getProperty(name);
    // An integer is not widened: a stored integer 2 asked for with default 1.0f gives 1.0f.
    return value.getType() == engine::Value::Type::FLOAT ? value.asFloat() : defaultValue;
}

bool CustomPropertyHandler::getBoolProperty(const std::string& name, bool defaultValue) const
{
    engine::Value value = getProperty(name);
    return value.getType() == engine::Value::Type::BOOLEAN ? value.asBool() : defaultValue;
}

} // namespace CCCB
