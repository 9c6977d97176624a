#pragma once

#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Collection/MotionPlayer/QOXMotionPlayerPreview.h"
#include "Collection/Unit/QOXCollectionUnit.h"
#include "Collection/Unit/QOXUnitCollectionDataSource.h"
#include "Collection/Unit/QOXUnitCollectionDetail.h"
#include "Collection/Unit/QOXUnitCollectionDetailLayer.h"
#include "Collection/Unit/QOXUnitCollectionLayer.h"
#include "Core/Scene/FooterLayer.h"
#include "Core/Scene/ModalCloseInTapLayer.h"
#include "QOX/Common/QOXUserSelectDataCache.h"
#include "QOX/Unit/QOXUnitContainer.h"

#include "engine/base/Array.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <optional>
#include <string>
#include <vector>

// The unit collection (menu page 4) on the loopback server with the fixture set: "collej/cards"
// lists, in sort order, the Ember Lancer, Tide Archer and Gale Mage (owned, released; attributes
// 1, 2, 3), the Stone Guard (owned, locked; 4), the Dawn Cleric (never owned; 5) and the Training
// Stone (an owned material; 1), and withholds the Dusk Blade. The unit and command tables hold the
// resource update's records, as after a first download; cases that want a fresh install clear them.
class UnitCollectionPageFixture : public UnitListPageFixture {
public:
    static constexpr int kLancer = 10011;
    static constexpr int kArcher = 10012;
    static constexpr int kMage = 10013;
    static constexpr int kGuard = 10014;
    static constexpr int kCleric = 30011;
    static constexpr int kBlade = 30092;
    static constexpr int kStone = 20312;
    static constexpr const char* kPath = QOXUnitCollectionLayer::kRequestPath;
    static constexpr const char* kReplyFile = "collej_cards.json";

    void SetUp() override
    {
        UnitListPageFixture::SetUp();
        // The menu page fixture's own copy of the command table takes the reply's records.
        const std::string own = _dir.file("pack/save/qox/mst_command.plist");
        ASSERT_EQ(QOXStaticDataCollection::sharedInstance()->getCommandMaster()->getDefaultPath(), own);
    }

    // The collection reply with some top-level members replaced (values as JSON text).
    void serveCollectionWith(const std::vector<std::pair<std::string, std::string>>& members)
    {
        serveReplyWith(kPath, kReplyFile, members);
    }

    // The page opened as a link opens it, once its reply has been read (null when it never is).
    QOXUnitCollectionLayer* openCollection(const std::optional<Fields>& parameters = std::nullopt)
    {
        const std::size_t before = requestsOn(kPath).size();
        auto* page = openPageAs<QOXUnitCollectionLayer>(QOXUnitCollectionLayer::kPageId, parameters);
        if (page == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(_driver.stepUntil([&] { return requestsOn(kPath).size() > before && listed(page) > 0; }))
            << "the collection never came";
        _driver.stepFrames(2);
        return page;
    }

    // Leaves the menu scene for a plain scene, so the next openCollection makes a new menu scene
    // and page as a fresh link does.
    void leaveMenu()
    {
        engine::Director::getInstance()->replaceScene(PageScene::create());
        EXPECT_TRUE(_driver.stepUntil([] { return menuScene() == nullptr; }));
        _driver.stepFrames(2);
    }

    static std::size_t listed(QOXUnitCollectionLayer* page)
    {
        QOXUnitContainer* container = page->getDataSource()->getUnitContainer();
        engine::Array* units = container != nullptr ? container->getUnits() : nullptr;
        return units != nullptr ? units->count() : 0;
    }
    static QOXCollectionUnit* unitOf(QOXUnitCollectionLayer* page, int masterCardId)
    {
        engine::Array* units = page->getDataSource()->getUnitContainer()->getUnitsByCardId(masterCardId);
        return units != nullptr && units->count() > 0 ? dynamic_cast<QOXCollectionUnit*>(units->getObjectAtIndex(0))
                                                      : nullptr;
    }
    // The master card ids of the valid (shown) units, in list order.
    static std::vector<int> shownIds(QOXUnitCollectionLayer* page)
    {
        std::vector<int> ids;
        for (engine::Ref* object : *page->getDataSource()->getUnitContainer()->getUnits()) {
            auto* unit = static_cast<QOXUnit*>(object);
            if (unit->isValid()) {
                ids.push_back(unit->getMaster().m_card_id);
            }
        }
        return ids;
    }

    static QOXUnitCollectionDetail* shownHost() { return shownModalContent<QOXUnitCollectionDetail>(); }
    // The master card id of the unit the shown card is of; 0 without a card.
    static int shownCardUnit()
    {
        QOXUnitCollectionDetail* host = shownHost();
        return host != nullptr && host->getTarget() != nullptr ? host->getTarget()->getMaster().m_card_id : 0;
    }
    static QOXMotionPlayerPreview* previewOf(QOXUnitCollectionLayer* page)
    {
        return dynamic_cast<QOXMotionPlayerPreview*>(page->getChildByTag(QOXUnitCollectionLayer::kTagPreview));
    }
    static bool footerShown()
    {
        QOXScene* scene = menuScene();
        return scene != nullptr && scene->getFooterLayer() != nullptr && scene->getFooterLayer()->isVisible();
    }

    // Opens the card of the unit as a tap in the list does, and lets it come on stage.
    QOXUnitCollectionDetail* openCard(QOXUnitCollectionLayer* page, int masterCardId)
    {
        QOXCollectionUnit* unit = unitOf(page, masterCardId);
        EXPECT_NE(unit, nullptr) << masterCardId;
        if (unit == nullptr) {
            return nullptr;
        }
        page->selectedAttribute(unit->getMaster().attribute);
        page->selectedUnit(unit);
        _driver.stepFrames(2);
        return shownHost();
    }

    // Tapping a card button runs its request after the card's delay.
    bool tapCardButton(const engine::Node* button)
    {
        if (!_fingers.tap(button)) {
            return false;
        }
        _driver.stepFrames(12);
        return true;
    }

    static int storedSelectId()
    {
        return static_cast<int>(QOXUserSelectDataCache::sharedInstance()->getLongLongByKey(
            QOXUserSelectDataCache::KEY_UNIT_COLLECTION_SELECT_ID, -1));
    }
    static int storedAttribute()
    {
        return QOXUserSelectDataCache::sharedInstance()->getIntgerByKey(
            QOXUserSelectDataCache::KEY_UNIT_COLLECTION_ATTRIBUTE, QOXUnitCollectionLayer::kDefaultAttribute);
    }
    int clickSounds() const { return audioCalls("playEffect", QOXPageLayer::kClickSound); }
};
