#include "Battle/Action/CommandStrongAttackEffect.h"

#include "Battle/BattleCharacter.h"
#include "Core/Json/DataConverter.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <string>

namespace {

std::string layoutOfAttribute(int attribute)
{
    switch (attribute) {
    case 0:
    case 1:
        return "10011.ccbi";
    case 2:
        return "10012.ccbi";
    case 3:
        return "10013.ccbi";
    case 4:
        return "10014.ccbi";
    case 5:
        return "10015.ccbi";
    case 6:
        return "10016.ccbi";
    default:
        return "";
    }
}

} // namespace

void CommandStrongAttackEffect::setup(engine::Dictionary* data)
{
    if (data != nullptr) {
        const int number = DataConverter::toInt(data->objectForKey("executor_number"), 0);
        BattleCharacter* executor = getCharacterByNumber(static_cast<unsigned int>(number > 0 ? number : 0));
        const int attribute = executor != nullptr ? executor->getAttackAttributeType() : 0;
        data->setObject(engine::String::create("ccbi/effects/command/" + layoutOfAttribute(attribute)), "Filepath");
        data->setObject(engine::Integer::create(getMappingNoSEByAttackAttribute(attribute)), "SEMappingNo");
        data->setObject(engine::Float::create(0.0f), "SEDelay");
    }
    CharacterBottomCCBEffect::setup(data);
    _id = 25;
    _filepath = "comand_strong_attack";
}
