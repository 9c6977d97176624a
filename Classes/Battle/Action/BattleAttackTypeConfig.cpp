#include "Battle/Action/BattleAttackTypeConfig.h"

#include "Core/Json/DataConverter.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <cstdlib>

namespace {

// The string elements of the array under the key, in order; other elements are skipped.
std::vector<std::string> stringsOf(engine::Dictionary* data, const char* key)
{
    std::vector<std::string> out;
    engine::Array* array = DataConverter::toArrayObject(data->objectForKey(key));
    if (!array) {
        return out;
    }
    for (engine::Ref* item : *array) {
        if (auto* text = dynamic_cast<engine::String*>(item)) {
            out.push_back(text->getString());
        }
    }
    return out;
}

// The first two elements of the array under the key as floats, or the fallback when the array is
// missing or shorter.
engine::Vec2 pairOf(engine::Dictionary* data, const char* key, engine::Vec2 fallback)
{
    engine::Array* array = DataConverter::toArrayObject(data->objectForKey(key));
    if (!array || array->count() < 2) {
        return fallback;
    }
    return {DataConverter::toFloat(array->getObjectAtIndex(0), 0.0f),
            DataConverter::toFloat(array->getObjectAtIndex(1), 0.0f)};
}

engine::Array* arrayOf(const std::vector<std::string>& texts)
{
    engine::Array* array = engine::Array::createWithCapacity(texts.size());
    for (const std::string& text : texts) {
        array->addObject(engine::String::create(text));
    }
    return array;
}

} // namespace

bool BattleAttackTypeConfig::init()
{
    return true;
}

void BattleAttackTypeConfig::setupWithData(engine::Dictionary* data)
{
    _attackType = 0;
    _attackMotion.clear();
    _baseMotion.clear();
    _damageMotion.clear();
    _iconMotion.clear();
    _atlas.clear();
    _subTextureKeys.clear();
    _damageEffectNames.clear();
    _damageEffectSounds.clear();
    _faceIconPosition = {0.0f, 0.0f};
    _faceIconScale = {1.0f, 1.0f};
    if (!data) {
        return;
    }
    _attackType = DataConverter::toInt(data->objectForKey("AttackType"), 0);
    const std::pair<const char*, std::string*> files[] = {
        {"AttackMotion", &_attackMotion}, {"BaseMotion", &_baseMotion}, {"DamageMotion", &_damageMotion},
        {"IconMotion", &_iconMotion},     {"Atlas", &_atlas},
    };
    for (const auto& [key, member] : files) {
        if (auto* text = dynamic_cast<engine::String*>(data->objectForKey(key))) {
            *member = text->getString();
        }
    }
    _subTextureKeys = stringsOf(data, "SubTextures");
    _damageEffectNames = stringsOf(data, "DamageEffects");
    for (const std::string& number : stringsOf(data, "DamageEffectSEs")) {
        _damageEffectSounds.push_back(std::atoi(number.c_str()));
    }
    _faceIconPosition = pairOf(data, "FaceIconPositionXY", _faceIconPosition);
    _faceIconScale = pairOf(data, "FaceIconScaleXY", _faceIconScale);
}

engine::Dictionary* BattleAttackTypeConfig::createConfigData(const std::string& attackType,
                                                             const std::string& attackMotion,
                                                             const std::string& baseMotion,
                                                             const std::string& damageMotion,
                                                             const std::string& iconMotion, const std::string& atlas,
                                                             const std::vector<std::string>& damageEffectNames,
                                                             const std::vector<std::string>& damageEffectSounds)
{
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create(attackType), "AttackType");
    data->setObject(engine::String::create(attackMotion), "AttackMotion");
    data->setObject(engine::String::create(baseMotion), "BaseMotion");
    data->setObject(engine::String::create(damageMotion), "DamageMotion");
    data->setObject(engine::String::create(iconMotion), "IconMotion");
    data->setObject(engine::String::create(atlas), "Atlas");
    data->setObject(arrayOf(damageEffectNames), "DamageEffects");
    data->setObject(arrayOf(damageEffectSounds), "DamageEffectSEs");
    // Only the monster type draws its face off centre in the status icon.
    const bool monster = attackType == "6";
    engine::Array* position = engine::Array::create();
    position->addObject(engine::String::createWithFormat("%f", monster ? -25.0 : 0.0));
    position->addObject(engine::String::createWithFormat("%f", monster ? -15.0 : 0.0));
    data->setObject(position, "FaceIconPositionXY");
    engine::Array* scale = engine::Array::create();
    scale->addObject(engine::String::createWithFormat("%f", 1.0));
    scale->addObject(engine::String::createWithFormat("%f", 1.0));
    data->setObject(scale, "FaceIconScaleXY");
    return data;
}
