#pragma once

#include "Core/Touch/GardenTouchLayer.h"
#include "Garden/Image/GardenImageNone.h"
#include "Garden/View/CollisionNode.h"
#include "Garden/View/CollisionNodeManager.h"
#include "Garden/View/GardenAction.h"
#include "Garden/View/GardenActionDirector.h"
#include "Garden/View/GardenActionList.h"
#include "Garden/View/GardenObject.h"
#include "Garden/View/GardenObjectAction.h"
#include "Garden/View/GardenObjectEditEventListener.h"
#include "Garden/View/GardenObjectEffectEventListener.h"
#include "Garden/View/GardenObjectOuterFrame.h"
#include "Garden/View/GardenObjectPositionFixed.h"
#include "Garden/View/GardenObjectTouchEventListener.h"
#include "Classes/Garden/View/CollisionScene.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "support/FrameDriver.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace gardenobjecttest {

// Writes down what it hears as "<listener> <what> <object name>" into a log shared by several
// listeners, so a test sees the order in which they were told.
class RecordingListener : public engine::Ref,
                          public GardenObjectTouchEventListener,
                          public GardenObjectEditEventListener,
                          public GardenObjectEffectEventListener {
public:
    RecordingListener(std::string name, std::shared_ptr<std::vector<std::string>> log)
        : name(std::move(name)), log(std::move(log))
    {
        autorelease();
    }

    void tapped(GardenObject* object) override { record("tapped", object); }
    void longTapped(GardenObject* object) override { record("longTapped", object); }
    void remove(GardenObject* object) override
    {
        record("remove", object);
        if (onRemove) {
            onRemove(object);
        }
    }
    void serif(GardenObject* object) override { record("serif", object); }

    std::string name;
    std::shared_ptr<std::vector<std::string>> log;
    // What the gardening page does: takes the object out of its garden while being told.
    std::function<void(GardenObject*)> onRemove;

private:
    void record(const char* what, GardenObject* object) { log->push_back(name + " " + what + " " + object->getName()); }
};

// The id of what the object is doing now, by the class of the director's action (the list makes
// one class per id); 0 for none.
inline int currentActionId(const GardenObject* object)
{
    GardenAction* current = object->getCurrentAction();
    if (!current) {
        return 0;
    }
    engine::RefPtr<GardenActionList> list(GardenActionList::create());
    for (int id = GardenAction::kFirstActionID; id <= GardenAction::kLastActionID; ++id) {
        GardenAction* made = list->createActionById(id);
        if (made && typeid(*made) == typeid(*current)) {
            return id;
        }
    }
    return -1;
}

// The direction the random turn gives an object facing (1, 1) when the draws start at the seed:
// each axis flips when (int)(1 + 10u), capped at 10, is odd. Seeds the generator with it.
inline engine::Vec2 randomTurnFromSeed(long seed)
{
    engine::Random::srand48(seed);
    auto flip = [] {
        int k = static_cast<int>(1.0 + engine::Random::lrand48Fraction() * 10.0);
        return (k > 10 ? 10 : k) % 2 == 1 ? -1.0f : 1.0f;
    };
    const float x = flip();
    const float y = flip();
    engine::Random::srand48(seed);
    return {x, y};
}

// A running scene with a collision manager; objects stand directly on the scene. Their pictures are
// invisible rectangles (the picture kind does not matter to what the object does), their touch
// areas and collision areas as large as the picture, the touch area standing on the position and
// the collision area centred on it, as the garden builds them.
class GardenObjectScene : public collisiontest::CollisionScene {
protected:
    void TearDown() override
    {
        CollisionScene::TearDown();
        kept.clear();
    }

    // Picture, touch area and collision area of that size; not on the scene yet.
    static void dress(GardenObject* object, const std::string& name, const engine::Vec2& position,
                      const engine::Size& size, bool touchable = true)
    {
        object->setName(name);
        object->setPosition(position);
        object->setImageNode(GardenImageNone::create(size));
        if (touchable) {
            GardenTouchLayer* touch = GardenTouchLayer::create(size);
            touch->setIgnoreAnchorPointForPosition(false);
            touch->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
            object->setTouchNode(touch);
        }
        CollisionNode* collision = CollisionNode::create(size);
        collision->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        object->setCollisionNode(collision);
    }

    // On the scene and in the collision list, not started.
    template <typename Kind> Kind* place(const std::string& name, const engine::Vec2& position,
                                         const engine::Size& size = engine::Size(40.0f, 40.0f))
    {
        Kind* object = Kind::create();
        dress(object, name, position, size, object->getType() != GardenObject::TypeOuterFrame);
        scene->addChild(object);
        manager->add(object->getCollisionNode());
        return object;
    }

    GardenObjectAction* unit(const std::string& name, const engine::Vec2& position)
    {
        return place<GardenObjectAction>(name, position);
    }
    GardenObjectPositionFixed* still(const std::string& name, const engine::Vec2& position)
    {
        return place<GardenObjectPositionFixed>(name, position);
    }

    // Kept for the whole test: objects do not own their edit and effect listeners.
    RecordingListener* listener(const std::string& name)
    {
        kept.emplace_back(new RecordingListener(name, log));
        return kept.back().get();
    }

    static engine::Vec2 directionOf(const GardenObject* object)
    {
        const GardenAction::Parameter& movement = object->getParameter()->getParameter();
        return {movement.directionX, movement.directionY};
    }

    // The middle of the object's touch area on the screen.
    static engine::Vec2 middleOfTouch(const GardenObject* object)
    {
        const engine::Rect box = object->getTouchNode()->getBoundingBox();
        return object->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    }

    // The object plays the parameter-driven action with this movement.
    static void drive(GardenObject* object, const engine::Vec2& direction, const engine::Vec2& speed,
                      float seconds, bool directionFixed = false)
    {
        GardenAction::Parameter& movement = object->getParameter()->getParameter();
        movement.directionX = direction.x;
        movement.directionY = direction.y;
        movement.speedX = speed.x;
        movement.speedY = speed.y;
        movement.duration = seconds;
        movement.directionFixed = directionFixed;
        object->getActionDirector()->playById(GardenAction::kDependenceParameter);
    }

    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::vector<engine::RefPtr<RecordingListener>> kept;
    testsupport::TouchInjector touches{driver};
};

} // namespace gardenobjecttest
