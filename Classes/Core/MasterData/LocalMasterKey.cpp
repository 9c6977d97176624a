#include "Core/MasterData/LocalMasterKey.h"

LocalMasterKey* LocalMasterKey::create(const char* jsonName, const char* saveName, const char* dictionaryName)
{
    LocalMasterKey* key = engine::createWithInit<LocalMasterKey>();
    if (!key) {
        return nullptr;
    }
    key->addKeyWithState(jsonName, STATE_JSON);
    key->addKeyWithState(saveName, STATE_SAVE);
    key->addKeyWithState(dictionaryName, STATE_DICTIONARY);
    return key;
}
