#pragma once

#include "Classes/QOX/Common/MenuDialogTestFixture.h"

#include "Core/Json/KWJSON.h"
#include "ManyBattle/ManyBattleDataSource.h"
#include "QOX/Common/QOXStaticDataCollection.h"

#include "engine/base/Ref.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The tower's dialogs over the running menu scene with the loopback game server behind them, and a
// tower reply written for each test: floors 1 to N of a difficulty, their reward and ranking lists.
// Each floor n has the id 1000 + n, the name "Floor n", the reward "Reward n" (an existing
// picture), a boss (unit kUnitId) of attribute (n % 5) + 1 named "Warden n", and is cleared when
// listed so. The unit master records of the fixture set are in.
class MBDialogsTestFixture : public MenuDialogTestFixture {
public:
    static constexpr const char* kRewardPicture = "phtml/sp/image/battletower/item_homecoin.png";
    // A unit of the fixture set's master records.
    static constexpr int kUnitId = 10011;

    void SetUp() override
    {
        MenuDialogTestFixture::SetUp();
        QOXStaticDataCollection::destroy();
        const std::string units =
            engine::FileUtils::getInstance()->getStringFromFile(DH_SOURCE_DIR "/server/fixtures/api/ver_cdv_card.json");
        ASSERT_TRUE(QOXStaticDataCollection::sharedInstance()->getUnitMaster()->updateIndividual(
            KWJSON::createWithJSONString(units.c_str()), false));
    }

    struct Tower {
        // Floors 1..floorCount of difficulty 1 (and, when above 0, 1..secondCount of difficulty 2).
        int floorCount = 12;
        int secondCount = 0;
        std::vector<int> cleared;
        std::vector<int> rewardFloors;
        std::vector<int> rankingFloors;
    };
    static Tower towerOf(int floorCount, std::vector<int> rewardFloors, std::vector<int> cleared = {},
                         std::vector<int> rankingFloors = {})
    {
        Tower tower;
        tower.floorCount = floorCount;
        tower.rewardFloors = std::move(rewardFloors);
        tower.cleared = std::move(cleared);
        tower.rankingFloors = std::move(rankingFloors);
        return tower;
    }

    static std::int64_t floorIdOf(int number, int difficulty = 1) { return (difficulty == 1 ? 1000 : 2000) + number; }
    static std::string floorNameOf(int number) { return "Floor " + std::to_string(number); }

    static std::string floorJson(int number, int difficulty, bool cleared)
    {
        const std::string n = std::to_string(number);
        return "{\"id\":\"" + std::to_string(floorIdOf(number, difficulty)) + "\",\"number\":" + n + ",\"name\":\"" +
               floorNameOf(number) + "\",\"r_name\":\"Reward " + n + "\",\"r_path\":\"" + kRewardPicture +
               "\",\"boss_id\":" + std::to_string(kUnitId) + ",\"boss_attr\":" + std::to_string(number % 5 + 1) +
               ",\"boss_name\":\"Warden " + n + "\",\"act\":5,\"locked\":0,\"cleard\":" + (cleared ? "1" : "0") +
               ",\"alert\":0,\"type\":4,\"w\":640,\"h\":230,\"last\":0}";
    }

    static std::string numbers(const std::vector<int>& list)
    {
        std::string text = "[";
        for (std::size_t i = 0; i < list.size(); ++i) {
            text += (i > 0 ? "," : "") + std::to_string(list[i]);
        }
        return text + "]";
    }

    static std::string floorsJson(int count, int difficulty, const std::vector<int>& cleared)
    {
        std::string text = "[";
        for (int number = 1; number <= count; ++number) {
            const bool isCleared = std::find(cleared.begin(), cleared.end(), number) != cleared.end();
            text += (number > 1 ? "," : "") + floorJson(number, difficulty, isCleared);
        }
        return text + "]";
    }

    static std::string towerReply(const Tower& tower)
    {
        std::string floors = "{\"1\":" + floorsJson(tower.floorCount, 1, tower.cleared);
        if (tower.secondCount > 0) {
            floors += ",\"2\":" + floorsJson(tower.secondCount, 2, {});
        }
        floors += "}";
        return "{\"error_cd\":0,\"floors\":" + floors + ",\"reward_floors\":" + numbers(tower.rewardFloors) +
               ",\"ranking_floors\":{\"1\":" + numbers(tower.rankingFloors) + "}}";
    }

    // The data source of the tower, kept by the test.
    ManyBattleDataSource* makeTower(const Tower& tower)
    {
        const std::string reply = towerReply(tower);
        KWJSON* json = KWJSON::createWithJSONString(reply.c_str());
        _dataSource = ManyBattleDataSource::create();
        if (json == nullptr || !_dataSource) {
            return nullptr;
        }
        _dataSource->setup(json);
        return _dataSource.get();
    }

    // A plain modal layer as the scene's modal layer, left below whatever is shown next.
    ModalLayer* showLowerModal()
    {
        KWScene* scene = shownScene();
        auto* modal = engine::createWithInit<ModalLayer>();
        if (scene == nullptr || modal == nullptr) {
            return nullptr;
        }
        scene->displayModalLayer(modal);
        _driver.stepFrames(1);
        return modal;
    }

    bool warned() const { return _warnings && _warnings->count() > 0; }
    std::string warnings() const
    {
        std::string text;
        if (_warnings) {
            for (const std::string& line : _warnings->lines()) {
                text += line + "\n";
            }
        }
        return text;
    }
    // Collects the warnings from now on.
    void watchWarnings()
    {
        _warnings = std::make_unique<testsupport::LogCapture>(testsupport::LogCapture::Format::TagAndMessage,
                                                              engine::LogLevel::Warning);
    }

    void TearDown() override
    {
        _warnings.reset();
        _dataSource.reset();
        MenuDialogTestFixture::TearDown();
        QOXStaticDataCollection::destroy();
    }

    engine::RefPtr<ManyBattleDataSource> _dataSource;
    std::unique_ptr<testsupport::LogCapture> _warnings;
};
