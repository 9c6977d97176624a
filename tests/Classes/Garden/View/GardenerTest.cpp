/*
 * Checks how garden JSON becomes objects on a GardenLayer. pickOutGardenJson finds the garden
 * member of a reply, convertToGardenData turns it into dictionaries, the pickers hand out its
 * parts, the builders make units, stills and outer frames from those, and addGardenObject puts an
 * object on the layer. The tests take these steps one at a time, with short records written inline
 * or with fixture documents. The unit master table and the resources manager are shared
 * singletons, so the fixture fills them before a test and destroys them after it.
 */
#include "Garden/View/Gardener.h"

#include "Classes/QOX/PackWidgetStage.h"

#include "Battle/BattleCharacterForMotion.h"
#include "Battle/Character.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Json/KWJSON.h"
#include "Core/Touch/GardenTouchLayer.h"
#include "Garden/Image/GardenImageNone.h"
#include "Garden/Image/GardenImageSpine.h"
#include "Garden/Image/GardenImageSprite.h"
#include "Garden/View/CollisionNode.h"
#include "Garden/View/CollisionNodeManager.h"
#include "Garden/View/GardenLayer.h"
#include "Garden/View/GardenObject.h"
#include "Garden/View/GardenObjectContainer.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Unit/QOXUnit.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Texture2D.h"
#include "support/BattleSystemReset.h"
#include "support/LogCapture.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// The builder on the downloaded half of the sample pack (pictures and the sample skeletons), with
// the motion resources started as the garden layer starts them, and a unit master table of three
// units: 10011 (size 1.5), 10012 (size 0) and 10013, the display unit of some owned records.
class GardenerTest : public PackWidgetStage {
protected:
    void SetUp() override
    {
        PackWidgetStage::SetUp();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // The temporary directory becomes the writable path before writablePathForApp() is asked
        // for the first search path. The second search path is the sample server resources, where
        // the pictures named by the records are looked up.
        files->setWritablePath(_dir.path());
        files->setSearchPaths({KWFileUtils::writablePathForApp(), testsupport::serverResourcesPath()});
        ResourcesManager* resources = ResourcesManager::sharedManager();
        resources->createDirectoryOfBattleTemp();
        resources->initMotionResources();
        // Going by the values expected further down, key 1 is the unit's id, 5 its attribute, 7
        // its move, 8 its attack type and 45 its size. The three rows differ in these so that a
        // test can tell which row a value came from.
        addMaster({{"1", "10011"}, {"5", "4"}, {"7", "2"}, {"8", "2"}, {"45", "1.5"}, {"22", "100"}, {"10", "50"}});
        addMaster({{"1", "10012"}, {"5", "2"}, {"7", "1"}, {"8", "1"}, {"45", "0"}});
        addMaster({{"1", "10013"}, {"5", "3"}, {"7", "2"}, {"8", "3"}, {"45", "2"}});
        // The capture starts last, so messages logged by the set-up above cannot satisfy a test
        // that looks for a log line.
        _log.emplace();
    }
    void TearDown() override
    {
        // The order matters: the scene lets go of its objects before the battle system is reset
        // and the singletons are destroyed, and the autorelease pool is emptied while the base
        // stage still stands. What the tests create is mostly autoreleased, so without the clear
        // it would live on past the test.
        _log.reset();
        scene->removeAllChildren();
        testsupport::resetBattleSystem();
        ResourcesManager::Destroy();
        QOXStaticDataCollection::destroy();
        engine::AutoreleasePool::getInstance().clear();
        PackWidgetStage::TearDown();
    }

    static void addMaster(std::initializer_list<std::pair<const char*, const char*>> columns)
    {
        // One call hands the table one unit, as a dictionary from column key to text.
        master()->updateOnce(texts(columns));
    }
    // Asks for the shared collection on each call. A pointer kept from one test to the next would
    // dangle, because TearDown destroys the collection.
    static UnitMasterData* master() { return QOXStaticDataCollection::sharedInstance()->getUnitMaster(); }
    static engine::Dictionary* texts(std::initializer_list<std::pair<const char*, const char*>> entries)
    {
        auto* dictionary = engine::Dictionary::create();
        for (const auto& [key, value] : entries) {
            // setObject takes the value first and the key second, the reverse of the order in the
            // pair.
            dictionary->setObject(engine::String::create(value), key);
        }
        return dictionary;
    }
    // A garden record as the reader makes it: every listed text present, "none" where missing.
    static engine::Dictionary* record(const char* json)
    {
        return KWJSON::convertStringDictionary(KWJSON::createWithJSONString(json), "none", true);
    }
    static engine::Array* arrayOf(std::initializer_list<engine::Ref*> elements)
    {
        engine::Array* array = engine::Array::create();
        for (engine::Ref* element : elements) {
            array->addObject(element);
        }
        return array;
    }
    // The garden dictionary of a fixture document of tests/data/garden/.
    static engine::Dictionary* gardenOf(const std::string& name)
    {
        const std::string path = std::string(DH_TEST_DATA_DIR) + "/garden/" + name;
        // The picker is static but the conversion uses the converter of an instance, so a Gardener
        // is made just for this call. A document without a garden member comes back as null.
        return Gardener::create()->convertToGardenData(
            Gardener::pickOutGardenJson(KWJSON::createWithDataFromFile(path.c_str())));
    }
    static GardenImageSpine* spineOf(GardenObject* object)
    {
        // Gives null when the object shows another kind of image, so tests assert on the result
        // before they follow it.
        return dynamic_cast<GardenImageSpine*>(object->getImageNode());
    }
    static GardenImageSprite* spriteOf(GardenObject* object)
    {
        return dynamic_cast<GardenImageSprite*>(object->getImageNode());
    }
    static std::string textureOf(GardenObject* object)
    {
        GardenImageSprite* sprite = spriteOf(object);
        // An object without a sprite or a texture gives an empty text, so a comparison fails with
        // a readable message instead of following a null pointer.
        return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "";
    }
    // The debug rectangle is a child of the area's node, found by its tag. A null node counts as
    // showing nothing.
    static bool showsDebugArea(engine::Node* node) { return node && node->getChildByTag(CollisionNode::kDebugAreaTag); }

    testsupport::TempAppDir _dir;
    std::optional<testsupport::LogCapture> _log;
};

TEST_F(GardenerTest, PickersFindTheirPartsAndNothingOfAnotherKind)
{
    engine::Dictionary* garden = gardenOf("garden_full.json");
    ASSERT_NE(garden, nullptr);
    // The garden is nested: sky, ground and effect paths lie under the view part, party and guests
    // under the unit part, while objects and outer frames hang directly on the garden. The view
    // and unit parts are therefore picked first and handed to the next pickers.
    engine::Dictionary* view = Gardener::pickOutViewData(garden);
    engine::Dictionary* units = Gardener::pickOutUnitData(garden);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(units, nullptr);
    EXPECT_NE(Gardener::pickOutSerifData(garden), nullptr);
    EXPECT_NE(Gardener::pickOutConfigData(garden), nullptr);
    EXPECT_NE(Gardener::pickOutDebugData(garden), nullptr);
    EXPECT_EQ(Gardener::pickOutPartyData(units)->count(), 2u);
    EXPECT_EQ(Gardener::pickOutGuestsData(units)->count(), 1u);
    EXPECT_EQ(Gardener::pickOutObjectsData(garden)->count(), 2u);
    EXPECT_EQ(Gardener::pickOutOuterFrameData(garden)->count(), 1u);
    EXPECT_EQ(Gardener::pickOutBgEffectPath(view)->count(), 1u);
    EXPECT_EQ(Gardener::pickOutForeEffectPath(view)->count(), 2u);
    EXPECT_EQ(Gardener::pickOutSkyPath(view), "images/garden/sky_01.png");
    EXPECT_EQ(Gardener::pickOutGroundPath(view), "images/garden/ground_01.png");
    EXPECT_EQ(Gardener::pickOutForeGroundPath(view), "images/garden/fore_01.png");

    // A key holding another kind, a missing key and a missing dictionary all give null or the marker.
    engine::Dictionary* odd = texts({{"view", "x"}, {"object", "x"}, {"GARDEN", "x"}});
    // The party is a list, so a dictionary under its key is the wrong kind, just as the texts
    // above are for the other keys. The debug key is left out altogether and covers the missing
    // key.
    odd->setObject(engine::Dictionary::create(), "party");
    EXPECT_EQ(Gardener::pickOutViewData(odd), nullptr);
    EXPECT_EQ(Gardener::pickOutObjectsData(odd), nullptr);
    EXPECT_EQ(Gardener::pickOutGardenData(odd), nullptr);
    EXPECT_EQ(Gardener::pickOutPartyData(odd), nullptr);
    EXPECT_EQ(Gardener::pickOutDebugData(odd), nullptr);
    EXPECT_EQ(Gardener::pickOutUnitData(nullptr), nullptr);
    EXPECT_EQ(Gardener::pickOutOuterFrameData(nullptr), nullptr);
    engine::Dictionary* bare = engine::Dictionary::create();
    bare->setObject(engine::Array::create(), "sky");
    // The path pickers return text, so they answer a wrong kind or a missing dictionary with
    // "none" where the other pickers give null. Here a list stands under "sky".
    EXPECT_EQ(Gardener::pickOutSkyPath(bare), "none");
    EXPECT_EQ(Gardener::pickOutGroundPath(nullptr), "none");

    engine::Dictionary* reply = engine::Dictionary::create();
    reply->setObject(garden, "GARDEN");
    // Compares pointers: the picker hands out the dictionary stored under "GARDEN" itself, not a
    // copy.
    EXPECT_EQ(Gardener::pickOutGardenData(reply), garden);
}

TEST_F(GardenerTest, TheGardenMemberOfAReplyIsReadWithUnicodeDecoding)
{
    Gardener* gardener = Gardener::create();
    ASSERT_NE(gardener->getConverter(), nullptr);
    // Decoding is switched off beforehand to show that convertToGardenData switches it on by
    // itself. The last check on the converter shows that it stays on afterwards.
    gardener->getConverter()->setDecodeUnicode(false);
    KWJSON* reply = KWJSON::createWithJSONString(R"({"GARDEN": {"view": {"sky": "s\\u0041"}}})");
    engine::Dictionary* garden = gardener->convertToGardenData(Gardener::pickOutGardenJson(reply));
    ASSERT_NE(garden, nullptr);
    EXPECT_EQ(Gardener::pickOutSkyPath(Gardener::pickOutViewData(garden)), "sA");
    EXPECT_TRUE(gardener->getConverter()->isDecodeUnicode());

    // No member, no reply: nothing to build from.
    EXPECT_EQ(Gardener::pickOutGardenJson(KWJSON::createWithJSONString(R"({"HEADER": {}})")), nullptr);
    EXPECT_EQ(Gardener::pickOutGardenJson(nullptr), nullptr);
    // Null passes through the conversion, so the result of pickOutGardenJson can be handed on
    // without a check in between, as gardenOf does.
    EXPECT_EQ(gardener->convertToGardenData(nullptr), nullptr);

    // A converter of the caller's replaces the own one; null keeps it.
    GardenJsonConverter::Garden* own = GardenJsonConverter::Garden::create();
    gardener->setConverter(own);
    gardener->setConverter(nullptr);
    EXPECT_EQ(gardener->getConverter(), own);
}

TEST_F(GardenerTest, AUnitCarriesItsOwnedUnitOnlyWithACard)
{
    GardenObject* owned = Gardener::createUnit(
        record(R"({"id": "10011", "x": "200", "y": "320", "scale": "1", "guest": "none",
                  "card": {"t_member_card_id": "900001", "lv": "1"}})"),
        master());
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->getType(), GardenObject::TypeUnit);
    EXPECT_EQ(owned->getPosition(), engine::Vec2(200.0f, 320.0f));
    // The text "none" is no number and reads as 0, while the guest built below has "3" and gives
    // 3.
    EXPECT_EQ(owned->getGuestFrameNumber(), 0);
    ASSERT_NE(owned->getUnit(), nullptr);
    EXPECT_EQ(owned->getUnit()->getParameter().t_member_card_id, 900001);
    EXPECT_EQ(owned->getUnit()->getMaster().m_card_id, 10011);
    // The record holds no hp, so the 100 has to come from the master row.
    EXPECT_EQ(owned->getUnit()->getParameter().hp, 100) << "the unit's status is computed from its master";

    GardenObject* guest = Gardener::createUnit(record(R"({"id": "10012", "x": "1", "y": "2", "guest": "3"})"), master());
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->getUnit(), nullptr) << "without a card there is nothing for the detail card to show";
    EXPECT_EQ(guest->getGuestFrameNumber(), 3);
    ASSERT_NE(spineOf(guest), nullptr);
    // The walking figure is made from the record's id and the master table, so it does not depend
    // on the owned unit that a card brings.
    ASSERT_NE(spineOf(guest)->getCharacter(), nullptr) << "it walks all the same";
    EXPECT_EQ(spineOf(guest)->getCharacter()->getCharacterData()->getMasterID(), 10012);
}

TEST_F(GardenerTest, TheUnitsAreasStandOnItsPositionAndCentreOnIt)
{
    GardenObject* unit = Gardener::createUnit();
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(spineOf(unit), nullptr);
    ASSERT_NE(unit->getTouchNode(), nullptr);
    ASSERT_NE(unit->getCollisionNode(), nullptr);
    // Both areas of a bare unit start without a size. They differ in their anchor: the touch area
    // is centred sideways and rises from the unit's position, (0.5, 0), while the collision area
    // is centred on it in both directions, (0.5, 0.5).
    EXPECT_EQ(unit->getTouchNode()->getContentSize(), engine::Size());
    EXPECT_FALSE(unit->getTouchNode()->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(unit->getTouchNode()->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    EXPECT_EQ(unit->getCollisionNode()->getContentSize(), engine::Size());
    EXPECT_EQ(unit->getCollisionNode()->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
}

TEST_F(GardenerTest, TheUnitShowsItsDisplayUnitOrItselfWhenTheTableLacksIt)
{
    struct Case {
        const char* name;
        const char* record;
        int shownId, attackType, move, attribute;
    };
    // The shown unit is the one in disp_m_card_id if the table has it, and otherwise the record's
    // own id. 10013 is in the table, so its values 3, 2, 3 are expected; 0 and 10099 are not, so
    // 10011 is shown with its own 2, 2, 4. Without a card there is no display id to look at.
    const std::vector<Case> cases = {
        {"display unit known", R"({"id": "10011", "card": {"t_member_card_id": "1", "disp_m_card_id": "10013"}})", 10013, 3,
         2, 3},
        {"no display id", R"({"id": "10011", "card": {"t_member_card_id": "1", "disp_m_card_id": "0"}})", 10011, 2, 2, 4},
        {"display id without record", R"({"id": "10011", "card": {"t_member_card_id": "1", "disp_m_card_id": "10099"}})",
         10011, 2, 2, 4},
        {"no card", R"({"id": "10012"})", 10012, 1, 1, 2},
        // A unit the table does not know is still built, with the master's empty values.
        {"unknown unit", R"({"id": "10098", "card": {"t_member_card_id": "1"}})", 10098, 1, 1, 1},
    };
    for (const Case& c : cases) {
        GardenObject* object = Gardener::createUnit(record(c.record), master());
        ASSERT_NE(object, nullptr) << c.name;
        BattleCharacterForMotion* shown = spineOf(object)->getCharacter();
        ASSERT_NE(shown, nullptr) << c.name;
        // The character number is unsigned and the expected id is a plain int, so the cast keeps
        // the comparison between equal types.
        EXPECT_EQ(shown->getCharacterNumber(), static_cast<unsigned int>(c.shownId)) << c.name;
        Character* character = shown->getCharacterData();
        ASSERT_NE(character, nullptr) << c.name;
        EXPECT_EQ(character->getMasterID(), c.shownId) << c.name;
        EXPECT_EQ(character->getAttackType(), c.attackType) << c.name;
        EXPECT_EQ(character->getMove(), c.move) << c.name;
        EXPECT_EQ(character->getAttribute(), c.attribute) << c.name;
    }
}

TEST_F(GardenerTest, AUnitWithoutAScaleTakesItsMastersSizeThenOne)
{
    struct Case {
        const char* record;
        float scale;
    };
    // The scale is looked for in three places, and 0 counts as missing in each. For 10011 the
    // record's 1.25 wins over the master's 1.5, while "0" or no scale falls back to 1.5. For 10012
    // the master's size is 0 as well and 10098 has no master row, so both end at 1.
    const std::vector<Case> cases = {
        {R"({"id": "10011", "scale": "1.25"})", 1.25f},
        {R"({"id": "10011", "scale": "0"})", 1.5f},
        {R"({"id": "10011"})", 1.5f},
        {R"({"id": "10012", "scale": "0"})", 1.0f},
        {R"({"id": "10098", "scale": "none"})", 1.0f},
    };
    for (const Case& c : cases) {
        GardenObject* object = Gardener::createUnit(record(c.record), master());
        GardenImageSpine* spine = spineOf(object);
        ASSERT_NE(spine, nullptr) << c.record;
        EXPECT_FLOAT_EQ(spine->getSizeRate(), c.scale) << c.record;
        // Only the amount of the x scale is compared, because a figure mirrored to face the other
        // way has a negative one. The y scale is compared with its sign.
        EXPECT_FLOAT_EQ(std::fabs(spine->getScaleX()), c.scale) << c.record;
        EXPECT_FLOAT_EQ(spine->getScaleY(), c.scale) << c.record;
    }
}

TEST_F(GardenerTest, AStillObjectLoadsItsPictureAndSizesItsAreasFromIt)
{
    GardenObject* placeholder = Gardener::createSpriteObject();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->getType(), GardenObject::TypeStill);
    const std::string empty = textureOf(placeholder);
    // The texture may carry a full path with the search directory in front, so the test looks for
    // the relative name inside it instead of comparing whole texts.
    EXPECT_NE(empty.find("images/common/empty.png"), std::string::npos) << empty;

    GardenObject* still = Gardener::createSpriteObject();
    // A still is made in two steps: createSpriteObject gives one with the placeholder picture, and
    // this call then fills in place, scale, picture and owned unit from the record.
    Gardener::applyDataToSpriteObject(
        still, record(R"({"id": "10011", "x": "120", "y": "300", "scale": "2", "path": "images/common/bigEmpty.png"})"),
        master());
    EXPECT_NE(textureOf(still).find("images/common/bigEmpty.png"), std::string::npos);
    EXPECT_EQ(spriteOf(still)->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    EXPECT_EQ(still->getPosition(), engine::Vec2(120.0f, 300.0f));
    EXPECT_FLOAT_EQ(spriteOf(still)->getScale(), 2.0f);
    // The areas are the picture's unscaled size; the object brings them to its scale later.
    const engine::Size picture = spriteOf(still)->getContentSize();
    // Without this check the two size comparisons below would also pass for a picture that never
    // loaded and has no size.
    EXPECT_GT(picture.width, 0.0f);
    EXPECT_EQ(still->getTouchNode()->getContentSize(), picture);
    EXPECT_EQ(still->getCollisionNode()->getContentSize(), picture);
    EXPECT_EQ(still->getTouchNode()->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    // A still's collision area rises from its position like its touch area, unlike a unit's, which
    // is centred on the position.
    EXPECT_EQ(still->getCollisionNode()->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    EXPECT_EQ(still->getUnit(), nullptr);

    GardenObject* bare = Gardener::createSpriteObject();
    // With no card in the record the table is not needed, so null is accepted. A scale of "0"
    // becomes 1, as it does for a unit without a master size.
    Gardener::applyDataToSpriteObject(bare, record(R"({"x": "1", "scale": "0"})"), nullptr);
    EXPECT_EQ(textureOf(bare), empty) << "without a path the placeholder stays";
    EXPECT_FLOAT_EQ(spriteOf(bare)->getScale(), 1.0f);
}

TEST_F(GardenerTest, AStillObjectStandsForAUnitOnlyWithACardAndATable)
{
    const char* withCard = R"({"id": "10011", "card": {"t_member_card_id": "900003"}})";
    GardenObject* object = Gardener::createSpriteObject();
    Gardener::applyDataToSpriteObject(object, record(withCard), master());
    ASSERT_NE(object->getUnit(), nullptr);
    EXPECT_EQ(object->getUnit()->getParameter().t_member_card_id, 900003);
    EXPECT_EQ(object->getUnit()->getMaster().m_card_id, 10011);

    GardenObject* noTable = Gardener::createSpriteObject();
    // The same record without the table gives no owned unit, so a card alone is not enough. The
    // opposite case, a table but no card, is covered by the still with the big picture in the test
    // before.
    Gardener::applyDataToSpriteObject(noTable, record(withCard), nullptr);
    EXPECT_EQ(noTable->getUnit(), nullptr);
}

TEST_F(GardenerTest, PicturePathsFromOutsideTheSearchPathsAreRefusedAndThePlaceholderStays)
{
    engine::Array* objects = Gardener::createStillObjects(gardenOf("garden_hostile.json"), master());
    ASSERT_NE(objects, nullptr);
    ASSERT_EQ(objects->count(), 4u);
    // The texture of a fresh still serves as the yardstick: an equal path means that the record's
    // picture was not taken over.
    const std::string placeholder = textureOf(Gardener::createSpriteObject());
    // The cast is unchecked and the index is not tested, so the count of 4 is asserted before this
    // is used.
    auto at = [objects](unsigned index) { return static_cast<GardenObject*>(objects->getObjectAtIndex(index)); };

    EXPECT_EQ(textureOf(at(0)), placeholder) << "../../x.png";
    EXPECT_EQ(textureOf(at(1)), placeholder) << "/etc/passwd";
    EXPECT_NE(textureOf(at(2)).find("images/common/bigEmpty.png"), std::string::npos);
    // This name is not refused for its form; the file simply does not exist. The outcome is the
    // same, and the object stays in the list, so the indexes still match the document.
    EXPECT_EQ(textureOf(at(3)), placeholder) << "a plain name found nowhere";
    EXPECT_TRUE(_log->contains("refused an unsafe resource name"));
    EXPECT_TRUE(_log->contains("the placeholder stays"));
    // The skipped ones are placed all the same; numbers that are not finite read as 0.
    EXPECT_EQ(at(1)->getPosition(), engine::Vec2(30.0f, 40.0f));
    EXPECT_EQ(at(3)->getPosition(), engine::Vec2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(spriteOf(at(3))->getScale(), 1.0f);
}

TEST_F(GardenerTest, AnOuterFrameBlocksTheRectangleAroundItsCentre)
{
    engine::Array* frames = Gardener::createOuterFrames(gardenOf("garden_full.json"));
    ASSERT_NE(frames, nullptr);
    ASSERT_EQ(frames->count(), 1u);
    auto* frame = static_cast<GardenObject*>(frames->getObjectAtIndex(0));
    EXPECT_EQ(frame->getType(), GardenObject::TypeOuterFrame);
    // A frame only blocks the way: it has no touch area, and its image node draws no picture but
    // carries the size.
    EXPECT_EQ(frame->getTouchNode(), nullptr);
    ASSERT_NE(dynamic_cast<GardenImageNone*>(frame->getImageNode()), nullptr);
    EXPECT_EQ(frame->getImageNode()->getContentSize(), engine::Size(100.0f, 40.0f));
    scene->addChild(frame);

    engine::RefPtr<CollisionNodeManager> manager = CollisionNodeManager::create();
    manager->add(frame->getCollisionNode());
    // The world rectangle is brought up to date after the frame has joined the scene and before it
    // is read. The probes below follow the same order.
    manager->updateArea(frame->getCollisionNode());
    const engine::Rect& area = frame->getCollisionNode()->getWorldRect();
    // The frame is 100 by 40 around (320, 100), so it reaches from 320 - 50 = 270 to 320 + 50 =
    // 370 across and from 100 - 20 = 80 to 100 + 20 = 120 upwards.
    EXPECT_FLOAT_EQ(area.getMinX(), 270.0f);
    EXPECT_FLOAT_EQ(area.getMinY(), 80.0f);
    EXPECT_FLOAT_EQ(area.getMaxX(), 370.0f);
    EXPECT_FLOAT_EQ(area.getMaxY(), 120.0f);

    // Points on the rectangle's corners are blocked; points just outside it are not.
    struct Probe {
        float x, y;
        bool blocked;
    };
    // The edges belong to the blocked area, so the corners (270, 80) and (370, 120) collide. 269
    // lies one short of the left edge, 121 one above the top, and (371, 79) is outside in both
    // directions.
    for (const Probe& p : std::vector<Probe>{{270, 80, true}, {370, 120, true}, {320, 100, true}, {269, 100, false},
                                             {320, 121, false}, {371, 79, false}}) {
        // A node without a size stands for a single point. It is not added to the manager, which
        // only works out its rectangle; the collision is then asked for directly between the two
        // nodes.
        CollisionNode* probe = CollisionNode::create(engine::Size());
        probe->setPosition(p.x, p.y);
        scene->addChild(probe);
        manager->updateArea(probe);
        EXPECT_EQ(frame->getCollisionNode()->isCollided(probe), p.blocked) << p.x << "," << p.y;
    }
}

TEST_F(GardenerTest, DebugRectanglesShowOnlyForTheFlagOne)
{
    struct Case {
        const char* debug;
        bool touch, collision;
    };
    // The value "2" shows that not just any number other than zero switches a rectangle on. The
    // third case shows that the two flags work separately, and the null case leaves the debug part
    // out of the garden altogether.
    const std::vector<Case> cases = {
        {R"({"visible_touch": "1", "visible_collision": "1"})", true, true},
        {R"({"visible_touch": "2", "visible_collision": "2"})", false, false},
        {R"({"visible_touch": "0", "visible_collision": "1"})", false, true},
        {R"({"visible_touch": "none", "visible_collision": "none"})", false, false},
        {nullptr, false, false},
    };
    for (const Case& c : cases) {
        engine::Dictionary* garden = engine::Dictionary::create();
        if (c.debug) {
            garden->setObject(record(c.debug), "debug");
        }
        GardenObject* unit = Gardener::createUnit();
        GardenObject* frame = Gardener::createNoEntryArea();
        // The text in the middle shows that an element of another kind is skipped and that the
        // walk goes on: the frame behind it still has to get its rectangle.
        Gardener::applyDebugMode(arrayOf({unit, engine::String::create("not an object"), frame}), garden);
        const char* name = c.debug ? c.debug : "no debug";
        EXPECT_EQ(showsDebugArea(unit->getTouchNode()), c.touch) << name;
        EXPECT_EQ(showsDebugArea(unit->getCollisionNode()), c.collision) << name;
        // Only the collision flag is looked at for the frame, since it has no touch area to mark.
        EXPECT_EQ(showsDebugArea(frame->getCollisionNode()), c.collision) << name;
    }
}

TEST_F(GardenerTest, ListBuildersGiveOneObjectPerElementAndNullWithoutAList)
{
    // The first element is a text and the second a record. The builders still make an object for
    // the text, so position n of the result belongs to position n of the list.
    engine::Array* records = arrayOf({engine::String::create("not a record"), record(R"({"x": "10", "y": "20"})")});
    engine::Array* units = Gardener::createUnits(records, master());
    // Stills accept a null table; units do not, as the null result for createUnits further down
    // shows.
    engine::Array* stills = Gardener::createSpriteObjects(records, nullptr);
    engine::Array* frames = Gardener::createNoEntryArea(records);
    for (engine::Array* built : {units, stills, frames}) {
        ASSERT_NE(built, nullptr);
        ASSERT_EQ(built->count(), 2u);
        auto* first = static_cast<GardenObject*>(built->getObjectAtIndex(0));
        auto* second = static_cast<GardenObject*>(built->getObjectAtIndex(1));
        EXPECT_EQ(first->getPosition(), engine::Vec2()) << "an element that is not a record is placed by default";
        EXPECT_EQ(second->getPosition(), engine::Vec2(10.0f, 20.0f));
    }
    EXPECT_EQ(static_cast<GardenObject*>(units->getObjectAtIndex(0))->getType(), GardenObject::TypeUnit);
    EXPECT_EQ(static_cast<GardenObject*>(stills->getObjectAtIndex(0))->getType(), GardenObject::TypeStill);
    EXPECT_EQ(static_cast<GardenObject*>(frames->getObjectAtIndex(0))->getType(), GardenObject::TypeOuterFrame);

    EXPECT_EQ(Gardener::createUnits(nullptr, master()), nullptr);
    EXPECT_EQ(Gardener::createUnits(records, nullptr), nullptr);
    EXPECT_EQ(Gardener::createSpriteObjects(nullptr, master()), nullptr);
    EXPECT_EQ(Gardener::createNoEntryArea(nullptr), nullptr);
    EXPECT_EQ(Gardener::createParty(nullptr, master()), nullptr);
    // A dictionary without a guest list gives null and not an empty array, so a caller has to
    // check before counting.
    EXPECT_EQ(Gardener::createGuests(engine::Dictionary::create(), master()), nullptr);
    EXPECT_EQ(Gardener::createStillObjects(nullptr, master()), nullptr);
    EXPECT_EQ(Gardener::createOuterFrames(nullptr), nullptr);

    engine::Dictionary* garden = gardenOf("garden_full.json");
    // createParty and createGuests take the whole unit part and pick their own list from it,
    // unlike createUnits, which is given the list.
    engine::Array* party = Gardener::createParty(Gardener::pickOutUnitData(garden), master());
    engine::Array* guests = Gardener::createGuests(Gardener::pickOutUnitData(garden), master());
    ASSERT_EQ(party->count(), 2u);
    ASSERT_EQ(guests->count(), 1u);
    EXPECT_EQ(static_cast<GardenObject*>(party->getObjectAtIndex(1))->getPosition(), engine::Vec2(300.0f, 340.0f));
    EXPECT_EQ(static_cast<GardenObject*>(guests->getObjectAtIndex(0))->getGuestFrameNumber(), 2);
}

TEST_F(GardenerTest, ObjectsJoinAndLeaveALayersContainerCollisionListAndChildren)
{
    GardenLayer* layer = GardenLayer::create();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    GardenObjectContainer* container = layer->getObjectContainer();
    CollisionNodeManager* collisions = layer->getCollisionNodeManager();

    // Held here so that they can be looked at after the layer lets them go.
    engine::RefPtr<GardenObject> unit =
        Gardener::createUnit(record(R"({"id": "10011", "x": "100", "y": "200"})"), master());
    engine::RefPtr<GardenObject> frame = Gardener::createNoEntryArea();
    engine::RefPtr<GardenObject> still = Gardener::createSpriteObject();
    for (GardenObject* object : {unit.get(), frame.get(), still.get()}) {
        // Adding an object enters it in three places, the container, the collision list and the
        // layer's children, and starts it. The checks below look at each of these, and removal has
        // to undo all three.
        Gardener::addGardenObject(layer, object);
    }
    ASSERT_EQ(container->getObjects()->count(), 3u);
    EXPECT_EQ(collisions->getNodes()->count(), 3u);
    EXPECT_EQ(unit->getParent(), layer);
    EXPECT_NE(unit->getCurrentAction(), nullptr) << "an added object is started";
    EXPECT_NE(frame->getCurrentAction(), nullptr);

    // An object without a collision area cannot take part in the garden.
    engine::RefPtr<GardenObject> partless = GardenObject::create(GardenObject::TypeStill);
    Gardener::addGardenObject(layer, partless.get());
    EXPECT_EQ(container->getObjects()->count(), 3u);
    EXPECT_EQ(partless->getParent(), nullptr);
    // A null layer or object is ignored. The count of 2 after the removal below confirms it: three
    // objects before, one taken away, nothing added by these calls.
    Gardener::addGardenObject(nullptr, unit.get());
    Gardener::addGardenObject(layer, nullptr);

    Gardener::removeGardenObject(layer, frame.get());
    EXPECT_EQ(container->getObjects()->count(), 2u);
    EXPECT_FALSE(CollisionNode::isContainedNode(frame->getCollisionNode(), collisions->getNodes()));
    EXPECT_EQ(frame->getParent(), nullptr);
    // Frames are stepped with two objects left, so the layer runs on its shortened lists and not
    // just on the full ones.
    driver.stepFrames(2);

    Gardener::removeGardenObjectAll(layer);
    EXPECT_EQ(container->getObjects()->count(), 0u);
    EXPECT_EQ(collisions->getNodes()->count(), 0u);
    EXPECT_EQ(unit->getParent(), nullptr);
    EXPECT_EQ(still->getParent(), nullptr);
    // The garden objects were the layer's only children at this point, so nothing at all may be
    // left.
    EXPECT_TRUE(layer->getChildren().empty());
    // The emptied layer has to get through further frames as well, while the test still holds the
    // removed objects.
    driver.stepFrames(2);
}

} // namespace
