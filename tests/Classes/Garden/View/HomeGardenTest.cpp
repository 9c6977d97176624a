// The home garden on its page: its layers, the build from a page reply, the unit card it opens and
// what the card's buttons lead to, and the editor's choices shown in the garden at once.
#include "Classes/Garden/View/HomeGardenStage.h"

#include "Core/Touch/TouchUtils.h"
#include "Garden/Edit/GardenEditData.h"
#include "Garden/Edit/GardenEditGroundData.h"
#include "Garden/Edit/GardenEditGuestData.h"
#include "Garden/View/CollisionNodeManager.h"
#include "Garden/View/GardenBGLayer.h"
#include "Garden/View/GardenForeLayer.h"
#include "Garden/View/GardenUnitDetail.h"
#include "Garden/View/GardenUnitDetailLayer.h"
#include "QOX/PageMenu/QOXPageCreator.h"

#include "engine/render/TreeDump.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "support/TreeDumpReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using homegardentest::HomeGardenStage;

namespace {

// The helpers read the garden through its own getters, so a test can take a picture path or a list
// of places before a step and compare it with the same reading afterwards.
class HomeGardenTest : public HomeGardenStage {
protected:
    // The editor filled from the garden-edit document, as the host does with its reply.
    void fillEditor()
    {
        // The asserts in this helper return only from the helper, not from the test that called
        // it. A reply that fails to parse therefore leaves the editor unfilled, and the test runs
        // on to its own checks.
        const std::string text = testsupport::testDataText("garden/home/edit_data.json");
        KWJSON* reply = KWJSON::createWithJSONString(text.c_str(), text.size());
        ASSERT_NE(reply, nullptr);
        garden->updateEditLayer(reply);
    }
    GardenEditorDataSource* editorData() const { return garden->getEditLayer()->getEditorData(); }
    GardenEditGroundData* ground(int itemId) const
    {
        // The cast gives null for an item of another kind as well as for no item, so a wrong id or
        // a wrong type looks the same to the caller.
        return dynamic_cast<GardenEditGroundData*>(editorData()->getEditItem(GardenObjectTypes::Ground, itemId));
    }
    std::string groundPicture() const
    {
        engine::Sprite* ground = garden->getBGLayer()->getGround();
        // No sprite and no texture both give an empty path. A search for a picture name then fails
        // as an ordinary expectation instead of crashing on a null pointer.
        return ground != nullptr && ground->getTexture() != nullptr ? ground->getTexture()->getPath() : "";
    }
    // The positions of the objects of that type, in container order.
    std::vector<engine::Vec2> placesOf(GardenObject::Type type) const
    {
        std::vector<engine::Vec2> places;
        for (GardenObject* object : gardentest::objectsOf(container()->pickByType(type))) {
            places.push_back(object->getPosition());
        }
        return places;
    }
    // The effect layouts shown under the layer, by name.
    static std::vector<std::string> effectsOn(engine::Node* layer)
    {
        std::vector<std::string> names;
        for (engine::Node* child : layer->getChildren()) {
            // Only direct children count, and they are recognised by the layout file name they
            // carry as node name. Tests compare the whole list, so an old effect left beside a new
            // one shows up as an extra entry.
            if (child->getName().find(".ccbi") != std::string::npos) {
                names.push_back(child->getName());
            }
        }
        return names;
    }
    // Opens the card by the same call the garden offers for an object and gives it two frames to
    // appear. The result is null when no card was made, which is why callers assert on it before
    // use. The pointer is not owned; a test that outlives the garden has to hold its own
    // reference.
    GardenUnitDetailLayer* openCard(const std::string& name)
    {
        garden->showUnitDetail(object(name));
        driver.stepFrames(2);
        return garden->getDetail() != nullptr ? garden->getDetail()->getDetailLayer() : nullptr;
    }
};

// ---- entering and building --------------------------------------------------------------------

TEST_F(HomeGardenTest, EnteringStacksTheLayersAndTheGroundTouchesOnTop)
{
    const std::vector<engine::Node*>& children = garden->getChildren();
    // Must stop the test on failure, since the lines below index the children directly.
    ASSERT_EQ(children.size(), 5u);
    EXPECT_EQ(children[0], garden->getBGLayer());
    EXPECT_EQ(children[1], garden->getGardenLayer());
    EXPECT_EQ(children[2], garden->getForeLayer());
    EXPECT_EQ(children[3], garden->getEditLayer());
    EXPECT_EQ(children[4], garden->getTouchLayer());
    EXPECT_EQ(garden->getContentSize(), page->getContentSize());
    EXPECT_EQ(garden->getTouchLayer()->getContentSize(), page->getContentSize());
    // The touch layer is the last child and as large as the page, so if it swallowed touches it
    // would keep them from what lies under it.
    EXPECT_FALSE(garden->getTouchLayer()->isSwallow());
    EXPECT_EQ(garden->getTouchLayer()->getTouchUtils()->getValidMoveDistanceAsFlick(), engine::Vec2(80, 80));
    EXPECT_EQ(garden->getEditLayer()->getObserver(), garden.get());
    EXPECT_FALSE(garden->isEditEnabled());
}

TEST_F(HomeGardenTest, TheReplyBuildsTheGardenAndEveryObjectReportsToIt)
{
    build();
    // The names are compared in container order. With five units, two still objects and four
    // frames the reply gives eleven objects, the number the next test counts on.
    EXPECT_EQ(namesOf(GardenObject::TypeUnit), (std::vector<std::string>{"party0", "party1", "party2", "guest0", "guest1"}));
    EXPECT_EQ(namesOf(GardenObject::TypeStill).size(), 2u);
    EXPECT_EQ(namesOf(GardenObject::TypeOuterFrame).size(), 4u);
    EXPECT_NE(groundPicture().find("images/garden/bg/ground_02.png"), std::string::npos) << groundPicture();
    EXPECT_TRUE(garden->isGatheringEnabled());
    EXPECT_TRUE(garden->getFlickController()->isDisplayEffect());
    for (GardenObject* object : objects()) {
        // Exactly one listener: a second registration would deliver each tap twice. The assert
        // also guards the access to index 0 that follows.
        ASSERT_EQ(object->getTouchEventListeners()->count(), 1u) << object->getName();
        EXPECT_EQ(object->getTouchEventListeners()->getObjectAtIndex(0), garden.get());
    }
}

TEST_F(HomeGardenTest, AnotherReplyReplacesTheGardenInsteadOfAddingToIt)
{
    build();
    // The extra reference keeps the replaced object alive, so that its parent and its listeners
    // can still be read after the second build has dropped it.
    const engine::RefPtr<GardenObject> old = object("party0");
    build();
    // Eleven again, where adding to the first garden would give 22. The collision manager is
    // counted too, because an old node left there would still be collided with though it is no
    // longer in the container.
    EXPECT_EQ(objects().size(), 11u);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(old->getTouchEventListeners()->count(), 0u);
    EXPECT_EQ(garden->getGardenLayer()->getCollisionNodeManager()->getNodes()->count(), 11u);
}

TEST_F(HomeGardenTest, AReplyWithoutAGardenLeavesItEmptyAndNullChangesNothing)
{
    // Taken before anything is built, so the last check asks for the ground of the unbuilt garden
    // and not for the one the reply in between brought.
    const std::string before = groundPicture();
    garden->setup(nullptr);
    EXPECT_EQ(garden->getGardenData(), nullptr);
    build("unshadowed.json");
    // A reply with an error code and no garden goes through the same clearing as a real one: the
    // objects built above have to go and gathering is switched off again.
    garden->setup(KWJSON::createWithJSONString("{\"error_cd\": 100000}"));
    EXPECT_TRUE(objects().empty());
    EXPECT_FALSE(garden->isGatheringEnabled());
    EXPECT_EQ(groundPicture(), before);
}

TEST_F(HomeGardenTest, LeavingTheSceneLetsGoOfEveryObjectAndOfTheCard)
{
    build();
    GardenUnitDetailLayer* card = openCard("party0");
    ASSERT_NE(card, nullptr);
    // The card and the unit are held here because both are read after the garden has let go of
    // them; without these references the reads below could touch freed objects.
    const engine::RefPtr<GardenUnitDetailLayer> keptCard(card);
    const engine::RefPtr<GardenObject> unit = object("party0");
    // Taking the garden off its parent is what triggers the clearing. The garden object itself
    // lives on through the fixture's own reference until the reset further down.
    garden->removeFromParent();
    EXPECT_EQ(unit->getParent(), nullptr);
    EXPECT_EQ(unit->getTouchEventListeners()->count(), 0u);
    EXPECT_TRUE(objects().empty());
    // Only this test holds the garden now; once it goes the card must not call back into it.
    garden.reset();
    EXPECT_EQ(keptCard->getObserver(), nullptr);
}

// ---- the unit card ----------------------------------------------------------------------------

TEST_F(HomeGardenTest, ALongTapOnAUnitOpensItsCardButNotInEditMode)
{
    build();
    // The touch point is worked out once, before a press that lasts 0.7 seconds. A unit walking on
    // would leave the finger, and another unit could come to lie under it, so the units are
    // stopped and the others removed.
    holdUnitsStill();
    keepOnlyUnits({"party1"});
    GardenObject* unit = object("party1");
    // The press of 0.7 seconds is longer than this limit of 0.5, so it counts as a long tap both
    // times and the edit mode is the only difference between the two presses.
    container()->setLongTouchSecondsAll(0.5);

    garden->setEditEnabled(true);
    fingers.longPress(touchPointOf(unit), 0.7);
    EXPECT_EQ(page->getDisplayedModalLayer(), nullptr);

    garden->setEditEnabled(false);
    fingers.longPress(touchPointOf(unit), 0.7);
    ASSERT_TRUE(cardShown());
    EXPECT_EQ(garden->getDetailObject(), unit);
    EXPECT_EQ(garden->getDetail()->getTargetUnit(), unit->getUnit());
    EXPECT_TRUE(garden->getDetail()->isOwnGarden());
    EXPECT_EQ(garden->getDetail()->getDetailLayer()->getObserver(), garden.get());

    // Over a shown modal layer nothing more opens.
    GardenUnitDetail* first = garden->getDetail();
    // The same object is asked for again, and the detail has to stay the very same instance, not
    // an equal new one.
    garden->showUnitDetail(object("party1"));
    EXPECT_EQ(garden->getDetail(), first);
}

TEST_F(HomeGardenTest, UnitsWithoutAnOwnedRecordOpenNoCard)
{
    build();
    garden->showUnitDetail(object("guest1"));
    garden->showUnitDetail(nullptr);
    // The unit decides and not the object: party0 has an owned unit of its own, yet it does not
    // stand in for the missing first argument.
    garden->showUnitDetail(nullptr, object("party0"));
    EXPECT_EQ(page->getDisplayedModalLayer(), nullptr);
    EXPECT_EQ(garden->getDetail(), nullptr);
}

TEST_F(HomeGardenTest, TheCloseButtonDismissesTheCardEvenWithoutAGardenObject)
{
    build();
    ASSERT_NE(openCard("party0"), nullptr);
    garden->close();
    EXPECT_EQ(page->getDisplayedModalLayer(), nullptr);

    // As the profile page opens the card of its status unit.
    garden->showUnitDetail(object("party1")->getUnit(), nullptr);
    driver.stepFrames(2);
    ASSERT_TRUE(cardShown());
    EXPECT_EQ(garden->getDetailObject(), nullptr);
    // With no garden object behind the card there is no place to step from, so the step finds no
    // target and the card stays as it is. The close button after it must still work.
    garden->changeUnit(garden->getDetail()->getDetailLayer(), 1);
    EXPECT_EQ(garden->getDetailObject(), nullptr);
    garden->close();
    EXPECT_EQ(page->getDisplayedModalLayer(), nullptr);
}

// One press on a card. The shape function changes the unit's master data first, then press calls
// the button's handler directly. A case expects either a call to the host or a web page; where
// both are empty the button must do nothing.
struct CardCase {
    const char* name;
    std::function<void(QOXUnit&)> shape;
    std::function<void(HomeGarden&, GardenUnitDetailLayer*)> press;
    std::vector<std::string> calls;
    // The web page opened, "JUMP" standing for the jump id of the current page; "" for none.
    std::string url;
};

void asMaterial(QOXUnit& unit)
{
    // This value makes the unit a material, for which the leader, equipment and mix buttons
    // neither call the host nor open a page.
    unit.getMaster().mate_type = 1;
}
void plain(QOXUnit&) {}

class CardActionTest : public HomeGardenTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(CardActionTest, ACardButtonReachesTheHostOrOpensItsPage)
{
    build();
    GardenUnitDetailLayer* card = openCard("party0");
    ASSERT_NE(card, nullptr);
    QOXUnit* unit = object("party0")->getUnit();
    // Set before the case shapes the unit, so that evolution is possible by default and the case
    // that forbids it can put the flag back to 0. In the other order that case would be
    // overwritten.
    unit->getMaster().evo_flg = 1;
    GetParam().shape(*unit);
    GetParam().press(*garden, card);

    EXPECT_EQ(host.calls, GetParam().calls);
    // An empty list passes this loop; whether the host was called at all is settled by the
    // comparison of the calls above.
    for (QOXUnit* heard : host.units) {
        EXPECT_EQ(heard, unit);
    }
    std::string url = GetParam().url;
    // The jump id is known only at run time, so it is filled in here. Were it 7, the equipment
    // case would expect "/mycard/eq_set/0/5001/7/". The other addresses hold no placeholder and
    // are compared as they stand.
    if (const std::size_t at = url.find("JUMP"); at != std::string::npos) {
        url.replace(at, 4, std::to_string(QOXPageCreator::getJumpIdOfCurrentPage()));
    }
    EXPECT_EQ(WebScene::_accessUrl, url);
}

// The case names become part of the test names, so they have to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(
    ByUnitKind, CardActionTest,
    ::testing::Values(
        CardCase{"Leader", plain, [](HomeGarden& g, GardenUnitDetailLayer* c) { g.leader(c); }, {"leader"}, ""},
        CardCase{"LeaderOfAMaterial", asMaterial, [](HomeGarden& g, GardenUnitDetailLayer* c) { g.leader(c); }, {}, ""},
        CardCase{"Lock", plain, [](HomeGarden& g, GardenUnitDetailLayer* c) { g.unitLock(c); }, {"lock"}, ""},
        CardCase{"Slot", plain, [](HomeGarden& g, GardenUnitDetailLayer*) { g.multiEquipment(2); }, {"slot 2"}, ""},
        CardCase{"Equipment", plain, [](HomeGarden& g, GardenUnitDetailLayer* c) { g.equipment(c); }, {},
                 "/mycard/eq_set/0/5001/JUMP/"},
        CardCase{"EquipmentOfAMaterial", asMaterial,
                 [](HomeGarden& g, GardenUnitDetailLayer* c) { g.equipment(c); }, {}, ""},
        CardCase{"Mix", plain, [](HomeGarden& g, GardenUnitDetailLayer* c) { g.mix(c); }, {}, "/mix/set_base/5001/"},
        CardCase{"MixOfAMaterial", asMaterial, [](HomeGarden& g, GardenUnitDetailLayer* c) { g.mix(c); }, {}, ""},
        CardCase{"Evolution", plain, [](HomeGarden& g, GardenUnitDetailLayer* c) { g.evo(c); }, {}, "/evo/conf/5001"},
        CardCase{"EvolutionNotPossible", [](QOXUnit& u) { u.getMaster().evo_flg = 0; },
                 [](HomeGarden& g, GardenUnitDetailLayer* c) { g.evo(c); }, {}, ""},
        CardCase{"CollectionOfAHiddenUnit", [](QOXUnit& u) { u.getMaster().hide_flg = 1; },
                 [](HomeGarden& g, GardenUnitDetailLayer* c) { g.collection(c); }, {}, ""}),
    [](const ::testing::TestParamInfo<CardCase>& info) { return std::string(info.param.name); });

TEST_F(HomeGardenTest, TheLockButtonFlipsTheUnitsLockEachTime)
{
    build();
    GardenUnitDetailLayer* card = openCard("party1");
    ASSERT_NE(card, nullptr);
    QOXUnit* unit = object("party1")->getUnit();
    // Read from the unit instead of assumed, so the test holds whichever state the reply gives.
    // The second press shows that the button toggles and does not just set the lock.
    const bool before = unit->isLocked();
    garden->unitLock(card);
    EXPECT_EQ(unit->isLocked(), !before);
    garden->unitLock(card);
    EXPECT_EQ(unit->isLocked(), before);
}

// ---- stepping through the units ---------------------------------------------------------------

struct StepCase {
    const char* from;
    // 1 steps forward and -1 steps back in container order.
    int step;
    const char* to; // "" for none
};

class TargetObjectTest : public HomeGardenTest, public ::testing::WithParamInterface<StepCase> {};

// In container order: party0, party1, party2, guest0 (owned), guest1 (no record), still0 (no unit),
// still1 (owned), then four frames.
TEST_P(TargetObjectTest, StepsWrapRoundTheGardenPastUnitsWithoutARecord)
{
    build();
    // The detail object is the starting point of the search, so no card has to be opened. It need
    // not be a valid target itself: the cases also start from guest1, which has no record, and
    // from a frame.
    garden->setDetailObject(object(GetParam().from));
    GardenObject* target = garden->getTargetObject(GetParam().step);
    EXPECT_EQ(target != nullptr ? target->getName() : "", GetParam().to);
}

// From guest0 a step forward passes guest1 and still0 and stops at still1. From still1 it passes
// the four frames, wraps to the start and finds party0. One step back from party0 wraps the other
// way, over the frames, to still1.
INSTANTIATE_TEST_SUITE_P(Steps, TargetObjectTest,
                         ::testing::Values(StepCase{"party0", 1, "party1"}, StepCase{"party2", 1, "guest0"},
                                           StepCase{"guest0", 1, "still1"}, StepCase{"still1", 1, "party0"},
                                           StepCase{"party0", -1, "still1"}, StepCase{"still1", -1, "guest0"},
                                           StepCase{"guest1", 1, "still1"}, StepCase{"frame3", 1, "party0"}));

TEST_F(HomeGardenTest, WithOneOwnedUnitTheStepsFindNothingAndOutsideTheGardenOnePassIsMade)
{
    build();
    garden->setDetailObject(nullptr);
    EXPECT_EQ(garden->getTargetObject(1), nullptr);

    // Held by reference because removing it from the garden would otherwise free it while it still
    // serves as the detail object.
    const engine::RefPtr<GardenObject> gone = object("party1");
    Gardener::removeGardenObject(garden->getGardenLayer(), gone.get());
    garden->setDetailObject(gone.get());
    // The starting object is no longer in the container, so the search has no position to count
    // from. It goes through the garden once from the beginning and finds party0.
    ASSERT_NE(garden->getTargetObject(1), nullptr);
    EXPECT_EQ(garden->getTargetObject(1)->getName(), "party0");

    keepOnlyUnits({"party0"});
    // still1 carries an owned unit as well and would be found as the next one, so it has to go
    // before party0 is really alone. A full round then comes back to party0, which counts as
    // nothing found.
    Gardener::removeGardenObject(garden->getGardenLayer(), object("still1"));
    garden->setDetailObject(object("party0"));
    EXPECT_EQ(garden->getTargetObject(1), nullptr);
    EXPECT_EQ(garden->getTargetObject(-1), nullptr);
}

TEST_F(HomeGardenTest, TheNextButtonShowsTheNextOwnedUnitOnTheCard)
{
    build();
    GardenUnitDetailLayer* card = openCard("party2");
    ASSERT_NE(card, nullptr);
    // The card from the first opening is passed in for both steps; the units change on it without
    // closing it. guest0 follows party2 directly, so the step back has to land on party2 again.
    garden->changeUnit(card, 1);
    EXPECT_EQ(garden->getDetailObject(), object("guest0"));
    EXPECT_EQ(garden->getDetail()->getTargetUnit(), object("guest0")->getUnit());
    garden->changeUnit(card, -1);
    EXPECT_EQ(garden->getDetailObject(), object("party2"));

    // The host refreshes the card after a leader change.
    garden->updateUnitDetail(object("party0"));
    EXPECT_EQ(garden->getDetailObject(), object("party0"));
    // guest1 has no owned record, so the update is ignored and the card keeps party0.
    garden->updateUnitDetail(object("guest1"));
    EXPECT_EQ(garden->getDetailObject(), object("party0"));
}

// ---- the editor's choices ---------------------------------------------------------------------

TEST_F(HomeGardenTest, AGroundPreviewThenACancelledPurchaseBringsTheOldGroundBack)
{
    build();
    fillEditor();
    // The reply already built the garden on ground_02, the picture of ground 12. Ground 11 is
    // chosen first so that the preview has something to change and the cancel has a different
    // ground to return to.
    garden->onChangedGround(ground(11));
    const std::string meadow = groundPicture();
    const std::vector<engine::Vec2> meadowStill = placesOf(GardenObject::TypeStill);
    const std::vector<engine::Vec2> meadowFrames = placesOf(GardenObject::TypeOuterFrame);
    EXPECT_NE(meadow.find("ground_01.png"), std::string::npos) << meadow;
    // The whole lists are compared: the two still objects and four frames of the reply must be
    // replaced by those of the ground, not joined by them.
    EXPECT_EQ(meadowStill, (std::vector<engine::Vec2>{{90, 600}}));
    EXPECT_EQ(meadowFrames, (std::vector<engine::Vec2>{{10, 420}}));
    EXPECT_EQ(effectsOn(garden->getForeLayer()), (std::vector<std::string>{"ccbi/garden/effect/GardenEffectLeaf.ccbi"}));

    garden->onPreviewGround(ground(12));
    EXPECT_EQ(editorData()->getSelectedEditItem(GardenObjectTypes::Ground), ground(12));
    EXPECT_NE(groundPicture().find("ground_02.png"), std::string::npos) << groundPicture();
    // A preview swaps the placed objects and the effect along with the picture. The effect also
    // changes its layer here, from the fore layer for ground 11 to the background layer for ground
    // 12.
    EXPECT_EQ(placesOf(GardenObject::TypeStill), (std::vector<engine::Vec2>{{500, 300}, {140, 300}}));
    EXPECT_EQ(placesOf(GardenObject::TypeOuterFrame), (std::vector<engine::Vec2>{{320, 130}, {320, 710}}));
    EXPECT_EQ(effectsOn(garden->getBGLayer()), (std::vector<std::string>{"ccbi/garden/effect/GardenEffectCloud.ccbi"}));
    EXPECT_EQ(garden->getPreviewReturnItem(), ground(11));

    // Cancelling names the previewed item, but what comes back is the remembered one. Places and
    // picture are checked against the copies taken before the preview, and the memory is emptied
    // so that it cannot be used twice.
    garden->onCanceledPurchasingGardenItem(ground(12));
    EXPECT_EQ(editorData()->getSelectedEditItem(GardenObjectTypes::Ground), ground(11));
    EXPECT_EQ(groundPicture(), meadow);
    EXPECT_EQ(placesOf(GardenObject::TypeStill), meadowStill);
    EXPECT_EQ(placesOf(GardenObject::TypeOuterFrame), meadowFrames);
    EXPECT_EQ(garden->getPreviewReturnItem(), nullptr);
    // Previews are the garden's own; the host heard only the chosen ground.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"ground"}));
    // The still objects the editor puts down carry no unit.
    for (GardenObject* still : gardentest::objectsOf(container()->pickByType(GardenObject::TypeStill))) {
        EXPECT_EQ(still->getUnit(), nullptr);
    }
}

TEST_F(HomeGardenTest, AGroundPreviewThenAPurchaseKeepsThePreviewedGround)
{
    build();
    fillEditor();
    garden->onPreviewGround(ground(12));
    garden->onPurchasedGardenItem(ground(12));
    EXPECT_EQ(garden->getPreviewReturnItem(), nullptr);
    // A cancel that comes after the purchase has nothing left to return to, so ground 12 stays
    // both selected and shown. The host hears of the purchase alone.
    garden->onCanceledPurchasingGardenItem(ground(12));
    EXPECT_EQ(editorData()->getSelectedEditItem(GardenObjectTypes::Ground), ground(12));
    EXPECT_NE(groundPicture().find("ground_02.png"), std::string::npos);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"purchase"}));
}

TEST_F(HomeGardenTest, GoingToTheShopReturnsFromAPreviewFirst)
{
    build();
    fillEditor();
    garden->onPreviewGround(ground(12));
    // Remembering without returning first would store ground 12, the previewed one, and the shop
    // transition below would then bring back the wrong ground.
    garden->onPreviewGround(ground(12));
    // A second preview returned from the first before remembering what was selected.
    EXPECT_EQ(garden->getPreviewReturnItem(), ground(11));
    // The preview has to end as part of this call, since the selection is back at ground 11 before
    // the edit is finished.
    garden->onSelectedShopTransition();
    EXPECT_EQ(editorData()->getSelectedEditItem(GardenObjectTypes::Ground), ground(11));
    garden->onFinishedGardenEdit();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"shop", "finished"}));
}

TEST_F(HomeGardenTest, AnEffectChoiceIsShownAndReported)
{
    build();
    fillEditor();
    auto* sparkle = dynamic_cast<GardenEditEffectData*>(editorData()->getEditItem(GardenObjectTypes::Effect, 21));
    ASSERT_NE(sparkle, nullptr);
    garden->onChangedEffect(sparkle);
    // The list has exactly one entry, so an effect shown there earlier must have been taken away.
    EXPECT_EQ(effectsOn(garden->getForeLayer()), (std::vector<std::string>{"ccbi/garden/effect/GardenEffectSparkle.ccbi"}));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"effect"}));
}

TEST_F(HomeGardenTest, AReplacedGuestLeavesItsFrameAndTheNewOneDropsIn)
{
    build();
    fillEditor();
    GardenEditGuestData* knight = editorData()->getGuest(101);
    ASSERT_NE(knight, nullptr);
    // Keeps the replaced guest alive, both to read its parent and so that the new object cannot be
    // given the same address, which would spoil the comparison below.
    const engine::RefPtr<GardenObject> old = object("guest0");
    ASSERT_EQ(old->getGuestFrameNumber(), 1);

    garden->onChangedGuest(1, knight);
    EXPECT_EQ(old->getParent(), nullptr);
    nameObjects();
    // The new guest takes over the frame number of the old one, and the lookup by number has to
    // give the new object.
    GardenObject* dropped = container()->getObjectByGuestFrameNumber(1);
    ASSERT_NE(dropped, nullptr);
    EXPECT_NE(dropped, old.get());
    EXPECT_EQ(dropped->getUnit(), nullptr);
    // Checked before any time passes, so the height is still the exact starting one. The
    // horizontal place is only held to a range from 100 to 540.
    EXPECT_FLOAT_EQ(dropped->getPositionY(), 900.0f);
    EXPECT_GE(dropped->getPositionX(), 100.0f);
    EXPECT_LE(dropped->getPositionX(), 540.0f);
    // The other guest stays; the new one reports its taps as every object does.
    EXPECT_NE(container()->getObjectByGuestFrameNumber(2), nullptr);
    EXPECT_EQ(dropped->getTouchEventListeners()->count(), 1u);
    EXPECT_EQ(editorData()->getGuestSetUnit(1), knight);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"guest 1"}));

    // Half a second later the guest must have fallen by more than 400 from its 900, but not below
    // 300.
    driver.stepSeconds(0.5);
    EXPECT_GE(dropped->getPositionY(), 300.0f);
    EXPECT_LT(dropped->getPositionY(), 500.0f);

    // No guest for a frame empties it, and the host is told so in a call of its own.
    garden->onChangedGuest(2, nullptr);
    EXPECT_EQ(container()->getObjectByGuestFrameNumber(2), nullptr);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"guest 1", "guest 2 none"}));
}

} // namespace
