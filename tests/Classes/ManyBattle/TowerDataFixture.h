#pragma once

#include "Classes/QOX/ModelFixture.h"

#include "Core/Json/KWJSON.h"
#include "ManyBattle/MBFloorData.h"
#include "ManyBattle/MBFloorsData.h"
#include "ManyBattle/ManyBattleDataSource.h"

#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The tower records' start: the model fixture's masters (the sample reply's party and bosses use
// the test master's unit ids) and helpers that build replies from JSON text or the sample reply
// tests/data/ManyBattle/tower_index.json.
class TowerDataFixture : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        installMasters();
    }

    // The parsed text; fails the test when it does not parse.
    static KWJSON* json(const std::string& text)
    {
        KWJSON* parsed = KWJSON::createWithJSONString(text.c_str(), text.size());
        EXPECT_NE(parsed, nullptr) << text;
        return parsed;
    }
    static std::string towerReplyText()
    {
        return engine::FileUtils::getInstance()->getStringFromFile(testData("ManyBattle/tower_index.json"));
    }
    static KWJSON* towerReply() { return json(towerReplyText()); }
    // A data source set up from the reply text.
    static engine::RefPtr<ManyBattleDataSource> sourceOf(const std::string& text)
    {
        engine::RefPtr<ManyBattleDataSource> source = ManyBattleDataSource::create();
        source->setup(json(text));
        return source;
    }

    // One floor object of the reply's form.
    static std::string floorJson(long long id, int number, int type, int cleared, int locked, int last = 0)
    {
        return "{\"id\": \"" + std::to_string(id) + "\", \"number\": " + std::to_string(number) +
               ", \"type\": " + std::to_string(type) + ", \"cleard\": " + std::to_string(cleared) +
               ", \"locked\": " + std::to_string(locked) + ", \"last\": " + std::to_string(last) + "}";
    }
    // A JSON array of the entries' texts.
    static std::string arrayOf(const std::vector<std::string>& entries)
    {
        std::string text = "[";
        for (const std::string& entry : entries) {
            text += (text.size() > 1 ? ", " : "") + entry;
        }
        return text + "]";
    }

    // The numbers of the floors, in list order.
    static std::vector<int> numbersOf(const MBFloorsData* floors)
    {
        std::vector<int> numbers;
        for (const auto& floor : floors->getFloors()) {
            numbers.push_back(floor->getFloorNumber());
        }
        return numbers;
    }
};
