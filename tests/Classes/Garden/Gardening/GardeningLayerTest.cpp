/*
 * Drives the gardening page through its link, finger taps and a loopback server, then checks the
 * state of its layers and the exact text it saves. Apart from the last test, which calls the save
 * builder directly, each test opens the page, acts on warehouse buttons, shelf icons or garden
 * objects, and reads the result from the object list, the background paths or the decoded save
 * request. A changed server reply has to be set up before the page opens, because opening loads
 * the garden. Recorded requests are cleared before a save is pressed, so the count covers that
 * press alone.
 */
#include "Garden/Gardening/GardeningLayer.h"

#include "Classes/Garden/Gardening/GardeningPageFixture.h"

#include "Core/Scene/FooterLayer.h"
#include "Core/Scene/HeaderLayer.h"
#include "Core/Scene/KWScene.h"
#include "Garden/View/GardenObjectParameter.h"

#include "engine/base/Dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GardeningLayerTest : public GardeningPageFixture {};

using Mode = GardenObjectParameter::Mode;

// Keeps the order of the objects, so one comparison with a filled vector checks both how many
// objects there are and that they all share a mode.
std::vector<int> modesOf(const std::vector<GardenObject*>& objects)
{
    std::vector<int> modes;
    for (GardenObject* object : objects) {
        modes.push_back(object->getParameter()->getMode());
    }
    return modes;
}

TEST_F(GardeningLayerTest, TheLinkOpensThePageWhichWaitsForItsGardenAndShowsItWithTheSkyShelf)
{
    GardeningLayer* page = openGardening();
    ASSERT_NE(page, nullptr);
    // Exactly one load request: opening the page must not ask for the garden twice.
    ASSERT_EQ(requestsOn(GardeningLayer::kPathLoad).size(), 1u);

    // Background, garden and warehouse, in that order beneath the page.
    ASSERT_NE(page->getBGLayer(), nullptr);
    ASSERT_NE(page->getGardenLayer(), nullptr);
    ASSERT_NE(page->getWareHouseLayer(), nullptr);
    EXPECT_EQ(page->getBGLayer()->getParent(), page);
    const auto& children = page->getChildren();
    std::vector<engine::Node*> order(children.begin(), children.end());
    // The layers are looked up from the end, so other children may come before them. The size is
    // checked first because it is unsigned and subtracting 3 from a smaller one would wrap round.
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[order.size() - 3], page->getBGLayer());
    EXPECT_EQ(order[order.size() - 2], page->getGardenLayer());
    EXPECT_EQ(order[order.size() - 1], page->getWareHouseLayer());

    EXPECT_EQ(page->getBGLayer()->getSkyPath(), "images/garden/bg/sky_02.png");
    EXPECT_EQ(page->getBGLayer()->getGroundPath(), "images/garden/bg/ground_02.png");
    // One unit, two still objects and one frame make the four objects that the counts in the later
    // tests start from.
    EXPECT_EQ(objectsOf(page, GardenObject::TypeUnit).size(), 1u);
    EXPECT_EQ(objectsOf(page, GardenObject::TypeStill).size(), 2u);
    EXPECT_EQ(objectsOf(page, GardenObject::TypeOuterFrame).size(), 1u);
    // Everything arrives movable, and the page hears removals.
    for (GardenObject* object : objectsOf(page)) {
        EXPECT_EQ(object->getParameter()->getMode(), GardenObjectParameter::Arrange);
        EXPECT_EQ(object->getEditEventListener(), page);
        // An object may have no touch node at all; where it has one, the node must be set to
        // swallow touches.
        EXPECT_TRUE(object->getTouchNode() == nullptr || object->getTouchNode()->isSwallow());
    }

    WareHouseLayer* warehouse = page->getWareHouseLayer();
    EXPECT_EQ(warehouse->getSelectedType(), WareHouseLayer::ShelfSky);
    EXPECT_EQ(shelfObjectPaths(page),
              (std::vector<std::string>{"phtml/img/gardening/sky_dawn.png", "phtml/img/gardening/sky_night.png"}));
    for (GardeningIcon* icon : shelfIcons(page)) {
        EXPECT_TRUE(icon->getIcon()->isVisible());
        EXPECT_EQ(icon->getContentSize().width, 100.0f);
    }

    KWScene* scene = menuScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getHeaderLayer(), nullptr);
    EXPECT_TRUE(scene->getHeaderLayer()->isVisible());
    // A missing footer and a hidden one both count as not on show, while the header must exist and
    // be visible.
    EXPECT_TRUE(scene->getFooterLayer() == nullptr || !scene->getFooterLayer()->isVisible());
}

TEST_F(GardeningLayerTest, ObjectsMoveInArrangeModeAndATapRemovesThemOnlyInRemoveMode)
{
    GardeningLayer* page = openGardening();
    ASSERT_NE(page, nullptr);
    // Holds a reference of its own, so the lantern can still be asked for its parent after the
    // garden has let it go.
    engine::RefPtr<GardenObject> lantern(stillShowing(page, kLantern));
    ASSERT_TRUE(lantern);

    // Arrange mode: a tap leaves it, a drag carries it.
    tapObject(lantern.get());
    // A removal is carried out on a later frame, so without these steps the count could still be 2
    // although the tap had queued the lantern.
    _driver.stepFrames(2);
    EXPECT_EQ(objectsOf(page, GardenObject::TypeStill).size(), 2u);
    const engine::Vec2 before = lantern->getPosition();
    // The middle of the touch node in world coordinates, where the finger goes down. The drag then
    // moves 30 points to the right, and the lantern must move by the same amount from where it
    // stood.
    const engine::Vec2 grip = lantern->getTouchNode()->convertToWorldSpace(
        engine::Vec2(lantern->getTouchNode()->getContentSize().width / 2,
                     lantern->getTouchNode()->getContentSize().height / 2));
    _fingers.drag(grip, grip + engine::Vec2(30, 0), 0.25);
    EXPECT_NEAR(lantern->getPositionX(), before.x + 30, 1.0f);
    EXPECT_NEAR(lantern->getPositionY(), before.y, 1.0f);

    // The mode button switches every object and its own picture.
    press(page, WareHouseLayer::kTagMode);
    EXPECT_EQ(page->getWareHouseLayer()->getSelectedMode(), GardenObjectParameter::Edit);
    // Four entries, so the switch must reach the unit and the frame as well as the two still
    // objects.
    EXPECT_EQ(modesOf(objectsOf(page)), std::vector<int>(4, GardenObjectParameter::Edit));

    tapObject(lantern.get());
    EXPECT_EQ(lantern->getParent(), nullptr);
    EXPECT_EQ(stillShowing(page, kLantern), nullptr);
    ASSERT_NE(stillShowing(page, kWell), nullptr);

    // Twice: arrange again; a tap leaves the well.
    press(page, WareHouseLayer::kTagMode);
    EXPECT_EQ(page->getWareHouseLayer()->getSelectedMode(), GardenObjectParameter::Arrange);
    // Three objects are left now that the lantern is gone, and all of them must have switched
    // back.
    EXPECT_EQ(modesOf(objectsOf(page)), std::vector<int>(3, GardenObjectParameter::Arrange));
    tapObject(stillShowing(page, kWell));
    _driver.stepFrames(2);
    EXPECT_NE(stillShowing(page, kWell), nullptr);
}

TEST_F(GardeningLayerTest, AnObjectReportedForRemovalLeavesTheGardenOnTheNextFrame)
{
    GardeningLayer* page = openGardening();
    ASSERT_NE(page, nullptr);
    engine::RefPtr<GardenObject> well(stillShowing(page, kWell));
    ASSERT_TRUE(well);

    page->remove(well.get());
    // Reporting the same object again must not queue it twice: the count below stays 1.
    page->remove(well.get());
    ASSERT_NE(page->getRemoveObjects(), nullptr);
    EXPECT_EQ(page->getRemoveObjects()->count(), 1u);
    // A report only queues the object. Until a frame runs, the well keeps its parent and its place
    // in the object list.
    EXPECT_EQ(well->getParent(), page->getGardenLayer());
    EXPECT_NE(stillShowing(page, kWell), nullptr);

    _driver.stepFrames(1);
    EXPECT_EQ(well->getParent(), nullptr);
    EXPECT_EQ(stillShowing(page, kWell), nullptr);
    // The queue may be dropped or merely emptied; either way the well must not be waiting in it
    // any more.
    EXPECT_TRUE(page->getRemoveObjects() == nullptr || page->getRemoveObjects()->count() == 0);
    EXPECT_EQ(objectsOf(page).size(), 3u);
}

TEST_F(GardeningLayerTest, TheSaveSendsTheChosenSkyGroundAndStillObjectsAsTheServerReadsThem)
{
    GardeningLayer* page = openGardening();
    ASSERT_NE(page, nullptr);

    tapIcon(page, 1); // the night sky
    press(page, WareHouseLayer::kTagShelfGround);
    EXPECT_EQ(shelfObjectPaths(page), std::vector<std::string>{"phtml/img/gardening/ground_sand.png"});
    tapIcon(page, 0);
    // On the sky and ground shelves a tap replaces the picture; on this one it adds an object, so
    // the two still objects become three and the new one stands last, at index 2.
    press(page, WareHouseLayer::kTagShelfObject);
    tapIcon(page, 1); // a second well, at the first standing place
    EXPECT_EQ(page->getBGLayer()->getSkyPath(), "phtml/img/gardening/sky_night.png");
    EXPECT_EQ(page->getBGLayer()->getGroundPath(), "phtml/img/gardening/ground_sand.png");
    const std::vector<GardenObject*> stills = objectsOf(page, GardenObject::TypeStill);
    ASSERT_EQ(stills.size(), 3u);
    EXPECT_EQ(stills[2]->getPosition(), engine::Vec2(320, 400));
    EXPECT_EQ(stills[2]->getParameter()->getMode(), GardenObjectParameter::Arrange);
    EXPECT_EQ(stills[2]->getEditEventListener(), page);
    // An object taken from the shelf needs the same mode, listener and swallowing touch node as a
    // loaded one, or it could not be edited like the others.
    EXPECT_TRUE(stills[2]->getTouchNode()->isSwallow());

    _server.clearRequests();
    press(page, WareHouseLayer::kTagSave);
    const std::vector<std::string> saved = savedDocuments();
    ASSERT_EQ(saved.size(), 1u);
    // The unit and the no-entry frame are not listed.
    EXPECT_EQ(saved[0], R"({"sky":12345,"ground":67890,"sky_path":"phtml/img/gardening/sky_night.png",)"
                        R"("ground_path":"phtml/img/gardening/ground_sand.png","object":[)"
                        R"({"id":"501","x":"120.000000","y":"420.000000","path":"phtml/img/gardening/lantern.png"},)"
                        R"({"id":"502","x":"480.000000","y":"380.000000","path":"phtml/img/gardening/well.png"},)"
                        R"({"id":"1","x":"320.000000","y":"400.000000","path":"phtml/img/gardening/well.png"}]})");
}

TEST_F(GardeningLayerTest, AClearedGardenStillSendsItsSkyAndGroundWithNoObject)
{
    GardeningLayer* page = openGardening();
    ASSERT_NE(page, nullptr);

    // Removing all takes the unit and the frame too, but not the background: the save below still
    // names the sky and ground pictures that were loaded.
    press(page, WareHouseLayer::kTagRemoveAll);
    EXPECT_TRUE(objectsOf(page).empty());
    _server.clearRequests();
    press(page, WareHouseLayer::kTagSave);
    const std::vector<std::string> saved = savedDocuments();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], R"({"sky":12345,"ground":67890,"sky_path":"images/garden/bg/sky_02.png",)"
                        R"("ground_path":"images/garden/bg/ground_02.png","object":[]})");
}

TEST_F(GardeningLayerTest, AnEmptyGardenShowsNoObjectAndSavesLayoutPictures)
{
    // Replaces only the reply's garden member and comes before the page opens, since the load
    // request goes out then.
    serveReplyWith(GardeningLayer::kPathLoad, kLoadFile, {{"GARDEN", "{}"}});
    GardeningLayer* page = openGardening();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(objectsOf(page).empty());
    // The warehouse is there all the same.
    EXPECT_EQ(shelfIcons(page).size(), 2u);

    _server.clearRequests();
    press(page, WareHouseLayer::kTagSave);
    const std::vector<std::string> saved = savedDocuments();
    ASSERT_EQ(saved.size(), 1u);
    // Without a garden both picture paths are empty texts, yet every member is still present and
    // the object list is an empty array.
    EXPECT_EQ(saved[0], R"({"sky":12345,"ground":67890,"sky_path":"","ground_path":"","object":[]})");
}

TEST_F(GardeningLayerTest, WithoutItsLayersThePageSavesTheEmptyText)
{
    EXPECT_EQ(GardeningLayer::createSaveDataJson(nullptr, nullptr), "");
    // A garden layer alone is not enough: with the other layer null the result is still the empty
    // text and not a partly filled document.
    EXPECT_EQ(GardeningLayer::createSaveDataJson(nullptr, GardenLayer::create()), "");
}

} // namespace
