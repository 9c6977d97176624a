#pragma once

#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Core/MasterData/EquipmentMasterData.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "UnitMenu/Equip/QOXUnitListEquipDataSource.h"
#include "UnitMenu/Equip/QOXUnitListEquipLayer.h"
#include "UnitMenu/Equip/QOXUnitListEquipSelectLayer.h"

#include "engine/network/HttpClient.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The equipment target page (menu page 13) on the loopback server with the fixture set of the
// host's road: the list "mycardj/getCardDataWithEquip/..." (the placeholder entry and the dozen
// units with their slots; the Ember Spear, owned id 7000000001, worn by the Ember Lancer
// 3000000042 in slot 1 and made for Ember Lancers), the set answer "eqj/eqd/" and the equipment
// table the resource update brings.
class UnitEquipPageFixture : public UnitListPageFixture {
public:
    static constexpr const char* kEquipListRoute = "mycardj/getCardDataWithEquip/*";
    static constexpr const char* kEquipListFile = "mycardj_get_card_data_with_equip.json";
    static constexpr const char* kSetPath = "eqj/eqd/";
    static constexpr const char* kSetFile = "eqj_eqd.json";
    static constexpr const char* kSpearId = "7000000001";
    // The units of the list by what they wear (slot: owned equipment id).
    static constexpr long long kWearer = 3000000042LL;    // two open: 1 the Spear, 2 7000000002
    static constexpr long long kOneSlot = 5000000101LL;   // one open: 1 7000000003
    static constexpr long long kWeaponAndAccessory = 5000000102LL; // two open: 1 7000000004, 3 7000000005
    static constexpr long long kArmourAndAccessory = 5000000103LL; // two open: 2 7000000006, 3 7000000007
    static constexpr long long kOneOfTwo = 5000000104LL;  // two open: 1 7000000008
    static constexpr long long kThreeFree = 5000000105LL; // three open, nothing worn
    static constexpr long long kThreeOpen = 5000000106LL; // three open: 3 7000000009; an Ember Lancer

    void SetUp() override
    {
        UnitListPageFixture::SetUp();
        ASSERT_TRUE(QOXStaticDataCollection::sharedInstance()->getEquipmentMaster()->updateIndividual(
            fixtureJson("ver_cdv_eq.json"), false));
    }

    // The list with some top-level members replaced (as listTextWith takes them).
    void serveEquipListWith(const std::vector<std::pair<std::string, std::string>>& members)
    {
        _server.setRoute(kEquipListRoute, listTextWith(members, kEquipListFile));
    }
    void serveSetReplyWith(const std::vector<std::pair<std::string, std::string>>& members)
    {
        serveReplyWith(kSetPath, kSetFile, members);
    }
    // An owned equipment object as the list sends one.
    static std::string equipmentObject(const std::string& ownedId, int masterId, int wearerMasterId = 0)
    {
        return "{\"t_member_eq_id\": \"" + ownedId + "\", \"m_eq_id\": \"" + std::to_string(masterId) +
               "\", \"level\": \"2\", \"m_card_id\": \"" + std::to_string(wearerMasterId) + "\"}";
    }

    // Page 13 opened as a link opens it ("eq_id" the Spear's unless the parameters say otherwise),
    // once its list has come; null when it never does.
    QOXUnitListEquipLayer* openEquip(const std::optional<Fields>& parameters = Fields{{"eq_id", kSpearId}})
    {
        if (shownPage() != nullptr && shownPage()->getPageId() == QOXUnitListEquipLayer::kPageId) {
            openList();
        }
        auto* page = openPageAs<QOXUnitListEquipLayer>(QOXUnitListEquipLayer::kPageId, parameters);
        if (page == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the list never came";
        _driver.stepFrames(2);
        return page;
    }

    // The requests on the set path, and the page's own fields of the last one (the common fields
    // every request carries left out), by name and in the order sent.
    int setRequests() const { return static_cast<int>(requestsOn(kSetPath).size()); }
    std::map<std::string, std::string> lastSetFields() const
    {
        std::map<std::string, std::string> fields;
        for (const auto& [name, value] : lastSetFieldsInOrder()) {
            fields[name] = value;
        }
        return fields;
    }
    std::vector<std::pair<std::string, std::string>> lastSetFieldsInOrder() const
    {
        static const std::set<std::string> own = {"card_id", "armor_id", "accessory_id", "weapon_id",
                                                  "need_card_param"};
        std::vector<std::pair<std::string, std::string>> fields;
        const auto requests = requestsOn(kSetPath);
        if (!requests.empty()) {
            for (const auto& field : requests.back().fields) {
                if (own.count(field.first) != 0) {
                    fields.push_back(field);
                }
            }
        }
        return fields;
    }
    // Frames until the set path has seen `count` requests, bounded by wall time.
    bool waitForSetRequests(int count)
    {
        return _driver.stepUntil([this, count] {
            engine::HttpClient::getInstance()->drain();
            return setRequests() >= count;
        });
    }
    // A tap on the unit's icon in the picker's mode 100, as the grid hands it to the page.
    static void choose(QOXUnitListEquipLayer* page, long long memberCardId)
    {
        QOXUnit* unit = unitOf(page, memberCardId);
        ASSERT_NE(unit, nullptr) << memberCardId;
        page->selectedUnit(unit, iconOf(page, unit), QOXUnitListBaseLayer::kModeNone);
    }
    static QOXUnit* placeholderOf(QOXUnitListEquipLayer* page)
    {
        engine::Array* units = page->getDataSource()->getUnitContainer()->getUnits();
        if (units == nullptr) {
            return nullptr;
        }
        for (engine::Ref* object : *units) {
            auto* unit = static_cast<QOXUnit*>(object);
            if (unit->getCategory() == 1) {
                return unit;
            }
        }
        return nullptr;
    }
};
