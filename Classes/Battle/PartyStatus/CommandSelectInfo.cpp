/*
 * Keeps the chosen button tags in a value map that can be stored and loaded whole, while the
 * selection type goes straight to the user defaults, shared by all instances.
 */
#include "Battle/PartyStatus/CommandSelectInfo.h"

#include "engine/platform/UserDefault.h"

#include <string>

CommandSelectInfo::CommandSelectInfo(const engine::Value& value)
{
    setSelectedTagMap(value);
}

void CommandSelectInfo::setSelectedTagMap(const engine::Value& value)
{
    if (value.getType() == engine::Value::Type::MAP) {
        _selectedTagMap = value.asValueMap();
    }
}

void CommandSelectInfo::setSelectedTag(int characterNumber, int tag)
{
    // Key and tag are both written as text: character 3 with tag 12 is stored as "3" to "12".
    // getSelectedTag must build the key the same way and turns the text back into a number.
    _selectedTagMap[std::to_string(characterNumber)] = engine::Value(std::to_string(tag));
}

int CommandSelectInfo::getSelectedTag(int characterNumber, int defaultTag) const
{
    auto found = _selectedTagMap.find(std::to_string(characterNumber));
    if (found == _selectedTagMap.end() || found->second.isNull()) {
        return defaultTag;
    }
    return found->second.asInt();
}

int CommandSelectInfo::getSelectionType()
{
    return engine::UserDefault::getInstance()->getIntegerForKey(kSelectionTypeKey, SELECTION_TYPE_KEEP);
}

void CommandSelectInfo::setSelectionType(int type)
{
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey(kSelectionTypeKey, type);
    settings->flush();
}
