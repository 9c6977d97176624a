#pragma once

#include "Battle/CharacterCommand.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <string>
#include <utility>
#include <vector>

namespace commandtest {

// A command set up from the texts of a master record ("type", "target", "status", "buf", ...).
inline engine::RefPtr<CharacterCommand> command(const std::vector<std::pair<std::string, std::string>>& texts)
{
    engine::Dictionary* data = engine::Dictionary::create();
    for (const auto& [key, value] : texts) {
        data->setObject(engine::String::create(value), key);
    }
    engine::RefPtr<CharacterCommand> made = CharacterCommand::create();
    made->setupWithData(data);
    return made;
}

} // namespace commandtest
