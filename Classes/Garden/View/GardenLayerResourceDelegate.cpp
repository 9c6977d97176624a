/*
 * Follows each garden object to the character shown by its skeleton picture and collects the
 * master ids in list order.
 */
#include "Garden/View/GardenLayerResourceDelegate.h"

#include "Battle/BattleCharacterForMotion.h"
#include "Garden/Image/GardenImageSpine.h"
#include "Garden/View/GardenObject.h"

#include "engine/base/Array.h"

std::vector<int> GardenLayerResourceDelegate::characterMasterIdsOf(engine::Array* objects)
{
    std::vector<int> ids;
    if (objects == nullptr) {
        return ids;
    }
    for (engine::Ref* item : *objects) {
        auto* object = dynamic_cast<GardenObject*>(item);
        // Null travels down the chain, so an object without a skeleton or character drops out. Ids
        // are not made unique: two units of one character give its id twice.
        auto* spine = object != nullptr ? dynamic_cast<GardenImageSpine*>(object->getImageNode()) : nullptr;
        BattleCharacterForMotion* character = spine != nullptr ? spine->getCharacter() : nullptr;
        const Character* data = character != nullptr ? character->getCharacterData() : nullptr;
        if (data != nullptr) {
            ids.push_back(data->getMasterID());
        }
    }
    return ids;
}
