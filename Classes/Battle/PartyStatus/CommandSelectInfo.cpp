#include "Battle/PartyStatus/CommandSelectInfo.h"

CommandSelectInfo::CommandSelectInfo(const engine::Value& value)
{
    if (value.getType() == engine::Value::Type::MAP) {
        _selectedTagMap = value.asValueMap();
    }
}
