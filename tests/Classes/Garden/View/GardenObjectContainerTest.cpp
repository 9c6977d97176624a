/*
 * Fills a container with two units, a still thing and an outer frame, and checks how it keeps,
 * finds and changes them. The objects stand on a running scene, so they outlive their removal from
 * the container and can be added again. Insertion order matters throughout: it decides the order
 * of picked lists and which object wins a lookup that several match. The setters are tried on one
 * object and on the whole container, including objects that lack the part being set.
 */
#include "Classes/Garden/View/GardenObjectScene.h"

#include "Core/Touch/TouchUtils.h"
#include "Garden/View/GardenObjectContainer.h"
#include "QOX/Unit/QOXUnit.h"
#include "engine/base/Array.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Vec2;
using gardenobjecttest::GardenObjectScene;

namespace {

class GardenObjectContainerTest : public GardenObjectScene {
protected:
    void SetUp() override
    {
        // The base class has to go first, because placing an object uses its scene and its
        // collision manager.
        GardenObjectScene::SetUp();
        container = GardenObjectContainer::create();
        first = unit("u1", Vec2(100.0f, 100.0f));
        thing = still("s", Vec2(200.0f, 100.0f));
        frame = place<GardenObjectOuterFrame>("f", Vec2(300.0f, 100.0f));
        second = unit("u2", Vec2(400.0f, 100.0f));
        // The order becomes u1, s, f, u2, which the name lists and the lookups below rely on.
        for (GardenObject* object : all()) {
            container->add(object);
        }
    }

    std::vector<GardenObject*> all() const { return {first, thing, frame, second}; }

    // The cast is unchecked, so the array may hold garden objects only.
    static std::vector<std::string> namesOf(const engine::Array* objects)
    {
        std::vector<std::string> names;
        for (engine::Ref* element : *objects) {
            names.push_back(static_cast<GardenObject*>(element)->getName());
        }
        return names;
    }

    // The container is held by a counted reference. The four objects below are plain pointers,
    // kept alive by the scene they were placed on.
    engine::RefPtr<GardenObjectContainer> container;
    GardenObjectAction* first = nullptr;
    GardenObjectPositionFixed* thing = nullptr;
    GardenObjectOuterFrame* frame = nullptr;
    GardenObjectAction* second = nullptr;
};

TEST_F(GardenObjectContainerTest, KeepsObjectsInOrderAndPicksByType)
{
    EXPECT_EQ(namesOf(container->pickByType(GardenObject::TypeUnit)), (std::vector<std::string>{"u1", "u2"}));
    EXPECT_EQ(namesOf(container->pickByType(GardenObject::TypeStill)), (std::vector<std::string>{"s"}));

    container->remove(thing);
    // Adding null changes nothing. The cast is needed because a bare nullptr would fit both the
    // object and the array overload.
    container->add(static_cast<GardenObject*>(nullptr));
    EXPECT_EQ(namesOf(container->getObjects()), (std::vector<std::string>{"u1", "f", "u2"}));

    // Arrays: what is not a garden object is left out, and the container's own list can be removed.
    engine::Array* more = engine::Array::create();
    more->addObject(thing);
    more->addObject(engine::Array::create());
    // The thing was removed above, so it returns at the end of the list and not at its old second
    // place.
    container->add(more);
    EXPECT_EQ(namesOf(container->getObjects()), (std::vector<std::string>{"u1", "f", "u2", "s"}));
    // Here the list being walked is the list being emptied. A plain forward walk would skip the
    // neighbour of each removed element, and the count of 0 shows that nothing is left behind.
    container->remove(container->getObjects());
    EXPECT_EQ(container->getObjects()->count(), 0u);
    // Puts the thing back so that removeAll has something to remove.
    container->add(more);
    container->removeAll();
    EXPECT_EQ(container->getObjects()->count(), 0u);
}

TEST_F(GardenObjectContainerTest, FindsObjectsByOwnedUnitAndGuestFrame)
{
    // Two separate units share card id 9001, so the lookup has to go by the id and not by the
    // pointer.
    QOXUnit* owned = QOXUnit::create(1);
    owned->getParameter().t_member_card_id = 9001;
    QOXUnit* same = QOXUnit::create(1);
    same->getParameter().t_member_card_id = 9001;
    thing->setUnit(same);
    second->setUnit(owned);
    second->setGuestFrameNumber(2);
    frame->setGuestFrameNumber(2);

    // With two matches the earlier object wins: the thing is second in the list and u2 fourth. In
    // the same way the frame, third in the list, wins guest number 2 over u2. The other objects
    // were given no unit, and the search has to get past them.
    EXPECT_EQ(container->getObjectByMemberCardId(9001), thing);
    EXPECT_EQ(container->getObjectByMemberCardId(1), nullptr);
    EXPECT_EQ(container->getObjectByGuestFrameNumber(2), frame);
    EXPECT_EQ(container->getObjectByGuestFrameNumber(3), nullptr);
}

TEST_F(GardenObjectContainerTest, SettersReachOneObjectOrAll)
{
    container->setMode(thing, GardenObjectParameter::Arrange);
    EXPECT_TRUE(thing->getParameter()->isThisMode(GardenObjectParameter::Arrange));
    EXPECT_TRUE(first->getParameter()->isThisMode(GardenObjectParameter::Normal));
    container->setModeAll(GardenObjectParameter::Edit);
    for (GardenObject* object : all()) {
        EXPECT_TRUE(object->getParameter()->isThisMode(GardenObjectParameter::Edit)) << object->getName();
    }

    // The frame has no touch area and is passed over.
    container->setSwallowTouchAll(true);
    container->setLongTouchSecondsAll(0.5);
    for (GardenObject* object : std::vector<GardenObject*>{first, thing, second}) {
        EXPECT_TRUE(object->getTouchNode()->isSwallow()) << object->getName();
        EXPECT_DOUBLE_EQ(object->getTouchNode()->getTouchUtils()->getLongTouchSeconds(), 0.5) << object->getName();
    }
    // A later call for one object overrides what was set for all.
    container->setSwallowTouch(first, false);
    EXPECT_FALSE(first->getTouchNode()->isSwallow());

    // Two different listeners are used, so a setter that stored one in the other's place would be
    // noticed.
    auto* editor = listener("ed");
    auto* speaker = listener("e");
    container->setEditEventListenerAll(editor);
    container->setEffectEventListenerAll(speaker);
    for (GardenObject* object : all()) {
        EXPECT_EQ(object->getEditEventListener(), editor);
        EXPECT_EQ(object->getEffectEventListener(), speaker);
    }

    auto* hearer = listener("a");
    container->addTouchEventListenerAll(hearer);
    for (GardenObject* object : all()) {
        EXPECT_EQ(object->getTouchEventListeners()->count(), 1u);
    }
    // The first unit loses its listener here, so the removal for all that follows meets an object
    // that no longer has it and must still leave every count at 0.
    container->removeTouchEventListener(first, hearer);
    EXPECT_EQ(first->getTouchEventListeners()->count(), 0u);
    container->removeTouchEventListenerAll(hearer);
    for (GardenObject* object : all()) {
        EXPECT_EQ(object->getTouchEventListeners()->count(), 0u);
    }
}

TEST_F(GardenObjectContainerTest, LongTouchTimeSetBeforeTheGardenIsShownIsIgnored)
{
    GardenObjectAction* offStage = GardenObjectAction::create();
    // The object gets a touch area but is never added to the scene. Its touch node then has no
    // touch utils, and the setter must pass over it while still reaching the objects on stage.
    dress(offStage, "o", Vec2::ZERO, engine::Size(10.0f, 10.0f));
    container->add(offStage);
    container->setLongTouchSecondsAll(0.5);
    EXPECT_EQ(offStage->getTouchNode()->getTouchUtils(), nullptr);
    EXPECT_DOUBLE_EQ(first->getTouchNode()->getTouchUtils()->getLongTouchSeconds(), 0.5);
}

} // namespace
