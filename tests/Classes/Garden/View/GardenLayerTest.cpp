/*
 * Checks a GardenLayer from the garden dictionary to the running scene. setup builds units, still
 * objects and outer frames, pairs the units with their balloon texts, has the delegate name the
 * skeletons to keep and enters each object in the collision pass. The object container, the
 * collision manager and the layer's children are three separate records of the same objects, and
 * the tests compare them after each change. Collisions show only once the driver has stepped a
 * frame, since the pass belongs to the frame update.
 */
#include "Garden/View/GardenLayer.h"

#include "Classes/Garden/GardenStage.h"

#include "Garden/View/CollisionNode.h"
#include "Garden/View/CollisionNodeManager.h"
#include "Garden/View/GardenLayerResourceDelegate.h"
#include "Garden/View/GardenObjectParameter.h"
#include "QOX/Unit/QOXUnit.h"
#include "Resource/MotionResources.h"

#include "engine/base/ValueObjects.h"
#include "engine/director/Scheduler.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using gardentest::actionOf;
using gardentest::objectsOf;
using gardentest::textsOf;

namespace {

// A party unit record standing at (x, y) with an owned unit of that master id.
std::string unitRecord(int id, int x, int y, int guest = 0)
{
    // The owned card's id is a 9 put before the master id, so unit 103 carries card 9103 and the
    // two ids cannot be mistaken for each other in a check.
    const std::string n = std::to_string(id);
    return R"({"id":")" + n + R"(","x":")" + std::to_string(x) + R"(","y":")" + std::to_string(y) +
           R"(","scale":"0","guest":")" + std::to_string(guest) + R"(","card":{"t_member_card_id":"9)" + n +
           R"(","m_card_id":")" + n + R"(","lv":"5","lv_max":"10"}})";
}

std::string frameRecord(int x, int y, int w, int h)
{
    return R"({"x":")" + std::to_string(x) + R"(","y":")" + std::to_string(y) + R"(","w":")" + std::to_string(w) +
           R"(","h":")" + std::to_string(h) + R"("})";
}

// The "type" in the record is not the type of the built object: a record with "1" here gives an
// object whose getType is 3.
std::string stillRecord(int x, int y)
{
    return R"({"id":"0","type":"1","x":")" + std::to_string(x) + R"(","y":")" + std::to_string(y) +
           R"(","scale":"1","path":"images/common/circle.png"})";
}

// A reply whose "GARDEN" member holds the given member texts (each a JSON array or object).
std::string reply(const std::string& party, const std::string& guests = "[]", const std::string& stills = "[]",
                  const std::string& frames = "[]", const std::string& serif = "{}")
{
    // The arguments are pasted in as they are, so each must be valid JSON of the right kind:
    // arrays for the first four and an object for the texts.
    return R"({"GARDEN":{"view":{},"unit":{"party":)" + party + R"(,"guest":)" + guests + R"(},"object":)" + stills +
           R"(,"outer_frame":)" + frames + R"(,"serif":)" + serif + R"(,"config":{},"debug":{}}})";
}

// Writes down each call and keeps the master ids of the units it is told, under the home page's key.
class KeepingDelegate : public GardenLayerResourceDelegate {
public:
    void beforeUpdateMotionResourceCaches(engine::Array* units, MotionResources* resources) override
    {
        std::vector<int> ids;
        for (GardenObject* object : objectsOf(units)) {
            // The type is noted for whatever is passed in, even an object without a unit, so a
            // still object among the units would be noticed.
            types.push_back(object->getType());
            if (object->getUnit() != nullptr) {
                ids.push_back(object->getUnit()->getParameter().disp_m_card_id);
            }
        }
        // An empty list is written down too, which makes told.size() the number of calls.
        told.push_back(ids);
        // The ids stored here decide which skeletons survive the trim that follows; the new list
        // takes the place of the one stored earlier under the same key.
        resources->replaceKeepIds("mypage", ids);
    }

    std::vector<std::vector<int>> told;
    std::vector<int> types;
};

// The layer with its inner steps in reach.
class OpenGardenLayer : public GardenLayer {
public:
    // The inherited create would make a plain GardenLayer, on which the inner step is not
    // accessible.
    static OpenGardenLayer* create() { return engine::createWithInit<OpenGardenLayer>(); }
    using GardenLayer::setupObjectSerif;
};

class GardenLayerTest : public gardentest::GardenStage {
protected:
    // Leaves the layer without a garden, for tests that have to set a delegate or keep hold of the
    // dictionary before setup.
    GardenLayer* addLayer()
    {
        GardenLayer* layer = GardenLayer::create();
        scene->addChild(layer);
        return layer;
    }
    GardenLayer* gardenWith(const std::string& text)
    {
        GardenLayer* layer = addLayer();
        layer->setup(gardenOf(text));
        return layer;
    }
    static std::vector<GardenObject*> objectsIn(GardenLayer* layer)
    {
        // Reads the container at the time of the call. The vector is a snapshot, so a test has to
        // ask again after a setup, an addition or a removal.
        return objectsOf(layer->getObjectContainer()->getObjects());
    }
    static std::vector<CollisionNode*> collidersIn(GardenLayer* layer)
    {
        std::vector<CollisionNode*> nodes;
        for (engine::Ref* node : *layer->getCollisionNodeManager()->getNodes()) {
            // The cast is unchecked and relies on the manager's list holding collision nodes and
            // nothing else.
            nodes.push_back(static_cast<CollisionNode*>(node));
        }
        return nodes;
    }
    static MotionResources* motions() { return ResourcesManager::sharedManager()->getMotionResources(); }
};

TEST_F(GardenLayerTest, SetUpBuildsPartyGuestsStillsAndFramesInThatOrderStartsThemAndRunsThePass)
{
    GardenLayer* layer = gardenWith(reply("[" + unitRecord(101, 100, 300) + "," + unitRecord(102, 500, 300) + "]",
                                          "[" + unitRecord(103, 300, 500, 2) + "]", "[" + stillRecord(200, 600) + "]",
                                          "[" + frameRecord(320, 20, 640, 40) + "]"));

    std::vector<GardenObject*> objects = objectsIn(layer);
    ASSERT_EQ(objects.size(), 5u);
    // 2 is a unit, 3 a still object and 4 an outer frame. A guest is a unit like the party's and
    // is told apart by its guest frame number, here 2 for the third object.
    const std::vector<int> types = {2, 2, 2, 3, 4};
    const std::vector<int> guests = {0, 0, 2, 0, 0};
    const std::vector<std::string> actions = {"Entry", "Entry", "Entry", "NoReaction", "NoReaction"};
    std::vector<CollisionNode*> colliders = collidersIn(layer);
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(colliders.size(), objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(objects[i]->getType(), types[i]);
        EXPECT_EQ(objects[i]->getGuestFrameNumber(), guests[i]);
        EXPECT_EQ(objects[i]->getParent(), layer);
        EXPECT_EQ(actionOf(objects[i]), actions[i]) << "started once on the layer";
        EXPECT_EQ(colliders[i], objects[i]->getCollisionNode()) << "the pass sees the objects in their order";
    }
    EXPECT_EQ(objects[0]->getPosition(), engine::Vec2(100, 300));
    EXPECT_EQ(objects[2]->getUnit()->getParameter().t_member_card_id, 9103);
    // The scheduled update gives the layer its turn in each frame, in which the collision pass is
    // expected to run.
    EXPECT_TRUE(engine::Director::getInstance()->getScheduler()->isUpdateScheduled(layer));
}

TEST_F(GardenLayerTest, ASecondSetUpForgetsTheEarlierObjectsButLeavesThemOnTheLayerAndNullChangesNothing)
{
    GardenLayer* layer = gardenWith(reply("[" + unitRecord(101, 100, 300) + "]"));
    GardenObject* first = objectsIn(layer).at(0);

    // A null garden has to be turned away before anything is cleared, or the first object would be
    // gone from the container.
    layer->setup(nullptr);
    EXPECT_EQ(objectsIn(layer), std::vector<GardenObject*>{first});

    layer->setup(gardenOf(reply("[]", "[]", "[]", "[" + frameRecord(320, 20, 640, 40) + "]")));
    std::vector<GardenObject*> objects = objectsIn(layer);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->getType(), GardenObject::TypeOuterFrame);
    // The manager has to forget the old objects along with the container; a collider left behind
    // would go on meeting the new objects, though nothing lists it any more.
    EXPECT_EQ(collidersIn(layer), std::vector<CollisionNode*>{objects[0]->getCollisionNode()});
    // Being still a child of the layer also keeps this pointer valid after the container has let
    // the object go.
    EXPECT_EQ(first->getParent(), layer) << "the host removes the old objects itself";
}

TEST_F(GardenLayerTest, PartyAndGuestsGetTheirTextArraysByIndexAndUnitsPastAShortListGetNone)
{
    const std::string party =
        "[" + unitRecord(101, 100, 300) + "," + unitRecord(102, 300, 300) + "," + unitRecord(103, 500, 300) + "]";
    // Three party units face two text arrays, and the guest has the same master id as the first
    // party unit. Texts paired by id or counted on across both lists would therefore land on the
    // wrong unit: the guest has to start again at index 0 of its own list.
    engine::Dictionary* garden = gardenOf(reply(party, "[" + unitRecord(101, 300, 600, 1) + "]", "[]", "[]",
                                                R"({"party":[["Hello","Fine day"],["Hm"]],"guest":[["Visiting"]]})"));
    GardenLayer* layer = addLayer();
    layer->setup(garden);

    std::vector<GardenObject*> objects = objectsIn(layer);
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(textsOf(objects[0]->getSerif()), (std::vector<std::string>{"Hello", "Fine day"}));
    EXPECT_EQ(textsOf(objects[1]->getSerif()), (std::vector<std::string>{"Hm"}));
    EXPECT_EQ(objects[2]->getSerif(), nullptr) << "the party list has two arrays for three units";
    EXPECT_EQ(textsOf(objects[3]->getSerif()), (std::vector<std::string>{"Visiting"}));
    ASSERT_NE(layer->getSerifs(), nullptr);
    // This compares pointers, so the layer has to hold the garden's own container and not a copy
    // with equal contents.
    EXPECT_EQ(layer->getSerifs(), Gardener::pickOutSerifData(garden))
        << "the layer keeps the arrays the units point at";

    // A new garden over objects the host left on the layer: they keep no texts of the old list.
    layer->setup(gardenOf(reply("[" + unitRecord(101, 100, 300) + "]", "[]", "[]", "[]", R"({"party":[["New"]]})")));
    EXPECT_EQ(objects[0]->getParent(), layer);
    // The old party unit and the old guest are both still on the layer, so neither may go on
    // pointing into the list that has just been replaced.
    EXPECT_EQ(objects[0]->getSerif(), nullptr);
    EXPECT_EQ(objects[3]->getSerif(), nullptr);
    EXPECT_EQ(textsOf(objectsIn(layer).at(0)->getSerif()), std::vector<std::string>{"New"});
}

TEST_F(GardenLayerTest, PairingPassesOverWhatIsNotAnObjectOrATextArray)
{
    OpenGardenLayer* layer = OpenGardenLayer::create();
    scene->addChild(layer);
    // Built outside setup, so no step has paired these units with texts yet.
    engine::Array* units =
        Gardener::createUnits(Gardener::pickOutPartyData(Gardener::pickOutUnitData(gardenOf(
                                  reply("[" + unitRecord(101, 100, 300) + "," + unitRecord(102, 300, 300) + "]")))),
                              QOXStaticDataCollection::sharedInstance()->getUnitMaster());
    ASSERT_NE(units, nullptr);
    // Objects and texts are matched by index. The string at 0 faces an empty array, unit 101 at 1
    // faces a string and unit 102 at 2 faces the wanted array. Skipping a misfit without counting
    // its place would shift the pairs that follow.
    auto* objects = engine::Array::create();
    objects->addObject(engine::String::create("not an object"));
    objects->addObjectsFromArray(units);
    auto* wanted = engine::Array::create();
    wanted->addObject(engine::String::create("x"));
    auto* texts = engine::Array::create();
    texts->addObject(engine::Array::create());
    texts->addObject(engine::String::create("not an array"));
    texts->addObject(wanted);

    layer->setupObjectSerif(texts, objects);
    std::vector<GardenObject*> built = objectsOf(units);
    EXPECT_EQ(built[0]->getSerif(), nullptr) << "its text element is not an array";
    EXPECT_EQ(built[1]->getSerif(), wanted);

    // A missing list and an empty one both have to pair nothing. The cast gives the two items the
    // same type, which the braced list needs.
    for (engine::Array* none : {static_cast<engine::Array*>(nullptr), engine::Array::create()}) {
        // The pairing above left the wanted array on this unit, so it is cleared first; otherwise
        // the check could not tell an old text from a newly set one.
        built[1]->setSerif(nullptr);
        layer->setupObjectSerif(none, objects);
        EXPECT_EQ(built[1]->getSerif(), nullptr);
    }
    // There is no result to compare; the call just has to return without touching the missing
    // list.
    layer->setupObjectSerif(texts, nullptr);
}

TEST_F(GardenLayerTest, TheDelegateIsToldTheUnitsOnShowAndTheCacheKeepsOnlyTheirSkeletons)
{
    KeepingDelegate delegate;
    GardenLayer* layer = addLayer();
    layer->setResourceDelegate(&delegate);
    layer->setup(gardenOf(reply("[" + unitRecord(101, 100, 300) + "," + unitRecord(102, 300, 300) + "]",
                                "[" + unitRecord(103, 500, 300, 1) + "]", "[" + stillRecord(200, 600) + "]")));
    // One setup makes one call, which covers party and guests together rather than one call for
    // each list.
    ASSERT_EQ(delegate.told.size(), 1u);
    EXPECT_EQ(delegate.told[0], (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(delegate.types, (std::vector<int>{2, 2, 2})) << "units only";
    // Shows that all three skeletons are loaded, the starting point that gives the checks after
    // the second garden their meaning.
    for (int id : {101, 102, 103}) {
        EXPECT_NE(motions()->getSpineDataByMasterId(id), nullptr) << id;
    }

    // This is the host's part between two gardens, as setup leaves the earlier objects on the
    // layer.
    Gardener::removeGardenObjectAll(layer);
    layer->setup(gardenOf(reply("[" + unitRecord(102, 100, 300) + "]")));
    ASSERT_EQ(delegate.told.size(), 2u);
    EXPECT_EQ(delegate.told[1], std::vector<int>{102});
    // When the trim ran, the list under "mypage" held 102 alone, so the skeletons of 101 and 103
    // go while the shared one stays loaded.
    EXPECT_EQ(motions()->getSpineDataByMasterId(101), nullptr);
    EXPECT_NE(motions()->getSpineDataByMasterId(102), nullptr);
    EXPECT_EQ(motions()->getSpineDataByMasterId(103), nullptr);
}

TEST_F(GardenLayerTest, AGardenWithoutUnitsNeitherAsksTheDelegateNorTrimsTheCache)
{
    KeepingDelegate delegate;
    GardenLayer* layer = addLayer();
    layer->setResourceDelegate(&delegate);
    layer->setup(gardenOf(reply("[" + unitRecord(101, 100, 300) + "," + unitRecord(102, 300, 300) + "]")));
    ASSERT_EQ(delegate.told.size(), 1u);

    // A trim now would drop everything.
    motions()->replaceKeepIds("mypage", {});
    Gardener::removeGardenObjectAll(layer);
    layer->setup(
        gardenOf(reply("[]", "[]", "[" + stillRecord(200, 600) + "]", "[" + frameRecord(320, 20, 640, 40) + "]")));
    // The count is still that of the first garden. With an empty keep list in force, the two
    // skeletons below can only still be there if the trim was left out along with the call.
    EXPECT_EQ(delegate.told.size(), 1u);
    EXPECT_NE(motions()->getSpineDataByMasterId(101), nullptr);
    EXPECT_NE(motions()->getSpineDataByMasterId(102), nullptr);

    // Without motion resources there is nothing to trim either.
    ResourcesManager::sharedManager()->cleanMotionResources();
    // This garden does have a unit, so the unchanged count below is due to the cleaned resources
    // and not to a missing unit.
    layer->setup(gardenOf(reply("[" + unitRecord(101, 100, 300) + "]")));
    EXPECT_EQ(delegate.told.size(), 1u);
}

TEST_F(GardenLayerTest, EnteringTheSceneMakesTheTemporaryFoldersAndForgetsTheCharacterList)
{
    // The folders are removed and character 1 is registered before the layer enters, so the checks
    // see the work of entering and not a state left from earlier.
    ResourcesManager::sharedManager()->deleteDirectoryOfBattleTemp();
    motions()->addCharacterIDToList(1, 101);
    addLayer();
    // 0 is the answer for a character number that is not in the list; before the layer entered, it
    // would have been 101.
    EXPECT_EQ(motions()->getMasterIdByCharacterNumber(1), 0);
    EXPECT_TRUE(
        engine::FileUtils::getInstance()->isDirectoryExist(KWFileUtils::writablePathForApp("battle_tmp/spine/999")));
}

TEST_F(GardenLayerTest, TheCollisionPassRunsEveryFrame)
{
    // Units 101 and 102 share the spot (300, 400), while 103 stands 500 points higher and serves
    // as the one that meets nobody.
    GardenLayer* layer = gardenWith(reply("[" + unitRecord(101, 300, 400) + "," + unitRecord(102, 300, 400) + "," +
                                          unitRecord(103, 100, 900) + "]"));
    std::vector<GardenObject*> units = objectsIn(layer);
    CollisionNode* a = units[0]->getCollisionNode();
    CollisionNode* b = units[1]->getCollisionNode();

    driver.stepFrames(1);
    EXPECT_TRUE(a->getEntered()->containsObject(b));
    EXPECT_TRUE(b->getEntered()->containsObject(a));
    EXPECT_FALSE(units[2]->getCollisionNode()->hasCollidedTarget());
    EXPECT_EQ(actionOf(units[0]), "Damage") << "two units that meet both take damage";
    EXPECT_EQ(actionOf(units[1]), "Damage");
    EXPECT_EQ(actionOf(units[2]), "Entry");

    // The pair has not moved, so the second pass finds a contact it already knows and files it
    // under stayed instead of entered.
    driver.stepFrames(1);
    EXPECT_TRUE(a->getStayed()->containsObject(b));

    // Moving one unit is enough: the contact is not ended by the move itself but by the next pass,
    // which compares the new places.
    units[1]->setPosition(600, 100);
    driver.stepFrames(1);
    EXPECT_TRUE(a->getExited()->containsObject(b)) << "the pass of the next frame sees them apart";
}

TEST_F(GardenLayerTest, RemovedFramesTurnNobodyAndAddedFramesTurnUnitsFromTheNextFrame)
{
    GardenLayer* layer =
        gardenWith(reply("[" + unitRecord(101, 320, 500) + "]", "[]", "[" + stillRecord(200, 600) + "]",
                         "[" + frameRecord(100, 200, 80, 80) + "]"));
    // The indexes follow the order in which setup builds: units, then still objects, then frames.
    GardenObject* unit = objectsIn(layer).at(0);
    GardenObject* still = objectsIn(layer).at(1);
    GardenObject* oldFrame = objectsIn(layer).at(2);

    layer->removeObjectsByType(GardenObject::TypeOuterFrame);
    EXPECT_EQ(objectsIn(layer), (std::vector<GardenObject*>{unit, still}));
    // A removal by type has to reach the container, the collision manager and the layer's children
    // alike, and leave the remaining objects in their order.
    EXPECT_EQ(collidersIn(layer), (std::vector<CollisionNode*>{unit->getCollisionNode(), still->getCollisionNode()}));
    EXPECT_EQ(oldFrame->getParent(), nullptr);

    // Puts the unit exactly where the removed frame stood, so a collider that stayed in the pass
    // would turn it within the two frames.
    unit->setPosition(100, 200);
    driver.stepFrames(2);
    EXPECT_EQ(actionOf(unit), "Entry") << "nothing stands at the old frame's place";

    // The garden passed along is separate from the records to add. It holds no frames of its own,
    // so the one new object can only come from the list.
    engine::Dictionary* garden = gardenOf(reply("[]"));
    auto* frames = engine::Array::create();
    frames->addObjectsFromArray(
        Gardener::pickOutOuterFrameData(gardenOf(reply("[]", "[]", "[]", "[" + frameRecord(100, 200, 80, 80) + "]"))));
    layer->addOuterFrames(frames, garden);
    std::vector<GardenObject*> objects = objectsIn(layer);
    ASSERT_EQ(objects.size(), 3u);
    GardenObject* newFrame = objects[2];
    EXPECT_EQ(newFrame->getType(), GardenObject::TypeOuterFrame);
    EXPECT_EQ(newFrame->getParent(), layer);
    EXPECT_EQ(actionOf(newFrame), "NoReaction") << "started";
    EXPECT_EQ(collidersIn(layer).back(), newFrame->getCollisionNode());
    // The unit already stands inside the new frame, but adding runs no pass, so its action is
    // unchanged until the next frame.
    EXPECT_EQ(actionOf(unit), "Entry");

    driver.stepFrames(1);
    // Both actions are accepted, so the check does not hang on how far the turn has come by the
    // end of the frame.
    EXPECT_TRUE(actionOf(unit) == "TurnAndDash" || actionOf(unit) == "Dash") << actionOf(unit);
}

TEST_F(GardenLayerTest, AddedStillObjectsCarryNoUnitWithoutAMasterTableAndUnitsWalkThroughThem)
{
    GardenLayer* layer = gardenWith(reply("[" + unitRecord(101, 320, 500) + "]"));
    GardenObject* unit = objectsIn(layer).at(0);
    engine::Array* list = Gardener::pickOutObjectsData(gardenOf(reply("[]", "[]", "[" + stillRecord(320, 500) + "]")));
    // The null stands in the place of the unit master table. Still objects have to be built
    // without it and simply carry no unit.
    layer->addObjects(list, gardenOf(reply("[]")), nullptr);

    std::vector<GardenObject*> objects = objectsIn(layer);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[1]->getType(), GardenObject::TypeStill);
    EXPECT_EQ(objects[1]->getUnit(), nullptr);
    EXPECT_EQ(objects[1]->getParent(), layer);
    EXPECT_EQ(collidersIn(layer).back(), objects[1]->getCollisionNode());

    driver.stepFrames(2);
    // The contact itself is recorded, which shows that the missing reaction comes from what the
    // unit met and not from a collision that was overlooked.
    EXPECT_TRUE(unit->getCollisionNode()->hasCollidedTarget());
    EXPECT_EQ(actionOf(unit), "Entry") << "still objects cause no reaction";
}

TEST_F(GardenLayerTest, TheDebugFlagsOfTheGardenReachAddedObjects)
{
    GardenLayer* layer = gardenWith(reply("[]"));
    // The flags are given here alone; the reply that supplies the frame records has an empty
    // "debug". The visible area can therefore only come from the garden passed as the second
    // argument.
    engine::Dictionary* garden = gardenOf(R"({"GARDEN":{"debug":{"visible_touch":"1","visible_collision":"1"}}})");
    layer->addOuterFrames(
        Gardener::pickOutOuterFrameData(gardenOf(reply("[]", "[]", "[]", "[" + frameRecord(100, 200, 80, 80) + "]"))),
        garden);
    GardenObject* frame = objectsIn(layer).at(0);
    EXPECT_NE(frame->getCollisionNode()->getChildByTag(CollisionNode::kDebugAreaTag), nullptr);
}

} // namespace
