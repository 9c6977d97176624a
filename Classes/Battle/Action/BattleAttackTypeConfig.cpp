/*
 * Translates between configuration dictionaries and the members of a BattleAttackTypeConfig. On
 * the writing side, createDefaultConfigData walks the built-in table, fills empty file names with
 * the common ones and lets createConfigData lay out each row under fixed keys, numbers included,
 * as texts. On the reading side, setupWithData clears the object and takes the same keys back
 * through the helpers stringsOf and pairOf. The key names are the only link between the two sides,
 * so a key renamed in one must be renamed in the other.
 */
#include "Battle/Action/BattleAttackTypeConfig.h"

#include "Core/Json/DataConverter.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <cstdlib>
#include <type_traits>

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
        // A skipped element leaves no gap, so the later ones move up: "a", a number object, "b"
        // gives {"a", "b"}.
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
    // A single element is not half a pair: an array holding only an x gives the whole fallback,
    // its x included.
    if (!array || array->count() < 2) {
        return fallback;
    }
    return {DataConverter::toFloat(array->getObjectAtIndex(0), 0.0f),
            DataConverter::toFloat(array->getObjectAtIndex(1), 0.0f)};
}

// The reverse of stringsOf: one engine string per text, in the same order. An empty list gives an
// empty array, not null.
engine::Array* arrayOf(const std::vector<std::string>& texts)
{
    engine::Array* array = engine::Array::createWithCapacity(texts.size());
    for (const std::string& text : texts) {
        array->addObject(engine::String::create(text));
    }
    return array;
}

template <typename T> std::string joined(const std::vector<T>& items)
{
    std::string out;
    for (const T& item : items) {
        if (!out.empty()) {
            out += ", ";
        }
        // The choice has to be made at compile time, because std::to_string has no overload for
        // std::string and an ordinary if would not compile for a list of texts. The numbers 1230
        // and 1231 come out as "1230, 1231".
        if constexpr (std::is_same_v<T, std::string>) {
            out += item;
        } else {
            out += std::to_string(item);
        }
    }
    return out;
}

// One row of the built-in table; the motion files and atlas left empty are the common ones. A sub
// texture is named by its key: the motion-file copier adds ".png" for the atlas page and looks for
// "sub/<key>_<master id>.png", so the horse's key is "horse", whose page is "horse.png".
struct DefaultType {
    // Becomes the row's key in the dictionary of createDefaultConfigData.
    const char* name;
    // Kept as text because createConfigData takes it so and compares it with "6" to place the
    // face.
    const char* attackType;
    const char* attackMotion;
    const char* baseMotion;
    const char* damageMotion;
    const char* iconMotion;
    const char* atlas;
    // Every row lists as many effects as sounds, the Rod's "None" and "-1" included.
    std::vector<std::string> effects;
    std::vector<std::string> sounds;
    std::vector<std::string> subTextures;
};

const std::vector<DefaultType>& defaultTypes()
{
    // Built on the first call and kept for the run, so the returned reference stays valid.
    static const std::vector<DefaultType> kTypes = {
        {"Sword", "1", "sword.json", "", "", "", "", {"Sword"}, {"1226"}, {}},
        {"Spear", "2", "spear.json", "", "", "", "", {"Spear"}, {"1227"}, {}},
        {"Ax", "3", "ax.json", "", "", "", "", {"Axe"}, {"1228"}, {}},
        {"Arrow", "4", "arrow.json", "", "", "", "", {"Arrow"}, {"1229"}, {}},
        {"Rod", "5", "rod.json", "", "", "", "", {"None"}, {"-1"}, {}},
        {"Monster",
         "6",
         "monster.json",
         "monster-base.json",
         "monster-damage.json",
         "monster-icon.json",
         "monster.atlas",
         {"Tackle", "Fang", "Claw"},
         {"1233", "1234", "1235"},
         {}},
        {"Beast", "7", "beast.json", "", "", "", "", {"Tackle", "Fang", "Claw"}, {"1230", "1231", "1232"}, {}},
        {"Material",
         "8",
         "material.json",
         "material-base.json",
         "material-damage.json",
         "material-icon.json",
         "material.atlas",
         {"Tackle"},
         {"1230"},
         {}},
        {"Golem",
         "9",
         "golem1.json",
         "golem1-base.json",
         "golem1-damage.json",
         "golem1-icon.json",
         "golem1.atlas",
         {"Tackle"},
         {"1230"},
         {}},
        {"Katana", "10", "katana.json", "", "", "", "", {"Sword"}, {"1226"}, {}},
        {"Blade", "11", "blade.json", "", "", "", "blade.atlas", {"Sword"}, {"1226"}, {}},
        {"Book", "12", "book.json", "", "", "", "book.atlas", {"Tackle"}, {"1233"}, {}},
        {"DualSword", "13", "dualsword.json", "", "", "", "", {"Sword"}, {"1226"}, {}},
        {"Rapier", "14", "rapier.json", "", "", "", "", {"Spear"}, {"1227"}, {}},
        {"Guns", "15", "guns.json", "", "", "", "guns.atlas", {"Tackle"}, {"1230"}, {}},
        {"HorseSpear",
         "16",
         "horse-spear.json",
         "horse-base.json",
         "horse-damage.json",
         "horse-icon.json",
         "horse-spear.atlas",
         {"Spear"},
         {"1227"},
         {"horse"}},
    };
    return kTypes;
}

std::string orDefault(const char* value, const char* fallback)
{
    // Tests only the first character, so the value must not be null. The Sword's empty base motion
    // becomes "base.json", while the Golem's "golem1-base.json" is kept.
    return value[0] != '\0' ? value : fallback;
}

} // namespace

// Reads nothing: until setupWithData has run, the members hold their initial values, among them a
// face scale of (0, 0) rather than the neutral (1, 1).
bool BattleAttackTypeConfig::init()
{
    return true;
}

void BattleAttackTypeConfig::setupWithData(engine::Dictionary* data)
{
    // The reset has to come first, because the code below writes a file name only when its entry
    // is a text and appends the sounds one by one. Without it, a second set-up would keep old
    // names and add its sounds behind the earlier ones.
    _attackType = 0;
    _attackMotion.clear();
    _baseMotion.clear();
    _damageMotion.clear();
    _iconMotion.clear();
    _atlas.clear();
    _subTextureKeys.clear();
    _damageEffectNames.clear();
    _damageEffectSounds.clear();
    // These two neutral values also serve as the fallbacks handed to pairOf at the end.
    _faceIconPosition = {0.0f, 0.0f};
    _faceIconScale = {1.0f, 1.0f};
    if (!data) {
        return;
    }
    _attackType = DataConverter::toInt(data->objectForKey("AttackType"), 0);
    // Pairs each key with the address of its member, so that one loop fills all five texts. The
    // addresses are used only during this call.
    const std::pair<const char*, std::string*> files[] = {
        {"AttackMotion", &_attackMotion}, {"BaseMotion", &_baseMotion}, {"DamageMotion", &_damageMotion},
        {"IconMotion", &_iconMotion},     {"Atlas", &_atlas},
    };
    for (const auto& [key, member] : files) {
        // The cast gives null for a missing entry as well as for one that is not a text; both
        // leave the member empty.
        if (auto* text = dynamic_cast<engine::String*>(data->objectForKey(key))) {
            *member = text->getString();
        }
    }
    _subTextureKeys = stringsOf(data, "SubTextures");
    _damageEffectNames = stringsOf(data, "DamageEffects");
    // The sound numbers arrive as texts, so a number object in the array is skipped by stringsOf.
    // "1226" becomes 1226, "-1" becomes -1, and a text without leading digits becomes 0.
    for (const std::string& number : stringsOf(data, "DamageEffectSEs")) {
        _damageEffectSounds.push_back(std::atoi(number.c_str()));
    }
    _faceIconPosition = pairOf(data, "FaceIconPositionXY", _faceIconPosition);
    _faceIconScale = pairOf(data, "FaceIconScaleXY", _faceIconScale);
}

engine::Dictionary* BattleAttackTypeConfig::createConfigData(
    const std::string& attackType, const std::string& attackMotion, const std::string& baseMotion,
    const std::string& damageMotion, const std::string& iconMotion, const std::string& atlas,
    const std::vector<std::string>& damageEffectNames, const std::vector<std::string>& damageEffectSounds)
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
    // The format reads a double from a variable argument list, which converts nothing, so both
    // branches must stay floating-point literals; an integer 0 would be misread. The monster's x
    // is stored as "-25.000000".
    position->addObject(engine::String::createWithFormat("%f", monster ? -25.0 : 0.0));
    position->addObject(engine::String::createWithFormat("%f", monster ? -15.0 : 0.0));
    data->setObject(position, "FaceIconPositionXY");
    engine::Array* scale = engine::Array::create();
    scale->addObject(engine::String::createWithFormat("%f", 1.0));
    scale->addObject(engine::String::createWithFormat("%f", 1.0));
    data->setObject(scale, "FaceIconScaleXY");
    return data;
}

std::string BattleAttackTypeConfig::description() const
{
    // std::to_string writes a float with six decimals, so the monster's face position reads
    // "(-25.000000, -15.000000)".
    const auto pair = [](engine::Vec2 value) {
        return "(" + std::to_string(value.x) + ", " + std::to_string(value.y) + ")";
    };
    std::string out = "< BattleAttackTypeConfig >\n";
    out += "AttackType: " + std::to_string(_attackType) + "\n";
    out += "AttackMotion: " + _attackMotion + "\n";
    out += "BaseMotion: " + _baseMotion + "\n";
    out += "DamageMotion: " + _damageMotion + "\n";
    out += "IconMotion: " + _iconMotion + "\n";
    out += "Atlas: " + _atlas + "\n";
    out += "SubTextures: " + joined(_subTextureKeys) + "\n";
    out += "DamageEffects: " + joined(_damageEffectNames) + "\n";
    out += "DamageEffectSEs: " + joined(_damageEffectSounds) + "\n";
    out += "FaceIconPosition: " + pair(_faceIconPosition) + "\n";
    out += "FaceIconScale: " + pair(_faceIconScale) + "\n";
    return out;
}

// Makes new dictionaries on each call, so changing a returned one does not touch the built-in
// table.
engine::Dictionary* BattleAttackTypeConfig::createDefaultConfigData()
{
    engine::Dictionary* all = engine::Dictionary::create();
    for (const DefaultType& type : defaultTypes()) {
        engine::Dictionary* data =
            createConfigData(type.attackType, type.attackMotion, orDefault(type.baseMotion, "base.json"),
                             orDefault(type.damageMotion, "damage.json"), orDefault(type.iconMotion, "icon.json"),
                             orDefault(type.atlas, "character.atlas"), type.effects, type.sounds);
        // createConfigData has no parameter for sub textures, so they are added afterwards. In the
        // table only HorseSpear has one; the other dictionaries go without the key.
        if (!type.subTextures.empty()) {
            data->setObject(arrayOf(type.subTextures), "SubTextures");
        }
        all->setObject(data, type.name);
    }
    return all;
}
