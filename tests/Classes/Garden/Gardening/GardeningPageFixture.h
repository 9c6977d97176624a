#pragma once

#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Core/Json/KWJSON.h"
#include "Core/Url/QOXURLTransition.h"
#include "Core/Touch/GardenTouchLayer.h"
#include "Garden/Gardening/GardeningIcon.h"
#include "Garden/Gardening/GardeningIconTableCell.h"
#include "Garden/Gardening/GardeningLayer.h"
#include "Garden/Gardening/WareHouseLayer.h"
#include "Garden/Gardening/WareHouseShelf.h"
#include "Garden/View/GardenBGLayer.h"
#include "Garden/View/GardenLayer.h"
#include "Garden/View/GardenObject.h"
#include "Garden/View/GardenObjectContainer.h"

#include "engine/base/Array.h"
#include "engine/base/Base64.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/TableView.h"
#include "support/NodeSearch.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The gardening page (menu page 2) on the loopback server with the fixture set's garden
// ("gardeningj/getData": the party unit Ember Lancer, the still objects 501 (a lantern) and 502 (a
// well), a no-entry frame, and the warehouse's three shelves) and its save route. The page is
// opened as its "native://page/gardening/" link opens it.
class GardeningPageFixture : public UnitListPageFixture {
public:
    static constexpr const char* kLoadFile = "gardeningj_get_data.json";
    static constexpr const char* kLantern = "phtml/img/gardening/lantern.png";
    static constexpr const char* kWell = "phtml/img/gardening/well.png";

    // The page opened by following its link, once its garden has come (null when it never does).
    GardeningLayer* openGardening()
    {
        QOXURLTransition* transition = QOXURLTransition::create();
        EXPECT_NE(transition, nullptr);
        if (transition == nullptr) {
            return nullptr;
        }
        transition->transition(QOXURLTransition::getUrlToTransitionToNativePage(GardeningLayer::kPageId));
        auto* page = dynamic_cast<GardeningLayer*>(waitForPage(GardeningLayer::kPageId));
        EXPECT_NE(page, nullptr) << "the link did not open the gardening page";
        if (page == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the garden never came";
        _driver.stepFrames(2);
        return page;
    }

    static std::vector<GardenObject*> objectsOf(GardeningLayer* page, int type = 0)
    {
        std::vector<GardenObject*> objects;
        GardenObjectContainer* container =
            page->getGardenLayer() != nullptr ? page->getGardenLayer()->getObjectContainer() : nullptr;
        for (engine::Ref* item : container != nullptr ? *container->getObjects() : *engine::Array::create()) {
            auto* object = static_cast<GardenObject*>(item);
            if (type == 0 || object->getType() == type) {
                objects.push_back(object);
            }
        }
        return objects;
    }
    // The still object showing the picture, or null.
    static GardenObject* stillShowing(GardeningLayer* page, const std::string& path)
    {
        for (GardenObject* object : objectsOf(page, GardenObject::TypeStill)) {
            if (object->getPicturePath() == path) {
                return object;
            }
        }
        return nullptr;
    }

    static engine::Node* buttonOf(GardeningLayer* page, int tag)
    {
        return testsupport::findTagged(page->getWareHouseLayer(), tag);
    }
    // The icons the shelf row shows now, by row.
    static std::vector<GardeningIcon*> shelfIcons(GardeningLayer* page)
    {
        std::vector<GardeningIcon*> icons;
        WareHouseShelf* shelf = page->getWareHouseLayer()->getShelfLayer();
        engine::Array* cells = shelf != nullptr ? shelf->getUsedCells(shelf->getTable()) : nullptr;
        for (engine::Ref* item : cells != nullptr ? *cells : *engine::Array::create()) {
            if (auto* cell = dynamic_cast<GardeningIconTableCell*>(item)) {
                icons.push_back(cell->getIcon());
            }
        }
        return icons;
    }
    // The object paths of the icons on show.
    static std::vector<std::string> shelfObjectPaths(GardeningLayer* page)
    {
        std::vector<std::string> paths;
        for (GardeningIcon* icon : shelfIcons(page)) {
            paths.push_back(icon->getParameter().objectPath);
        }
        return paths;
    }

    // A press of the warehouse's button, as a finger makes it.
    void press(GardeningLayer* page, int tag)
    {
        engine::Node* button = buttonOf(page, tag);
        ASSERT_NE(button, nullptr) << "no button " << tag;
        _fingers.tap(button);
    }
    // A tap on the shelf's icon of that row.
    void tapIcon(GardeningLayer* page, std::size_t row)
    {
        const std::vector<GardeningIcon*> icons = shelfIcons(page);
        ASSERT_LT(row, icons.size());
        _fingers.tap(icons[row]);
    }
    void tapObject(GardenObject* object)
    {
        ASSERT_NE(object, nullptr);
        _fingers.tap(object->getTouchNode());
    }

    // The save documents the server received, decoded from their "garden" field, in order.
    std::vector<std::string> savedDocuments()
    {
        settle(4);
        std::vector<std::string> documents;
        for (const auto& request : requestsOn(GardeningLayer::kPathSave)) {
            const std::optional<std::string> field = request.field(GardeningLayer::kSaveField);
            EXPECT_TRUE(field.has_value()) << "a save without its garden field";
            const auto bytes = engine::Base64::decode(field.value_or(""));
            EXPECT_TRUE(bytes.has_value()) << "the garden field is not Base64: " << field.value_or("");
            documents.emplace_back(bytes ? std::string(bytes->begin(), bytes->end()) : std::string());
        }
        return documents;
    }
};
