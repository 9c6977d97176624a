/*
 * Checks the warehouse part of the gardening page: which shelf a button shows, which mode is
 * handed to objects taken from it, and which icons can change the garden. The page tests press
 * buttons by tag and then read the icons or the garden again, because changing shelf replaces what
 * the row shows. Tests that need another warehouse serve it before they open the page.
 */
#include "Garden/Gardening/WareHouseLayer.h"

#include "Classes/Garden/Gardening/GardeningPageFixture.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WareHouseLayerTest : public GardeningPageFixture {
protected:
    // The picture the mode button shows now, as the texture cache names it.
    static engine::Texture2D* modePicture(GardeningLayer* page)
    {
        // A missing button or one of another class gives null at every step, so a comparison with
        // a loaded picture fails and the test does not crash.
        auto* item = dynamic_cast<engine::MenuItemImage*>(buttonOf(page, WareHouseLayer::kTagMode));
        auto* normal = item != nullptr ? dynamic_cast<engine::Sprite*>(item->getNormalImage()) : nullptr;
        return normal != nullptr ? normal->getTexture() : nullptr;
    }
    // The cache hands out one texture for a path, which lets the mode test compare pointers to
    // tell the pictures apart.
    static engine::Texture2D* picture(const char* path) { return engine::TextureCache::getInstance()->addImage(path); }
};

TEST_F(WareHouseLayerTest, ShelfButtonTagsNameTheirShelvesAndOtherSmallTagsNone)
{
    struct Case {
        int tag;
        int type;
    };
    // A shelf's type is its tag less 100, but only for 1 to 3: tag 103 gives 3, while 201 must
    // give 0 and not 101.
    for (const Case& c : std::vector<Case>{{101, 1}, {102, 2}, {103, 3}, {100, 0}, {0, 0}, {-5, 0}, {201, 0}}) {
        EXPECT_EQ(WareHouseLayer::shelfTypeOfTag(c.tag), c.type) << "tag " << c.tag;
    }
}

TEST_F(WareHouseLayerTest, TheShownShelfsButtonDoesNotReloadTheRowAndAnotherShelfReplacesIt)
{
    GardeningLayer* page = openGardening();
    ASSERT_NE(page, nullptr);
    std::vector<GardeningIcon*> icons = shelfIcons(page);
    ASSERT_EQ(icons.size(), 2u);
    // A mark only a reload would wipe.
    icons[0]->setParameter({"marked", "marked"});

    press(page, WareHouseLayer::kTagShelfSky);
    // The sky shelf is already on show after loading, so pressing its button must leave the marked
    // icon as it is.
    EXPECT_EQ(shelfObjectPaths(page)[0], "marked");

    press(page, WareHouseLayer::kTagShelfObject);
    EXPECT_EQ(page->getWareHouseLayer()->getSelectedType(), WareHouseLayer::ShelfObject);
    EXPECT_EQ(shelfObjectPaths(page), (std::vector<std::string>{kLantern, kWell}));
    // Coming back from another shelf fills the row from the warehouse data again, so the mark is
    // gone and the first path is the dawn sky.
    press(page, WareHouseLayer::kTagShelfSky);
    EXPECT_EQ(shelfObjectPaths(page),
              (std::vector<std::string>{"phtml/img/gardening/sky_dawn.png", "phtml/img/gardening/sky_night.png"}));
}

TEST_F(WareHouseLayerTest, AWarehouseWithoutSkiesShowsAnEmptyRowForTheSkyShelf)
{
    // Only shelf "2" is served, so the sky shelf, type 1, is selected on opening without having
    // any items.
    serveReplyWith(GardeningLayer::kPathLoad, kLoadFile,
                   {{"WARE_HOUSE", R"({"shelfs": {"2": {"21": {"path": "img/gardening/icon/ground_sand.png",)"
                                   R"( "obj_path": "img/gardening/ground_sand.png"}}}})"}});
    GardeningLayer* page = openGardening();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getWareHouseLayer()->getSelectedType(), WareHouseLayer::ShelfSky);
    EXPECT_TRUE(shelfIcons(page).empty());

    press(page, WareHouseLayer::kTagShelfGround);
    // The reply says "img/gardening/ground_sand.png"; the icon's object path carries "phtml/" in
    // front of it.
    EXPECT_EQ(shelfObjectPaths(page), std::vector<std::string>{"phtml/img/gardening/ground_sand.png"});
    // Back to the missing skies: grounds must not be offered as skies.
    press(page, WareHouseLayer::kTagShelfSky);
    EXPECT_TRUE(shelfIcons(page).empty());
}

TEST_F(WareHouseLayerTest, TheModeButtonShowsRemoveThenMoveAndNewObjectsTakeTheModeShown)
{
    GardeningLayer* page = openGardening();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getWareHouseLayer()->getSelectedMode(), GardenObjectParameter::Arrange);

    press(page, WareHouseLayer::kTagMode);
    EXPECT_EQ(modePicture(page), picture(WareHouseLayer::kRemoveModeImage));

    // An object taken now is removed by the next tap.
    press(page, WareHouseLayer::kTagShelfObject);
    // Row 0 holds the lantern. The new object is added behind the two loaded ones, hence index 2
    // below.
    tapIcon(page, 0);
    std::vector<GardenObject*> stills = objectsOf(page, GardenObject::TypeStill);
    ASSERT_EQ(stills.size(), 3u);
    // Keeps the object alive past its removal, so its parent can be checked afterwards.
    engine::RefPtr<GardenObject> taken(stills[2]);
    EXPECT_EQ(taken->getPosition(), engine::Vec2(WareHouseLayer::kNewObjectX, WareHouseLayer::kNewObjectY));
    EXPECT_EQ(taken->getParameter()->getMode(), GardenObjectParameter::Edit);
    EXPECT_EQ(taken->getPicturePath(), kLantern);
    tapObject(taken.get());
    EXPECT_EQ(taken->getParent(), nullptr);
    EXPECT_EQ(objectsOf(page, GardenObject::TypeStill).size(), 2u);

    press(page, WareHouseLayer::kTagMode);
    EXPECT_EQ(page->getWareHouseLayer()->getSelectedMode(), GardenObjectParameter::Arrange);
    EXPECT_EQ(modePicture(page), picture(WareHouseLayer::kMoveModeImage));
}

TEST_F(WareHouseLayerTest, AnIconWhosePictureIsRefusedStaysEmptyAndChangesNothing)
{
    // The first item has paths that are refused; the second has a usable icon but no obj_path.
    // Together they cover an icon that cannot show and one that shows but has nothing to place.
    serveReplyWith(GardeningLayer::kPathLoad, kLoadFile,
                   {{"WARE_HOUSE", R"({"shelfs": {"1": {"11": {"path": "../../etc/passwd", "obj_path": "../sky.png"},)"
                                   R"( "12": {"path": "img/gardening/icon/sky_night.png"}}}})"}});
    GardeningLayer* page = openGardening();
    ASSERT_NE(page, nullptr);
    const std::vector<GardeningIcon*> icons = shelfIcons(page);
    // The refused item still takes up its row, so the second item stays at row 1, where the tap
    // below expects it.
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_FALSE(icons[0]->getIcon()->isVisible());
    EXPECT_EQ(icons[0]->getContentSize().width, 0.0f);

    // An item without its garden picture shows its icon but puts nothing into the garden.
    EXPECT_TRUE(icons[1]->getIcon()->isVisible());
    tapIcon(page, 1);
    // The sky is still the one that came with the garden, so the tap neither replaced nor blanked
    // it.
    EXPECT_EQ(page->getBGLayer()->getSkyPath(), "images/garden/bg/sky_02.png");
}

} // namespace
