#pragma once

#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Core/Widget/QOXIconList.h"
#include "QOX/Unit/QOXMatePicker.h"
#include "QOX/Unit/QOXUnitMate.h"
#include "QOX/Unit/QOXUnitMateContainer.h"
#include "QOX/Unit/QOXUnitMateIcon.h"
#include "UnitMenu/Mix/QOXUnitListMixDataSource.h"
#include "UnitMenu/Mix/QOXUnitListMixMateLayer.h"
#include "UnitMenu/Mix/QOXUnitListMixMateSelectLayer.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The training material page (menu page 8) on the loopback server: the fixture set's
// "mixj/mates" reply (the unit list's units less the one being trained, 3000000042 at 2400
// experience with a cap of 40, five Training Stones of 300 experience, units and counted
// materials apart), the fixture masters with those of tests/data/UnitMenu/Mix (a unit whose cap
// limit break raises from 50 to 60, and counted materials of several attributes), and a level
// table in which level L is left at L x 100 + 50 experience, so 2400 experience is level 24.
class MixMatePageFixture : public UnitListPageFixture {
public:
    static constexpr const char* kMatesPath = "mixj/mates";
    static constexpr const char* kMatesFile = "mixj_mates.json";
    static constexpr int kStone = 20312;
    static constexpr int kTideStone = 20313;
    static constexpr int kGaleStone = 20314;
    static constexpr int kEmberCrystal = 20315;
    static constexpr int kTideCrystal = 20316;
    static constexpr int kStormKnight = 40051;
    static constexpr int kLevels = 60;

    void SetUp() override
    {
        UnitListPageFixture::SetUp();
        const std::string masters =
            engine::FileUtils::getInstance()->getStringFromFile(DH_TEST_DATA_DIR "/UnitMenu/Mix/mix_mate_masters.json");
        ASSERT_TRUE(QOXStaticDataCollection::sharedInstance()->getUnitMaster()->updateIndividual(
            KWJSON::createWithJSONString(masters.c_str()), false));
        writeLevelTable();
    }

    // The table as the download brings it, in the first search path: a dictionary whose "exps"
    // lists the experience that leaves each level as decimal texts, level 1 first.
    void writeLevelTable()
    {
        auto* exps = engine::Array::create();
        for (int level = 1; level <= kLevels; ++level) {
            exps->addObject(engine::String::create(std::to_string(level * 100 + 50)));
        }
        auto* table = engine::Dictionary::create();
        table->setObject(exps, "exps");
        ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(_dir.file("pack/save/qox")));
        ASSERT_TRUE(engine::PropertyList::writeToFile(table, _dir.file("pack/save/qox/mst_unit_lv.plist")));
    }

    void serveMatesWith(const std::vector<std::pair<std::string, std::string>>& members)
    {
        serveReplyWith(kMatesPath, kMatesFile, members);
    }
    // The trained unit of that master, level cap, experience, as the reply's "base" text.
    static std::string baseOf(int masterCardId, int lvMax, int exp)
    {
        return "{\"1\": \"3000000042\", \"2\": \"" + std::to_string(masterCardId) + "\", \"4\": \"1\", \"5\": \"" +
               std::to_string(lvMax) + "\", \"7\": \"" + std::to_string(exp) + "\"}";
    }

    // The page of id 8 opened as a link opens it, once its list has come (null when it never does).
    QOXUnitListMixMateLayer* openMates(const std::optional<Fields>& parameters = std::nullopt)
    {
        auto* page = openPageAs<QOXUnitListMixMateLayer>(QOXUnitListMixMateLayer::kPageId, parameters);
        if (page == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the list never came";
        _driver.stepFrames(2);
        return page;
    }

    static QOXUnitListMixMateSelectLayer* layerOf(QOXUnitListMixMateLayer* page)
    {
        return page != nullptr ? page->getMixSelectLayer() : nullptr;
    }
    static QOXUnitListMixDataSource* sourceOf(QOXUnitListMixMateLayer* page)
    {
        return page != nullptr ? page->getMixDataSource() : nullptr;
    }
    // The counted-material icon of the master card id the material grid shows; null when none.
    static QOXUnitMateIcon* mateIconOf(QOXUnitListMixMateLayer* page, int masterCardId)
    {
        QOXUnitListMixMateSelectLayer* layer = layerOf(page);
        QOXMatePicker* picker = layer != nullptr ? layer->getMatePicker() : nullptr;
        QOXIconList* list = picker != nullptr ? picker->getIconList() : nullptr;
        engine::Array* icons = list != nullptr ? list->getUsedIcons() : nullptr;
        if (icons == nullptr) {
            return nullptr;
        }
        for (engine::Ref* object : *icons) {
            auto* icon = dynamic_cast<QOXUnitMateIcon*>(object);
            if (icon != nullptr && icon->isVisible() && icon->getCardID() == masterCardId) {
                return icon;
            }
        }
        return nullptr;
    }
    // The opacity of the icon's grey cover; 0 when it shows none.
    static int coverOpacity(QOXUnitMateIcon* icon)
    {
        auto* picture = icon != nullptr ? icon->getChildByTag<engine::Sprite>(QOXUnitMateIcon::kTagPicture) : nullptr;
        auto* cover = picture != nullptr ? picture->getChildByTag<engine::Sprite>(QOXUnitMateIcon::kTagCover) : nullptr;
        return cover != nullptr && cover->isVisible() ? cover->getOpacity() : 0;
    }
    static int selectedPieces(QOXUnitListMixMateLayer* page, int masterCardId)
    {
        QOXUnitMateContainer* mates = sourceOf(page) != nullptr ? sourceOf(page)->getMixMateContainer() : nullptr;
        QOXUnitMate* mate = mates != nullptr ? mates->getMateByMCardID(masterCardId) : nullptr;
        return mate != nullptr ? mate->getNumOfSelection() : -1;
    }
};
