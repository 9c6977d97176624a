#pragma once

#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Core/Json/KWJSON.h"
#include "ManyBattle/MBFloorData.h"
#include "ManyBattle/MBFloorsData.h"
#include "ManyBattle/ManyBattleDataSource.h"
#include "QOX/HeaderFooter/QOXHeader.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/PageMenu/QOXScene.h"

#include "engine/base/Ref.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// The tower's map and confirmation screens in a running menu scene: a plain page of the tower's
// page id made by the scene, which the screens are added to as the tower page adds them; the unit
// and command master records of the host's road (the tower party's units are of them); and the
// tower reply of tests/data/ManyBattle, read into a data source with chosen top-level members
// replaced.
class MBUITestFixture : public UnitListPageFixture {
public:
    static constexpr int kHostPageId = 21;
    static constexpr const char* kReplyFile = "ManyBattle/tower_index.json";

    void SetUp() override
    {
        UnitListPageFixture::SetUp();
        engine::NodeLoaderLibrary::destroyInstance();
        _page = openMadePage([](int) { return QOXPageLayer::create(); }, kHostPageId);
        ASSERT_NE(_page.get(), nullptr);
    }

    void TearDown() override
    {
        _page.reset();
        _replies.clear();
        UnitListPageFixture::TearDown();
        engine::NodeLoaderLibrary::destroyInstance();
    }

    // The reply with those members replaced (each value as JSON text), read; difficulty 1 selected.
    ManyBattleDataSource* towerReply(const std::vector<std::pair<std::string, std::string>>& members = {})
    {
        const std::string text =
            replyTextWith(engine::FileUtils::getInstance()->getStringFromFile(testData(kReplyFile)), members);
        KWJSON* json = KWJSON::createWithJSONString(text.c_str());
        EXPECT_NE(json, nullptr) << "the tower reply does not read";
        ManyBattleDataSource* dataSource = ManyBattleDataSource::create();
        dataSource->setup(json);
        // Held for the test: the frames would otherwise let it go.
        _replies.emplace_back(dataSource);
        return dataSource;
    }

    // The floor of that number in the selected difficulty becomes the selected floor.
    static MBFloorData* selectFloor(ManyBattleDataSource* dataSource, int number)
    {
        MBFloorsData* floors = dataSource->getFloors();
        MBFloorData* floor = floors != nullptr ? floors->getFloorByNumber(number) : nullptr;
        EXPECT_NE(floor, nullptr) << "no floor " << number;
        if (floor != nullptr) {
            floors->setSelectedFloor(floor);
        }
        return floor;
    }

    static QOXHeader* header()
    {
        QOXScene* scene = menuScene();
        return scene != nullptr ? scene->getHeaderParts() : nullptr;
    }

    engine::RefPtr<QOXPageLayer> _page;
    std::vector<engine::RefPtr<ManyBattleDataSource>> _replies;
};
