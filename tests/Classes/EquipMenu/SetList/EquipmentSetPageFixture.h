#pragma once

#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Core/MasterData/EquipmentMasterData.h"
#include "EquipMenu/SetList/QOXEquipmentSetListDataSource.h"
#include "EquipMenu/SetList/QOXEquipmentSetListLayer.h"
#include "EquipMenu/SetList/QOXEquipmentSetListPicker.h"
#include "EquipMenu/SetList/QOXEquipmentSetListSelectLayer.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentContainer.h"
#include "QOX/Equipment/QOXEquipmentIcon.h"
#include "QOX/Unit/QOXUnit.h"
#include "Web/WebScene.h"

#include "engine/network/HttpClient.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The equipment set list page (menu page 20) on the loopback server with the fixture set of the
// host's road: the page data "eqj/set/*" (the Ember Lancer 3000000042 with two open slots,
// wearing the Ember Spear 7000000001 in slot 1 and the Leather Vest 7000000002 in slot 2, and the
// player's other pieces), the next unit's "eqj/set/5000000101", the save "eqj/eqd", the slot
// extension and the sort, with the unit and equipment tables the resource update brings.
class EquipmentSetPageFixture : public UnitListPageFixture {
public:
    static constexpr const char* kPageDataRoute = "eqj/set/*";
    static constexpr const char* kPageDataFile = "eqj_set.json";
    static constexpr const char* kPageDataPath = "eqj/set/";
    static constexpr const char* kSavePath = "eqj/eqd";
    static constexpr const char* kSaveFile = "eqj_eqd_save.json";
    static constexpr const char* kExtensionPath = "eqj/extension";
    static constexpr const char* kExtensionFile = "eqj_extension.json";
    static constexpr const char* kSortPath = "eqj/sort";
    static constexpr const char* kLancer = "3000000042";
    // Where the page data's back URL ("/mypage/index") leads the web scene.
    static constexpr const char* kBackPath = "mypage/index";

    // The pieces of the fixture by slot.
    static constexpr long long kSpear = 7000000001LL;       // weapon, worn by the Lancer
    static constexpr long long kVest = 7000000002LL;        // armour, worn by the Lancer
    static constexpr long long kOthersBow = 7000000003LL;   // weapon, worn by another unit
    static constexpr long long kSword = 7000000010LL;       // weapon, free
    static constexpr long long kBow = 7000000011LL;         // weapon, free
    static constexpr long long kMail = 7000000012LL;        // armour, free
    static constexpr long long kRing = 7000000013LL;        // accessory, free
    static constexpr long long kCharm = 7000000014LL;       // accessory, free

    void SetUp() override
    {
        UnitListPageFixture::SetUp();
        ASSERT_TRUE(QOXStaticDataCollection::sharedInstance()->getEquipmentMaster()->updateIndividual(
            fixtureJson("ver_cdv_eq.json"), false));
        WebScene::_accessUrl.clear();
    }
    void TearDown() override
    {
        UnitListPageFixture::TearDown();
        QOXEquipmentContainer::isDescOrder = true;
    }

    // The page data with some top-level members replaced (as listTextWith takes them).
    void servePageDataWith(const std::vector<std::pair<std::string, std::string>>& members)
    {
        _server.setRoute(kPageDataRoute, listTextWith(members, kPageDataFile));
    }
    // The Lancer's "card" member with this open slot count and these worn owned ids (slot to id).
    static std::string cardWith(int openSlots, const std::map<int, long long>& worn)
    {
        std::string equipment;
        for (int slot = 1; slot <= 3; ++slot) {
            const auto found = worn.find(slot);
            equipment += std::string(slot > 1 ? ", " : "") + "\"" + std::to_string(slot) + "\": \"" +
                         (found != worn.end() ? std::to_string(found->second) : "") + "\"";
        }
        return std::string("{\"t_member_card_id\": \"") + kLancer +
               "\", \"m_card_id\": \"10011\", \"lv\": \"24\", \"lv_max\": \"40\", \"skill_lv\": \"2\", "
               "\"exp\": \"2400\", \"in_deck\": \"1\", \"eq_open_num\": \"" +
               std::to_string(openSlots) + "\", \"equipment\": {" + equipment + "}}";
    }

    // Page 20 opened as a link opens it (the Lancer's "card_id" unless the parameters say
    // otherwise), once its page data has come; null when it never does.
    QOXEquipmentSetListLayer* openSet(const std::optional<Fields>& parameters = Fields{{"card_id", kLancer}})
    {
        if (shownPage() != nullptr && shownPage()->getPageId() == QOXEquipmentSetListLayer::kPageId) {
            openList();
        }
        auto* page = openPageAs<QOXEquipmentSetListLayer>(QOXEquipmentSetListLayer::kPageId, parameters);
        return page != nullptr && waitUntilShown(page) ? page : nullptr;
    }
    bool waitUntilShown(QOXEquipmentSetListLayer* page)
    {
        const bool shown = _driver.stepUntil([page] { return page->isVisible(); });
        EXPECT_TRUE(shown) << "the page data never came";
        _driver.stepFrames(2);
        return shown;
    }

    static QOXEquipment* equipmentOf(QOXEquipmentSetListLayer* page, long long ownedId)
    {
        QOXEquipmentContainer* container = page->get_dataSource()->getContainer();
        return container != nullptr ? container->getEquipmentByMemberEqId(ownedId) : nullptr;
    }
    static QOXEquipmentIcon* iconOf(QOXEquipmentSetListLayer* page, long long ownedId)
    {
        QOXEquipment* equipment = equipmentOf(page, ownedId);
        QOXEquipmentSetListPicker* picker = page->getSelectLayer() != nullptr ? page->getSelectLayer()->getPicker()
                                                                               : nullptr;
        return picker != nullptr && equipment != nullptr ? picker->getIconByEquipmentDataId(equipment->getId())
                                                         : nullptr;
    }
    // A tap on the piece's icon in the picker, as the picker hands it to the page.
    static void tap(QOXEquipmentSetListLayer* page, long long ownedId)
    {
        QOXEquipmentIcon* icon = iconOf(page, ownedId);
        ASSERT_NE(icon, nullptr) << "no icon for " << ownedId;
        page->pickupEquipment(icon);
    }
    static int statusOf(QOXEquipmentSetListLayer* page, long long ownedId)
    {
        QOXEquipment* equipment = equipmentOf(page, ownedId);
        return equipment != nullptr ? equipment->getEquippedStatus() : -1;
    }
    // The owned ids of a map, slot 1 to 3 (0 for none).
    static std::vector<long long> beforeOf(QOXEquipmentSetListLayer* page)
    {
        std::vector<long long> ids;
        for (int slot = 1; slot <= 3; ++slot) {
            QOXEquipment* equipment = page->get_dataSource()->getBeforeEquipmentByCategory(slot);
            ids.push_back(equipment != nullptr ? equipment->getParameter().t_member_eq_id : 0);
        }
        return ids;
    }
    static std::vector<long long> afterOf(QOXEquipmentSetListLayer* page)
    {
        std::vector<long long> ids;
        for (int slot = 1; slot <= 3; ++slot) {
            QOXEquipment* equipment = page->get_dataSource()->getAfterEquipmentByCategory(slot);
            ids.push_back(equipment != nullptr ? equipment->getParameter().t_member_eq_id : 0);
        }
        return ids;
    }

    int requestsCount(const std::string& path) const { return static_cast<int>(requestsOn(path).size()); }
    // Frames until the path has seen `count` requests, bounded by wall time.
    bool waitForRequests(const std::string& path, int count)
    {
        return _driver.stepUntil([this, &path, count] {
            engine::HttpClient::getInstance()->drain();
            return requestsCount(path) >= count;
        });
    }
    // The page's own fields of the last save (the common fields every request carries left out).
    std::map<std::string, std::string> lastSaveFields() const
    {
        static const std::set<std::string> own = {"card_id", "weapon_id", "armor_id", "accessory_id"};
        std::map<std::string, std::string> fields;
        const auto requests = requestsOn(kSavePath);
        if (!requests.empty()) {
            for (const auto& field : requests.back().fields) {
                if (own.count(field.first) != 0) {
                    fields[field.first] = field.second;
                }
            }
        }
        return fields;
    }
    static std::map<std::string, std::string> saveOf(long long weapon, long long armour, long long accessory)
    {
        return {{"card_id", kLancer},
                {"weapon_id", std::to_string(weapon)},
                {"armor_id", std::to_string(armour)},
                {"accessory_id", std::to_string(accessory)}};
    }
};
