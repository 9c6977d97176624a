// The garden world end to end: the home page's "GARDEN" document read into the background, garden
// and fore layers of one scene and played frame by frame at 1/60 s with the draws fixed; what a
// player would see is read back from the tree dumps.
#include "Classes/Garden/GardenStage.h"

#include "Garden/View/CollisionNode.h"
#include "Garden/View/GardenActionDirector.h"
#include "Garden/View/GardenBGLayer.h"
#include "Garden/View/GardenForeLayer.h"
#include "Garden/View/GardenLayer.h"
#include "Garden/View/GardenObjectOperator.h"
#include "Garden/View/GardenObjectParameter.h"
#include "Garden/View/GardenObjectTouchEventListener.h"
#include "Garden/View/GardenUnitDetail.h"
#include "Garden/View/GardenUnitDetailLayer.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/director/Director.h"
#include "engine/render/TreeDump.h"
#include "support/TreeDumpReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

using gardentest::actionOf;
using gardentest::objectsOf;
using gardentest::textsOf;
using testsupport::DumpNode;
using testsupport::DumpTree;

namespace {

// What the dump shows of one garden object.
struct Seen {
    float x = 0;
    float y = 0;
    // The skeleton's running animation; "" for pictures without one.
    std::string animation;
    // Its place among the garden layer's children, drawn first at 0.
    int drawOrder = -1;
    // The way the unit picture faces: +1 as drawn, -1 mirrored; 0 for other pictures.
    int facing = 0;
};

// The garden objects of the garden layer in a dump, by the names the road gave them.
std::map<std::string, Seen> objectsSeen(const DumpTree& tree)
{
    // Without a garden layer in the dump the map stays empty, so a later at() on it throws instead
    // of comparing made-up values.
    std::map<std::string, Seen> seen;
    const std::vector<int> layers = tree.ofKind("GardenLayer");
    if (layers.empty()) {
        return seen;
    }
    int order = 0;
    // below() also yields deeper descendants, hence the parent check: it leaves just the layer's
    // direct children to be counted.
    for (int index : tree.below(layers[0])) {
        const DumpNode& node = tree.nodes()[index];
        // Each kind of object names itself: GardenObjectAction, GardenObjectPositionFixed, ...
        if (node.kind.rfind("GardenObject", 0) != 0 || tree.parentOf(index) != layers[0]) {
            continue;
        }
        // The order counts garden objects alone, so other children of the layer leave no gaps in
        // the numbers.
        Seen object{node.x(), node.y(), "", order++};
        for (int inner : tree.below(index)) {
            const DumpNode& part = tree.nodes()[inner];
            if (part.kind == "GardenImageSpine") {
                // A picture whose dump has no scale field counts as drawn unmirrored; a negative x
                // scale means mirrored.
                object.facing = part.field("scale").empty() || part.x("scale") > 0 ? 1 : -1;
            }
            if (part.kind == "SkeletonAnimation") {
                // The first skeleton found ends the search, so facing is filled in just when the
                // GardenImageSpine node comes before it in the walk.
                object.animation = part.field("track0");
                break;
            }
        }
        std::string name = node.field("name");
        // The dump puts names in quotes. They are stripped so that the keys equal the names set by
        // nameObjects.
        name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
        // Two objects with the same name would fall into one entry, the later replacing the
        // earlier, which is why nameObjects numbers them.
        seen[name] = object;
    }
    return seen;
}

// The names of the effect nodes directly below the first node of that kind, in child order.
std::vector<std::string> effectsBelow(const DumpTree& tree, const std::string& kind)
{
    std::vector<std::string> names;
    const std::vector<int> layers = tree.ofKind(kind);
    if (layers.empty()) {
        return names;
    }
    for (int index : tree.below(layers[0])) {
        const DumpNode& node = tree.nodes()[index];
        std::string name = node.field("name");
        // An effect node is named after its file path, so the extension tells it from the layer's
        // other children. Effects nested deeper are left out by the parent check.
        if (tree.parentOf(index) == layers[0] && name.find(".ccbi") != std::string::npos) {
            name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
            names.push_back(name);
        }
    }
    return names;
}

// Opens the unit card of a long-tapped unit, standing in for the home garden's host part.
class CardOpener : public engine::Ref, public GardenObjectTouchEventListener {
public:
    bool init() { return true; }
    void tapped(GardenObject*) override {}
    void longTapped(GardenObject* object) override
    {
        // An object without a unit, such as guest1, opens nothing, and neither does a press before
        // parent is set. opened then stays null, which openCard passes on.
        if (object == nullptr || object->getUnit() == nullptr || parent == nullptr) {
            return;
        }
        GardenUnitDetail* card = GardenUnitDetail::create();
        // The card gets its unit and the kind of garden before it joins the tree.
        card->setTargetUnit(object->getUnit());
        card->setOwnGarden(ownGarden);
        parent->addChild(card);
        opened = card;
    }

    // Set by openCard before the press. The card is added here, and opened is a plain pointer to
    // it, so it holds only as long as the tree keeps the card.
    engine::Node* parent = nullptr;
    bool ownGarden = true;
    GardenUnitDetail* opened = nullptr;
};

// Fixture with one scene filled from garden_road.json. Tests act on the live objects through
// object() and units(), step the driver, then read the result through dump() or seen(). A dump is
// a snapshot, so it has to be taken again after each step that should show.
class GardenRoad : public gardentest::GardenStage {
protected:
    void SetUp() override
    {
        // The base stage comes first, since the scene and the driver used below belong to it.
        GardenStage::SetUp();
        garden = gardenOfFile("garden_road.json");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with an unread
        // document or a null background.
        ASSERT_NE(garden.get(), nullptr);
        background = GardenBGLayer::createFromCcbi();
        ASSERT_NE(background, nullptr);
        layer = GardenLayer::create();
        fore = GardenForeLayer::create();
        // The order of adding is the order of drawing: background, garden, fore. The first test
        // checks it by the nodes' places in the dump.
        scene->addChild(background);
        scene->addChild(layer);
        scene->addChild(fore);
        layer->setup(garden.get());
        background->updateBG(garden.get());
        fore->setup(garden.get());
        // As the home page sets its garden's objects.
        layer->getObjectContainer()->setLongTouchSecondsAll(0.5);
        // Naming has to follow layer->setup, which fills the container, and come before any dump,
        // since the readers find objects by name.
        nameObjects();
        // One frame is played so that tests start from a garden that has been updated once.
        driver.stepFrames(1);
    }
    void TearDown() override
    {
        // The document is released while the stage is still up, before the base takes it down.
        garden.reset();
        GardenStage::TearDown();
    }

    // The objects get the names the dumps are read by: party0.., guest0.., still0.., frame0...
    void nameObjects()
    {
        // Each kind has its own counter, running in container order. Units with guest frame number
        // 0 become party0, party1, party2, and those with a higher one guest0, guest1. Whatever is
        // neither a unit nor a still counts as a frame.
        std::map<std::string, int> counts;
        for (GardenObject* object : objectsOf(layer->getObjectContainer()->getObjects())) {
            std::string kind = object->getType() == GardenObject::TypeUnit
                                   ? (object->getGuestFrameNumber() > 0 ? "guest" : "party")
                               : object->getType() == GardenObject::TypeStill ? "still"
                                                                              : "frame";
            object->setName(kind + std::to_string(counts[kind]++));
        }
    }
    GardenObject* object(const std::string& name) const
    {
        // Looks through the container as it is now and gives null for a name it does not hold.
        // Tests that use the result directly rely on the object being present.
        for (GardenObject* object : objectsOf(layer->getObjectContainer()->getObjects())) {
            if (object->getName() == name) {
                return object;
            }
        }
        return nullptr;
    }
    std::vector<GardenObject*> units() const
    {
        // Guests are of the unit type too, so this returns party units and guests together, but no
        // stills or frames.
        return objectsOf(layer->getObjectContainer()->pickByType(GardenObject::TypeUnit));
    }
    // Takes the garden's other units out of the way, so that the ones a case watches meet nobody else.
    void keepOnly(const std::set<std::string>& names)
    {
        // units() returns its own vector, so removing objects from the layer does not disturb this
        // loop. Stills and frames stay in place.
        for (GardenObject* unit : units()) {
            if (names.count(unit->getName()) == 0) {
                Gardener::removeGardenObject(layer, unit);
            }
        }
    }
    DumpTree dump() const { return DumpTree(engine::dumpTree(scene)); }
    std::map<std::string, Seen> seen() const { return objectsSeen(dump()); }
    // Sends a unit off in a direction at a speed by its own dash.
    static void dash(GardenObject* unit, float directionX, float directionY)
    {
        // Taken by reference, so the directions are written into the unit's own parameter, and
        // before the dash is played, so that it sets off with them.
        GardenAction::Parameter& parameter = unit->getParameter()->getParameter();
        parameter.directionX = directionX;
        parameter.directionY = directionY;
        unit->getActionDirector()->playById(GardenAction::kDash);
    }

    // The fixture holds the document for the length of the test. The three layers below are plain
    // pointers to nodes placed in the scene.
    engine::RefPtr<engine::Dictionary> garden;
    GardenBGLayer* background = nullptr;
    GardenLayer* layer = nullptr;
    GardenForeLayer* fore = nullptr;
};

TEST_F(GardenRoad, TheDocumentFillsTheBackgroundTheGardenAndTheForeLayerOfOneScene)
{
    const DumpTree tree = dump();
    const std::vector<int> bg = tree.ofKind("GardenBGLayer");
    const std::vector<int> gardens = tree.ofKind("GardenLayer");
    const std::vector<int> fores = tree.ofKind("GardenForeLayer");
    ASSERT_EQ(bg.size(), 1u);
    ASSERT_EQ(gardens.size(), 1u);
    ASSERT_EQ(fores.size(), 1u);
    // A node's index in the dump follows the drawing order, so a smaller index means further back.
    EXPECT_LT(bg[0], gardens[0]) << "drawn behind the objects";
    EXPECT_LT(gardens[0], fores[0]) << "the fore effects and balloons in front";

    const std::map<std::string, Seen> objects = objectsSeen(tree);
    const std::set<std::string> expected = {"party0", "party1", "party2", "guest0", "guest1", "still0",
                                            "still1", "frame0", "frame1", "frame2", "frame3"};
    std::set<std::string> names;
    for (const auto& [name, object] : objects) {
        names.insert(name);
    }
    // Comparing whole sets catches a missing object as well as an extra one: three party units,
    // two guests, two stills and four frames.
    EXPECT_EQ(names, expected);
    // One frame has already been played, but the entry pose stands still, so the unit is exactly
    // where the document put it.
    EXPECT_EQ(objects.at("party0").x, 160.0f);
    EXPECT_EQ(objects.at("party0").y, 420.0f);
    EXPECT_EQ(objects.at("party0").animation, "win") << "every unit enters with its win pose";
    // A still has no skeleton below it, so its animation keeps the empty default.
    EXPECT_EQ(objects.at("still0").animation, "");

    EXPECT_EQ(effectsBelow(tree, "GardenBGLayer"),
              (std::vector<std::string>{"ccbi/garden/effect/GardenEffectCloud.ccbi",
                                        "ccbi/garden/effect/GardenEffectSparkle.ccbi"}))
        << "in list order, the empty entry skipped";
    EXPECT_EQ(effectsBelow(tree, "GardenForeLayer"),
              std::vector<std::string>{"ccbi/garden/effect/GardenEffectLeaf.ccbi"});

    // The units carry their cards and balloon texts; the guest without a card carries no unit.
    EXPECT_EQ(object("party0")->getUnit()->getParameter().t_member_card_id, 5001);
    EXPECT_EQ(object("guest0")->getUnit()->getParameter().t_member_card_id, 7001);
    EXPECT_EQ(object("guest1")->getUnit(), nullptr);
    EXPECT_EQ(object("still1")->getUnit()->getParameter().t_member_card_id, 6001);
    EXPECT_EQ(textsOf(object("party0")->getSerif()), (std::vector<std::string>{"Good morning!", "Shall we train?"}));
    EXPECT_EQ(textsOf(object("guest0")->getSerif()), std::vector<std::string>{"What a fine garden!"});
    EXPECT_EQ(object("guest1")->getSerif(), nullptr);

    // A balloon with a unit's text opens over it in the fore layer.
    fore->showSerif(object("party0"), textsOf(object("party0")->getSerif()).at(1));
    driver.stepSeconds(0.5);
    const DumpTree withBalloon = dump();
    const std::vector<std::string> shown = withBalloon.shownTexts(withBalloon.ofKind("GardenForeLayer").at(0));
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Shall we train?"), shown.end());
    // Together with the half second above this makes 2.5 s, well past the two seconds a balloon
    // stays open.
    driver.stepSeconds(2.0);
    const DumpTree closed = dump();
    const std::vector<std::string> after = closed.shownTexts(closed.ofKind("GardenForeLayer").at(0));
    EXPECT_EQ(std::find(after.begin(), after.end(), "Shall we train?"), after.end())
        << "the balloon closes after two seconds";
}

TEST_F(GardenRoad, UnitsWalkAndIdleByTheirActions)
{
    std::map<std::string, Seen> last = seen();
    std::set<std::string> walkers;
    std::set<std::string> idlers;
    // Goes false at the first movement seen during an entry and cannot turn true again.
    bool enteredStill = true;
    // 60 * 20 = 1200 frames, or 20 s of play, to give the units time to choose both walking and
    // idling.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        const std::map<std::string, GardenObject*> before = [this] {
            std::map<std::string, GardenObject*> map;
            for (GardenObject* unit : units()) {
                map[unit->getName()] = unit;
            }
            return map;
        }();
        std::map<std::string, std::string> actions;
        for (const auto& [name, unit] : before) {
            // The action is noted before the step and compared after it. A frame in which it
            // changed is skipped, because its movement and animation could belong to either
            // action.
            actions[name] = actionOf(unit);
        }
        driver.stepFrames(1);
        const std::map<std::string, Seen> now = seen();
        for (const auto& [name, unit] : before) {
            const std::string action = actionOf(unit);
            if (action != actions[name]) {
                continue;
            }
            const Seen& a = last.at(name);
            const Seen& b = now.at(name);
            const bool moved = a.x != b.x || a.y != b.y;
            if (action == "Entry") {
                enteredStill = enteredStill && !moved;
            }
            // Action, movement and animation must agree in the same frame. A walk frame without
            // movement proves nothing and is passed over.
            if (action == "Walk" && moved && b.animation == "walk") {
                walkers.insert(name);
            }
            if (action == "Idling" && !moved && b.animation == "idling") {
                idlers.insert(name);
            }
        }
        // Movement is measured from one frame to the next. Without this line each position would
        // be compared with the starting one.
        last = now;
    }
    EXPECT_TRUE(enteredStill) << "the entry pose stands";
    EXPECT_FALSE(walkers.empty()) << "some unit walked, moving with its walk motion";
    EXPECT_FALSE(idlers.empty()) << "some unit idled, standing with its idling motion";
}

TEST_F(GardenRoad, ObjectsAreDrawnLowerInFront)
{
    for (int second = 0; second < 12; ++second) {
        driver.stepSeconds(1.0);
        std::vector<std::pair<int, float>> orderAndHeight;
        for (const auto& [name, object] : seen()) {
            orderAndHeight.emplace_back(object.drawOrder, object.y);
        }
        // seen() is sorted by name, so the pairs are put into drawing order before neighbours are
        // compared.
        std::sort(orderAndHeight.begin(), orderAndHeight.end());
        for (std::size_t i = 1; i < orderAndHeight.size(); ++i) {
            // y grows upward, so heights should fall along the drawing order. Rounding leaves up
            // to one unit of slack: after an object at 420.3 the next may be at 420.9, since 420 +
            // 1 = 421 is not less, but one at 421.5 fails.
            EXPECT_GE(std::floor(orderAndHeight[i - 1].second) + 1.0f, orderAndHeight[i].second)
                << "second " << second << ": a higher object is drawn after a lower one";
        }
    }

    // Two units trading heights trade places in the drawing order.
    keepOnly({"party0", "party1"});
    GardenObject* a = object("party0");
    GardenObject* b = object("party1");
    a->setPosition(160, 300);
    b->setPosition(480, 500);
    // The drawing order is renewed while a frame is played, so one step is needed after the
    // positions are set. party1 at 500 is higher than party0 at 300 and must be drawn first.
    driver.stepFrames(1);
    EXPECT_LT(seen().at("party1").drawOrder, seen().at("party0").drawOrder);
    a->setPosition(160, 500);
    b->setPosition(480, 300);
    driver.stepFrames(1);
    EXPECT_LT(seen().at("party0").drawOrder, seen().at("party1").drawOrder);
}

TEST_F(GardenRoad, AUnitTurnsAwayFromAFrameAndDashesOff)
{
    // With no other unit about, the one thing party1 can run into is a frame.
    keepOnly({"party1"});
    GardenObject* unit = object("party1");
    dash(unit, 1.0f, 1.0f);
    std::vector<std::string> actions;
    float turnedAt = 0;
    // Runs for at most 360 frames, 6 s. turnedAt also ends the loop: 0 means not turned yet, which
    // works because the right frame is far from x = 0.
    for (int frame = 0; frame < 60 * 6 && turnedAt == 0; ++frame) {
        driver.stepFrames(1);
        const std::string action = actionOf(unit);
        // Repeats are folded, so the list holds the sequence of actions and not one entry per
        // frame.
        if (actions.empty() || actions.back() != action) {
            actions.push_back(action);
        }
        if (action == "TurnAndDash") {
            // The position is read in the very frame of the turn, since the unit is back to
            // dashing within two more frames.
            turnedAt = seen().at("party1").x;
        }
    }
    ASSERT_GT(turnedAt, 0.0f) << "the dash reached the right frame";
    // The unit picture is drawn looking left, so a dash to the right shows it mirrored, -1, and
    // the dash to the left further down shows it as drawn, +1.
    EXPECT_EQ(seen().at("party1").facing, -1) << "the picture faces against the way it is told to go";
    EXPECT_GT(turnedAt, 560.0f);
    driver.stepFrames(2);
    EXPECT_EQ(actionOf(unit), "Dash");
    EXPECT_EQ(unit->getParameter()->getParameter().directionX, -1.0f) << "turned away from the right wall";
    const float x = seen().at("party1").x;
    driver.stepSeconds(0.5);
    EXPECT_LT(seen().at("party1").x, x) << "dashing left";
    EXPECT_EQ(seen().at("party1").animation, "dash");
    EXPECT_EQ(seen().at("party1").facing, 1) << "it faces the other way now";
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "Damage"), 0) << "a frame gives no damage pose";
}

TEST_F(GardenRoad, TwoUnitsThatMeetTakeDamageTurnAndDashApart)
{
    keepOnly({"party0", "party1"});
    GardenObject* left = object("party0");
    GardenObject* right = object("party1");
    // The units start 100 apart at the same height, left at 200 and right at 300, and are sent
    // towards each other.
    right->setPosition(300, 420);
    left->setPosition(200, 420);
    dash(left, 1.0f, 1.0f);
    dash(right, -1.0f, 1.0f);
    // dash() was given an upward direction for both. With the vertical speed set to 0 afterwards
    // they keep their height and meet head on.
    left->getParameter()->getParameter().speedY = 0;
    right->getParameter()->getParameter().speedY = 0;

    ASSERT_TRUE(driver.stepUntil([&] { return actionOf(left) == "Damage"; }, 60 * 4));
    // Both must show damage in the same frame, not one after the other.
    EXPECT_EQ(actionOf(right), "Damage");
    const DumpTree hit = dump();
    EXPECT_EQ(objectsSeen(hit).at("party0").animation, "damage");
    EXPECT_EQ(objectsSeen(hit).at("party1").animation, "damage");

    // The first to get over its damage turns away from the other, which still touches it, and
    // dashes off.
    ASSERT_TRUE(
        driver.stepUntil([&] { return actionOf(left) == "TurnAndDash" || actionOf(right) == "TurnAndDash"; }, 90));
    // Had both turned in the same frame, left would be taken as first, and the check that the
    // other is still in Damage would fail.
    GardenObject* first = actionOf(left) == "TurnAndDash" ? left : right;
    GardenObject* other = first == left ? right : left;
    // The left unit has the other on its right and must leave towards -1, the right one towards
    // +1.
    const float away = first == left ? -1.0f : 1.0f;
    EXPECT_EQ(actionOf(other), "Damage");
    driver.stepFrames(1);
    EXPECT_EQ(actionOf(first), "Dash");
    EXPECT_EQ(first->getParameter()->getParameter().directionX, away) << "hit on the side facing the other";
    const float x = first->getPositionX();
    driver.stepSeconds(0.5);
    const std::map<std::string, Seen> later = seen();
    EXPECT_EQ(later.at(first->getName()).animation, "dash");
    // Multiplying by away makes the distance positive for either unit: from 200 to 180 gives -20 *
    // -1 = 20, from 300 to 320 gives 20 * 1 = 20.
    EXPECT_GT((later.at(first->getName()).x - x) * away, 10.0f) << "dashing away";
    EXPECT_TRUE(driver.stepUntil([&] { return actionOf(other) == "Dash"; }, 60)) << "the other dashes too";
}

TEST_F(GardenRoad, UnitsDashToAGatheringPoint)
{
    const engine::Vec2 point(320, 420);
    engine::RefPtr<GardenObjectOperator> gatherer = GardenObjectOperator::create();
    gatherer->gatherObject(layer->getObjectContainer(), point);
    std::map<std::string, float> distance;
    for (GardenObject* unit : units()) {
        distance[unit->getName()] = unit->getPosition().distance(point);
        // The gathering action is in place as soon as gatherObject returns, before any frame is
        // played.
        EXPECT_EQ(actionOf(unit), "DependenceParameter") << unit->getName();
    }
    driver.stepSeconds(0.5);
    for (const auto& [name, object] : seen()) {
        // distance was filled from units(), so stills and frames, which are not gathered, are
        // passed over here.
        if (distance.count(name) == 0) {
            continue;
        }
        EXPECT_EQ(object.animation, "dash") << name;
        EXPECT_LT(engine::Vec2(object.x, object.y).distance(point), distance[name]) << name << " heads for the point";
    }

    // One unit alone within reach arrives in three seconds.
    keepOnly({"party2"});
    GardenObject* unit = object("party2");
    unit->setPosition(220, 360);
    // Gathered again because the unit was moved by hand: the three seconds are to start from 220,
    // 360.
    gatherer->gatherObject(layer->getObjectContainer(), point);
    // 150 frames are 2.5 s of the 3 s trip, so x should be 220 + 100 * 2.5 / 3 = 303.3 and y 360 +
    // 60 * 2.5 / 3 = 410. One frame covers 100 / 180 = 0.56 in x, so the tolerance of 0.6 forgives
    // being a single frame off.
    driver.stepFrames(150);
    EXPECT_EQ(actionOf(unit), "DependenceParameter");
    EXPECT_NEAR(unit->getPositionX(), 220.0f + 100.0f * 2.5f / 3.0f, 0.6f) << "a third of the way each second";
    EXPECT_NEAR(unit->getPositionY(), 360.0f + 60.0f * 2.5f / 3.0f, 0.6f);
    // 150 + 30 = 180 frames complete the three seconds.
    driver.stepFrames(30);
    EXPECT_NEAR(unit->getPositionX(), 320.0f, 0.6f);
    EXPECT_NEAR(unit->getPositionY(), 420.0f, 0.6f);
    driver.stepFrames(2);
    EXPECT_NE(actionOf(unit), "DependenceParameter") << "then it goes on by itself";
}

TEST_F(GardenRoad, EffectsFollowTheirListOrderAndKeepRunningWhenListedAgain)
{
    // The document gave the background Cloud, then Sparkle. The new list keeps Sparkle, adds Leaf
    // and drops Cloud, so one update covers keeping, adding and removing.
    auto* list = engine::Array::create();
    list->addObject(engine::String::create("ccbi/garden/effect/GardenEffectSparkle.ccbi"));
    list->addObject(engine::String::create("ccbi/garden/effect/GardenEffectLeaf.ccbi"));
    // Taken before the update, so that the same pointer afterwards shows the node was kept rather
    // than built anew.
    engine::Node* bird = background->getChildByName("ccbi/garden/effect/GardenEffectSparkle.ccbi");
    ASSERT_NE(bird, nullptr);
    background->updateEffects(list);
    EXPECT_EQ(effectsBelow(dump(), "GardenBGLayer"),
              (std::vector<std::string>{"ccbi/garden/effect/GardenEffectSparkle.ccbi",
                                        "ccbi/garden/effect/GardenEffectLeaf.ccbi"}));
    EXPECT_EQ(background->getChildByName("ccbi/garden/effect/GardenEffectSparkle.ccbi"), bird) << "kept, not restarted";
}

// Adds the long press and its listener to the garden. Both tests press party0 in the same way and
// differ just in whose garden it is, so differences in the card come from that flag.
class GardenRoadCard : public GardenRoad {
protected:
    // A long press on the unit's own touch area, as a player opens its card.
    GardenUnitDetailLayer* openCard(bool ownGarden)
    {
        opener->parent = scene;
        opener->ownGarden = ownGarden;
        GardenObject* unit = object("party0");
        unit->addTouchEventListener(opener.get());
        // The touch area takes the picture's size at its first refresh.
        driver.stepSeconds(0.6);
        // Held for 0.8 s, longer than the 0.5 s set in SetUp, so it counts as a long press. The
        // position is read after the wait, as the unit may have walked meanwhile, and it is in the
        // parent's coordinates, so the parent converts it. The finger lands 20 above it, inside
        // the picture.
        fingers.longPress(unit->getParent()->convertToWorldSpace(unit->getPosition() + engine::Vec2(0, 20)), 0.8);
        driver.stepFrames(2);
        // Null when the press opened no card, which the tests assert on before they look at its
        // parts.
        return opener->opened != nullptr ? opener->opened->getDetailLayer() : nullptr;
    }
    // A missing node counts as not shown, so an EXPECT_FALSE on this passes for a hidden part and
    // for an absent one alike.
    static bool shown(engine::Node* node) { return node != nullptr && node->isVisible(); }

    engine::RefPtr<CardOpener> opener = engine::createWithInit<CardOpener>();
};

TEST_F(GardenRoadCard, OnTheOwnGardenTheCardCarriesItsButtons)
{
    // Other units are removed so that none of them can push party0 about or take the press in its
    // place.
    keepOnly({"party0"});
    GardenUnitDetailLayer* card = openCard(true);
    ASSERT_NE(card, nullptr) << "a long press on the unit opens its card";
    EXPECT_TRUE(shown(card->getLeaderButton()));
    EXPECT_TRUE(shown(card->getLockButton()));
    EXPECT_TRUE(shown(card->getMixButton()));
    EXPECT_FALSE(shown(card->getLeaderIcon()));
    EXPECT_FALSE(shown(card->getEqIcon()));
    const DumpTree tree = dump();
    // The texts are gathered below the card alone, so the same words elsewhere in the scene could
    // not satisfy the checks.
    const std::vector<std::string> texts = tree.shownTexts(tree.ofKind("GardenUnitDetail").at(0));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "12 / 40"), texts.end()) << "level of the card";
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1200"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "+150"), texts.end());
}

TEST_F(GardenRoadCard, OnAnotherPlayersGardenTheCardShowsIcons)
{
    keepOnly({"party0"});
    GardenUnitDetailLayer* card = openCard(false);
    ASSERT_NE(card, nullptr);
    // The reverse of the own garden: the three buttons are gone, and the leader and equipment
    // icons appear in the same card.
    EXPECT_FALSE(shown(card->getLeaderButton()));
    EXPECT_FALSE(shown(card->getLockButton()));
    EXPECT_FALSE(shown(card->getMixButton()));
    EXPECT_TRUE(shown(card->getLeaderIcon())) << "the unit leads its party";
    EXPECT_TRUE(shown(card->getEqIcon()));
    const DumpTree tree = dump();
    const std::vector<std::string> texts = tree.shownTexts(tree.ofKind("GardenUnitDetail").at(0));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "12 / 40"), texts.end());
}

} // namespace
