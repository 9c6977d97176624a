#pragma once

#include "Classes/UnitMenu/Deck/DeckPageFixture.h"

#include "Core/Scene/ModalLayer.h"
#include "ManyBattle/MBConfUILayer.h"
#include "ManyBattle/MBFloorData.h"
#include "ManyBattle/MBFloorsData.h"
#include "ManyBattle/ManyBattleDataSource.h"
#include "ManyBattle/MBMapUILayer.h"
#include "ManyBattle/ManyBattleLayer.h"
#include "UnitMenu/Deck/QOXDeck.h"
#include "Web/WebScene.h"

#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The tower page (menu page 21) on the loopback server, opened as its "native://page/manybattle/"
// link opens it, with the master records of the host's road (so the party's units are real units)
// and the tower reply of tests/data/ManyBattle: floors 1 to 3 of difficulty 1 cleared, floor 4
// (id 1004) open, floors 5 and up locked; a party of three in slots 1 to 3 costing 35 of 100.
// Cases change the reply's members before opening the page.
class ManyBattlePageFixture : public DeckPageFixture {
public:
    static constexpr const char* kIndexPath = "manybattlej/index";
    static constexpr const char* kCheckPath = "manybattlej/battleCheck";
    static constexpr const char* kCoinPath = "manybattlej/actRecoveryCoin";
    static constexpr const char* kItemPath = "manybattlej/actRecoveryItem";
    static constexpr const char* kLockPath = "mycardj/lock";
    static constexpr const char* kLeaderPath = "mycardj/setLeader";
    static constexpr const char* kTowerFile = "tower_index.json";
    static constexpr long long kOpenFloorId = 1004;
    static constexpr long long kLockedFloorId = 1005;
    // The party's units: real master records, the first leading.
    static constexpr const char* kPartyMembers =
        R"({"deck_no": "0", "cost": "30", "max_unit": "5", "units": {)"
        R"("1": {"t_member_card_id": "3000000042", "m_card_id": "10011", "lv": "20", "cost": "10", "leader": "1", "lock_flg": "0"},)"
        R"("2": {"t_member_card_id": "5000000101", "m_card_id": "10012", "lv": "18", "cost": "20"}}})";

    void SetUp() override
    {
        DeckPageFixture::SetUp();
        serveTowerWith({});
        _server.setRoute(kCheckPath, checkReply(0, ""));
        _server.setRoute(kLockPath, R"({"error_cd": 0})");
    }

    // A reply file of tests/data/ManyBattle with some top-level members replaced (each value as
    // JSON text), as reply text.
    static std::string towerTextWith(const std::vector<std::pair<std::string, std::string>>& members,
                                     const std::string& file = kTowerFile)
    {
        return replyTextWith(engine::FileUtils::getInstance()->getStringFromFile(testData("ManyBattle/" + file)),
                             members);
    }
    void serveTowerWith(const std::vector<std::pair<std::string, std::string>>& members,
                        const std::string& file = kTowerFile)
    {
        _server.setRoute(kIndexPath, towerTextWith(members, file));
    }
    // A battle check reply: the bars and the verdict.
    static std::string checkReply(int startingError, const std::string& url)
    {
        return R"({"error_cd": 0, "HEADER": {"act_now": "7", "coin": "900"}, "FOOTER": {}, "starting_error": )" +
               std::to_string(startingError) + R"(, "url": ")" + url + "\"}";
    }

    // The page opened by its link with these parameters (none for nullopt), once the tower has
    // come (null when it never does).
    ManyBattleLayer* openTower(const std::optional<Fields>& parameters = std::nullopt)
    {
        ManyBattleLayer* page = openTowerPage(parameters);
        if (page == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the tower never came";
        _driver.stepFrames(2);
        return page;
    }
    // The same without waiting for the tower; a tower page already shown is left for the unit list
    // first (the menu scene keeps a page that is opened again).
    ManyBattleLayer* openTowerPage(const std::optional<Fields>& parameters = std::nullopt)
    {
        QOXPageLayer* shown = shownPage();
        if (shown != nullptr && shown->getPageId() == ManyBattleLayer::kPageId) {
            openPage(QOXUnitListLayer::kPageId);
            settle();
        }
        _server.clearRequests();
        return openPageAs<ManyBattleLayer>(ManyBattleLayer::kPageId, parameters);
    }

    static MBFloorsData* floorsOf(ManyBattleLayer* page)
    {
        return page->getDataSource() != nullptr ? page->getDataSource()->getFloors() : nullptr;
    }
    static MBFloorData* floorOf(ManyBattleLayer* page, long long id)
    {
        return page->getDataSource() != nullptr ? page->getDataSource()->getFloorById(id) : nullptr;
    }
    static MBFloorData* selectedFloorOf(ManyBattleLayer* page)
    {
        MBFloorsData* floors = floorsOf(page);
        return floors != nullptr ? floors->getSelectedFloor() : nullptr;
    }
    static QOXDeck* partyOf(ManyBattleLayer* page)
    {
        return page->getDataSource() != nullptr ? page->getDataSource()->getDeck() : nullptr;
    }
    // Which of the two layers is shown: "map", "conf", or "none".
    static std::string shownLayerOf(ManyBattleLayer* page)
    {
        const bool map = page->getMapLayer() != nullptr && page->getMapLayer()->isVisible();
        const bool conf = page->whetherUILayerIsConf();
        return map && !conf ? "map" : conf && !map ? "conf" : map ? "both" : "none";
    }

};
