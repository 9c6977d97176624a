#include "BattleRecordFixture.h"

#include "Battle/BattleAbnormalEffect.h"
#include "Battle/BattleBuffEffect.h"
#include "Core/Json/KWJSON.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDataManager.h"
#include "Resource/ResourcesManager.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace battletest {

void BattleRecordTest::SetUp()
{
    engine::FileUtils::getInstance()->resetForTests();
    engine::FileUtils::getInstance()->setWritablePath(_dir.path());
}

void BattleRecordTest::TearDown()
{
    // No writer may still be busy when the folder goes.
    SaveDataManager::drainWriters();
    ResourcesManager::Destroy();
    engine::AutoreleasePool::getInstance().clear();
    engine::FileUtils::getInstance()->resetForTests();
}

engine::Dictionary* textDictionary(const std::vector<std::pair<const char*, const char*>>& entries)
{
    engine::Dictionary* data = engine::Dictionary::create();
    for (const auto& [key, value] : entries) {
        data->setObject(engine::String::create(value), key);
    }
    return data;
}

std::string battleData(const std::string& relative)
{
    return std::string(DH_TEST_DATA_DIR) + "/Battle/" + relative;
}

engine::Dictionary* plistFixture(const std::string& relative)
{
    return engine::PropertyList::readDictionaryFromFile(battleData(relative));
}

std::string canonical(const engine::Ref* value)
{
    std::ostringstream out;
    if (auto* text = dynamic_cast<const engine::String*>(value)) {
        out << "s:\"" << text->getString() << "\"";
    } else if (auto* integer = dynamic_cast<const engine::Integer*>(value)) {
        out << "i:" << integer->getValue();
    } else if (auto* real = dynamic_cast<const engine::Float*>(value)) {
        out << "f:" << real->getValue();
    } else if (auto* flag = dynamic_cast<const engine::Bool*>(value)) {
        out << "b:" << (flag->getValue() ? "true" : "false");
    } else if (auto* array = dynamic_cast<const engine::Array*>(value)) {
        out << "[";
        for (engine::Ref* item : *array) {
            out << canonical(item) << ",";
        }
        out << "]";
    } else if (auto* dictionary = dynamic_cast<const engine::Dictionary*>(value)) {
        std::vector<std::string> keys = dictionary->keys();
        std::sort(keys.begin(), keys.end());
        out << "{";
        for (const std::string& key : keys) {
            out << key << "=" << canonical(dictionary->objectForKey(key)) << ",";
        }
        out << "}";
    } else {
        out << (value ? "?" : "null");
    }
    return out.str();
}

std::vector<engine::Dictionary*> commandsOfBattleJson(const std::string& path)
{
    std::vector<engine::Dictionary*> out;
    KWJSON* document = KWJSON::createWithDataFromFile(path.c_str());
    KWJSON* commands = document ? document->getArrayByKey("commands") : nullptr;
    if (!commands) {
        ADD_FAILURE() << "no commands in " << path;
        return out;
    }
    for (int i = 0; i < commands->getDataSize(); ++i) {
        KWJSON* command = commands->getJSONByIndex(i);
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(command->getStringObjectByKey("name", "blank command", false), "name");
        data->setObject(command->getStringObjectByKey("idling", "idling", false), "idling");
        for (const char* key : {"turn", "buf", "per", "status", "message"}) {
            data->setObject(command->getStringObjectByKey(key, "", false), key);
        }
        for (const char* key : {"wait", "wait_back"}) {
            data->setObject(command->getFloatObjectByKey(key, 0.0f), key);
        }
        for (const char* key : {"id", "effect_file_id"}) {
            data->setObject(command->getIntegerObjectByKey(key, -10), key);
        }
        for (const char* key : {"kind", "type", "lv", "target", "num", "atk_sum", "atk", "del_flg", "attribute",
                                "is_special", "cost", "damage", "not_use_flg"}) {
            data->setObject(command->getIntegerObjectByKey(key, 0), key);
        }
        out.push_back(data);
    }
    return out;
}

engine::Dictionary* throughSaveFile(SaveData* save)
{
    if (!save) {
        return nullptr;
    }
    SaveDataManager* manager = SaveDataManager::create();
    EXPECT_TRUE(manager->saveAsEncription(save, false)) << save->getFullPath();
    SaveData* read = SaveData::create(save->getFileName());
    manager->load(read);
    return read->getDataDictionary();
}

namespace {

template <typename Effect> Effect* filled(Effect* effect, int value, int turn, float wait, float percentage)
{
    EXPECT_NE(effect, nullptr);
    if (effect) {
        effect->setEffectValue(value);
        effect->setEffectiveTurn(turn);
        effect->setEffectiveWait(wait);
        effect->setPercentage(percentage);
    }
    return effect;
}

} // namespace

BattleBuffEffect* buffEffect(int id, int value, int turn, float wait, float percentage)
{
    return filled(BattleBuffEffect::create(id), value, turn, wait, percentage);
}

BattleAbnormalEffect* abnormalEffect(int id, int value, int turn, float wait, float percentage)
{
    return filled(BattleAbnormalEffect::create(id), value, turn, wait, percentage);
}

std::vector<CharacterCommand::Effect> effectsOf(const CharacterCommand* command)
{
    std::vector<CharacterCommand::Effect> effects;
    CharacterCommand::Effect effect;
    for (int i = 0; command->getEffect(effect, i); ++i) {
        effects.push_back(effect);
    }
    return effects;
}

void expectSameCommand(CharacterCommand* expected, CharacterCommand* actual)
{
    ASSERT_NE(expected, nullptr);
    ASSERT_NE(actual, nullptr);
    EXPECT_EQ(actual->getType(), expected->getType());
    EXPECT_EQ(actual->getTarget(), expected->getTarget());
    EXPECT_EQ(actual->getAttribute(), expected->getAttribute());
    EXPECT_EQ(actual->getEffectValuesText(), expected->getEffectValuesText());
    EXPECT_EQ(actual->getEffectTurnsText(), expected->getEffectTurnsText());
    EXPECT_EQ(actual->getEffectPercentagesText(), expected->getEffectPercentagesText());
    EXPECT_EQ(actual->getEffectStatusesText(), expected->getEffectStatusesText());
    EXPECT_EQ(actual->getID(), expected->getID());
    EXPECT_EQ(actual->getEffectFileID(), expected->getEffectFileID());
    EXPECT_EQ(actual->getKind(), expected->getKind());
    EXPECT_EQ(actual->getLevel(), expected->getLevel());
    EXPECT_EQ(actual->getName(), expected->getName());
    EXPECT_EQ(actual->getWait(), expected->getWait());
    EXPECT_EQ(actual->getWaitBack(), expected->getWaitBack());
    EXPECT_EQ(actual->getExeCount(), expected->getExeCount());
    EXPECT_EQ(actual->getAttack(), expected->getAttack());
    EXPECT_EQ(actual->getAttackOfOne(), expected->getAttackOfOne());
    EXPECT_EQ(actual->getSpecialFlag(), expected->getSpecialFlag());
    EXPECT_EQ(actual->getCost(), expected->getCost());
    EXPECT_EQ(actual->getIdling(), expected->getIdling());
    EXPECT_EQ(actual->getFixedDamage(), expected->getFixedDamage());
    EXPECT_EQ(actual->getNotUseFlag(), expected->getNotUseFlag());
    EXPECT_EQ(actual->getMessage(), expected->getMessage());
    EXPECT_EQ(effectsOf(actual), effectsOf(expected));
}

} // namespace battletest
