#pragma once

#include "Classes/QOX/PageMenu/MenuPageTestFixture.h"

#include "Core/Json/KWJSON.h"
#include "Core/Scene/ModalLayer.h"
#include "Core/Widget/QOXIconList.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Common/QOXUserSelectDataCache.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitFilterCondition.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitPicker.h"
#include "QOX/Unit/QOXUnitSortCondition.h"
#include "Resource/ResourcesManager.h"
#include "UnitMenu/List/QOXUnitListDataSource.h"
#include "UnitMenu/List/QOXUnitListLayer.h"
#include "UnitMenu/List/QOXUnitListSelectBaseLayer.h"

#include "engine/platform/FileUtils.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// The unit list page (menu page 5) on the loopback server with the fixture set of the host's
// road: the list reply "mycardj/getCardData" (a dozen units, the first of member card id
// 3000000042) and the master records the resource update brings, applied as that update applies
// them. Cases that need another list change the route before opening the page.
class UnitListPageFixture : public MenuPageTestFixture {
public:
    static constexpr long long kLinkedUnit = 3000000042LL;
    static constexpr const char* kListPath = "mycardj/getCardData";

    void SetUp() override
    {
        MenuPageTestFixture::SetUp();
        QOXStaticDataCollection::destroy();
        QOXUserSelectDataCache::destroyInstance();
        ResourcesManager::sharedManager()->addResourcesCacheForWebAndQOX();
        std::string error;
        ASSERT_TRUE(_server.loadFixtures(DH_SOURCE_DIR "/server/fixtures/routes.txt", error)) << error;
        QOXStaticDataCollection* masters = QOXStaticDataCollection::sharedInstance();
        ASSERT_TRUE(masters->getUnitMaster()->updateIndividual(fixtureJson("ver_cdv_card.json"), false));
        ASSERT_TRUE(masters->getCommandMaster()->updateIndividual(fixtureJson("ver_cdv_command.json"), false));
    }
    void TearDown() override
    {
        MenuPageTestFixture::TearDown();
        QOXStaticDataCollection::destroy();
        QOXUserSelectDataCache::destroyInstance();
        QOXUnitContainer::isDescOrder = true;
    }

    // A reply file of the fixture set, as text and parsed.
    static std::string fixtureText(const std::string& name)
    {
        return engine::FileUtils::getInstance()->getStringFromFile(DH_SOURCE_DIR "/server/fixtures/api/" + name);
    }
    static KWJSON* fixtureJson(const std::string& name)
    {
        return KWJSON::createWithJSONString(fixtureText(name).c_str());
    }

    // The fixture list with some top-level members replaced (each value as JSON text, `"..."` for a
    // text), for the list route.
    void serveListWith(const std::vector<std::pair<std::string, std::string>>& members)
    {
        serveReplyWith(kListPath, "mycardj_get_card_data.json", members);
    }
    // The same for another route and reply file of the fixture set.
    void serveReplyWith(const std::string& path, const std::string& file,
                        const std::vector<std::pair<std::string, std::string>>& members)
    {
        _server.setRoute(path, listTextWith(members, file));
    }
    // The list (or another reply file) with those members replaced, as reply text.
    static std::string listTextWith(const std::vector<std::pair<std::string, std::string>>& members,
                                    const std::string& file = "mycardj_get_card_data.json")
    {
        return replyTextWith(fixtureText(file), members);
    }
    // A reply's text with those top-level members replaced or added, as listTextWith does.
    static std::string replyTextWith(std::string text, const std::vector<std::pair<std::string, std::string>>& members)
    {
        const std::size_t open = text.find('{');
        std::string extra;
        for (const auto& [key, value] : members) {
            // A member given again later wins when the reply is read.
            const std::size_t at = text.find("\"" + key + "\"");
            if (at != std::string::npos) {
                text.replace(at, valueEnd(text, text.find(':', at)) - at, "\"" + key + "\": " + value);
            } else {
                extra += "\"" + key + "\": " + value + ",";
            }
        }
        text.insert(open + 1, extra);
        return text;
    }

    // Where the member value after the colon at `colon` ends: past its closing bracket for an
    // object or an array (the reply files write no bracket inside a text), else at the next comma
    // or line end.
    static std::size_t valueEnd(const std::string& text, std::size_t colon)
    {
        const std::size_t start = text.find_first_not_of(" \t", colon + 1);
        if (start == std::string::npos || (text[start] != '{' && text[start] != '[')) {
            return text.find_first_of(",\n", colon);
        }
        int depth = 0;
        for (std::size_t i = start; i < text.size(); ++i) {
            depth += (text[i] == '{' || text[i] == '[') ? 1 : (text[i] == '}' || text[i] == ']') ? -1 : 0;
            if (depth == 0) {
                return i + 1;
            }
        }
        return text.size();
    }

    // The page of id 5 opened as a link opens it, once its list has come (null when it never does).
    QOXUnitListLayer* openList(const std::optional<Fields>& parameters = std::nullopt)
    {
        auto* page = openPageAs<QOXUnitListLayer>(QOXUnitListLayer::kPageId, parameters);
        if (page == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the list never came";
        _driver.stepFrames(2);
        return page;
    }

    static QOXUnit* unitOf(QOXUnitListBaseLayer* page, long long memberCardId)
    {
        QOXUnitContainer* container = page->getDataSource()->getUnitContainer();
        return container != nullptr ? container->getUnitByMemberCardId(memberCardId) : nullptr;
    }
    static QOXUnitPicker* pickerOf(QOXUnitListBaseLayer* page)
    {
        return page->getSelectLayer() != nullptr ? page->getSelectLayer()->getPicker() : nullptr;
    }
    static QOXUnitIcon* iconOf(QOXUnitListBaseLayer* page, const QOXUnit* unit)
    {
        QOXUnitPicker* picker = pickerOf(page);
        QOXIconList* icons = picker != nullptr ? picker->getIconList() : nullptr;
        return icons != nullptr && unit != nullptr ? icons->getIconByUnitDataId(unit->getId()) : nullptr;
    }
    // The member card ids of the units the list shows, in its order (any unit list page).
    static std::vector<long long> shownOrder(QOXUnitListBaseLayer* page)
    {
        std::vector<long long> ids;
        for (engine::Ref* object : *page->getDataSource()->getUnitContainer()->getUnits()) {
            auto* unit = static_cast<QOXUnit*>(object);
            if (unit->isValid()) {
                ids.push_back(unit->getParameter().t_member_card_id);
            }
        }
        return ids;
    }
    static ModalLayer* shownModal()
    {
        QOXScene* scene = menuScene();
        return scene != nullptr ? scene->getDisplayedModalLayer() : nullptr;
    }
    // The first node of class T in the shown modal layer's contents, or null.
    template <typename T> static T* shownModalContent()
    {
        ModalLayer* modal = shownModal();
        if (modal == nullptr) {
            return nullptr;
        }
        for (engine::Node* node : modal->getContentsNode()) {
            if (auto* content = dynamic_cast<T*>(node)) {
                return content;
            }
        }
        return nullptr;
    }
    static QOXUnitSortCondition* sortOf(int priority, bool descending)
    {
        QOXUnitSortCondition* condition = QOXUnitSortCondition::create();
        condition->setSortPriority(priority);
        condition->setDescOrder(descending);
        return condition;
    }
    // Autoreleased.
    static QOXUnitFilterCondition* filterOf(int locked, int material, int attribute, int rare)
    {
        QOXUnitFilterCondition* condition = QOXUnitFilterCondition::create();
        condition->setLockedFilter(locked);
        condition->setMaterialFilter(material);
        condition->setAttributeFilter(attribute);
        condition->setRareFilter(rare);
        return condition;
    }
    int cancelSounds() const { return audioCalls("playEffect", QOXPageLayer::kCancelSound); }
    int listRequests() const { return static_cast<int>(requestsOn(kListPath).size()); }

    testsupport::TouchInjector _fingers{_driver};
};
