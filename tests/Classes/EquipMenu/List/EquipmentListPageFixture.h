#pragma once

#include "Classes/UnitMenu/Equip/UnitEquipPageFixture.h"

#include "EquipMenu/List/QOXEquipmentListDataSource.h"
#include "EquipMenu/List/QOXEquipmentListLayer.h"
#include "EquipMenu/List/QOXEquipmentListSelectLayer.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentContainer.h"
#include "QOX/Equipment/QOXEquipmentParamNode.h"
#include "QOX/Equipment/QOXEquipmentPicker.h"
#include "Web/WebScene.h"

#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// The equipment list page (menu page 19) on the loopback server with the fixture set of the host's
// road: "eqj/getList" (eight pieces: the weapons 7000000001 Ember Spear, 7000000003 and 7000000011
// Tide Bows, 7000000010 Iron Sword worn by the unit of master 10011; the armour 7000000002 worn by
// 10011 and 7000000012; the accessories 7000000013 and 7000000014), the one-way "eqj/sort", and the
// equipment table the resource update brings.
class EquipmentListPageFixture : public UnitEquipPageFixture {
public:
    static constexpr const char* kListRoute = "eqj/getList";
    static constexpr const char* kListFile = "eqj_get_list.json";
    static constexpr const char* kSortPath = "eqj/sort";
    static constexpr long long kWornSword = 7000000010LL;

    void SetUp() override
    {
        UnitEquipPageFixture::SetUp();
        WebScene::_accessUrl.clear();
    }
    void TearDown() override
    {
        UnitEquipPageFixture::TearDown();
        QOXEquipmentContainer::isDescOrder = true;
    }

    // The list reply with some top-level members replaced (as listTextWith takes them).
    void serveEquipmentListWith(const std::vector<std::pair<std::string, std::string>>& members)
    {
        serveReplyWith(kListRoute, kListFile, members);
    }
    // The fixture reply without the member.
    void serveEquipmentListWithout(const std::string& key)
    {
        std::string text = fixtureText(kListFile);
        const std::size_t at = text.find("\"" + key + "\"");
        ASSERT_NE(at, std::string::npos) << key;
        std::size_t end = valueEnd(text, text.find(':', at));
        end = text.find_first_not_of(" \t", end);
        if (end != std::string::npos && text[end] == ',') {
            ++end;
        }
        text.erase(at, end - at);
        _server.setRoute(kListRoute, text);
    }

    // Page 19 opened as a link opens it, once its list has come; null when it never does.
    QOXEquipmentListLayer* openEquipmentList(const std::optional<Fields>& parameters = std::nullopt)
    {
        auto* page = openPageAs<QOXEquipmentListLayer>(QOXEquipmentListLayer::kPageId, parameters);
        if (page == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the list never came";
        _driver.stepFrames(2);
        return page;
    }

    // The owned ids of the rows the picker lists, spacers left out.
    static std::vector<long long> listedIds(QOXEquipmentListLayer* page)
    {
        std::vector<long long> ids;
        QOXEquipmentPicker* picker = page->getSelectLayer()->getPicker();
        QOXEquipmentContainer* container = page->get_dataSource()->getContainer();
        for (int id : picker->getDataIds()) {
            auto* equipment = id >= 0 ? dynamic_cast<QOXEquipment*>(container->getContentsById(id)) : nullptr;
            if (equipment != nullptr) {
                ids.push_back(equipment->getParameter().t_member_eq_id);
            }
        }
        return ids;
    }
    static QOXEquipment* equipmentOf(QOXEquipmentListLayer* page, long long ownedId)
    {
        return page->get_dataSource()->getContainer()->getEquipmentByMemberEqId(ownedId);
    }
    // The row panel of the equipment the picker shows, or null.
    static QOXEquipmentParamNode* rowOf(QOXEquipmentListLayer* page, long long ownedId)
    {
        return dynamic_cast<QOXEquipmentParamNode*>(
            testsupport::findNode(page->getSelectLayer()->getPicker(), [ownedId](engine::Node* node) {
                auto* row = dynamic_cast<QOXEquipmentParamNode*>(node);
                return row != nullptr && row->getEquipment() != nullptr &&
                       row->getEquipment()->getParameter().t_member_eq_id == ownedId;
            }));
    }
    int sortRequests() const { return static_cast<int>(requestsOn(kSortPath).size()); }
    int clickSounds() const { return audioCalls("playEffect", QOXPageLayer::kClickSound); }
};
