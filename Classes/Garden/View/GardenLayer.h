#pragma once

#include "Garden/View/GardenObject.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class Node;
} // namespace engine

class CollisionNodeManager;
class GardenLayerResourceDelegate;
class GardenObjectContainer;
class UnitMasterData;

// The layer in which the garden objects live. It builds every object of a garden dictionary, gives
// party and guest units their balloon texts, keeps the objects in a container and their collision
// nodes in a collision list, runs the collision pass every frame and keeps the skeleton cache down
// to the units on show with the help of its host.
class GardenLayer : public engine::Layer {
public:
    // An autoreleased layer with an empty container and collision list; null when init fails.
    static GardenLayer* create();

    GardenLayer() = default;
    ~GardenLayer() override;

    bool init() override;
    // Prepares the motion-resource folders the unit pictures load from.
    void onEnter() override;
    // One collision pass.
    void update(float dt) override;

    std::string getDumpClassName() const override { return "GardenLayer"; }

    // Builds the objects of the garden dictionary; nothing for null. Objects of an earlier set-up
    // are forgotten by the container and the collision list but stay children: the caller removes
    // them first (Gardener::removeGardenObjectAll).
    void setup(engine::Dictionary* garden);
    // Retains the new balloon texts and releases the old ones; objects on the layer lose the
    // texts they had from the old ones.
    void setSerifs(engine::Dictionary* serifs);
    engine::Dictionary* getSerifs() const { return _serifs.get(); }

    // Removes every object of that type from the container, the collision list and the layer.
    void removeObjectsByType(GardenObject::Type type);
    // Builds outer frames from the list, adds and starts them, applies the garden's debug flags and
    // lets their collision nodes join the pass.
    void addOuterFrames(engine::Array* list, engine::Dictionary* garden);
    // The same for still objects; a null master table gives objects without units.
    void addObjects(engine::Array* list, engine::Dictionary* garden, UnitMasterData* unitMaster);

    // Areas, results, tests, sorting and notifications over the collision list, in that order.
    void checkCollision();
    // Tells the delegate the units on show and trims the cache; nothing without units or without
    // motion resources.
    void updateMotionResourceCaches();
    // Drops every cached skeleton that no keep list names.
    void reduceCache();

    GardenObjectContainer* getObjectContainer() const { return _objects.get(); }
    CollisionNodeManager* getCollisionNodeManager() const { return _collisionList.get(); }
    // Not owned.
    void setResourceDelegate(GardenLayerResourceDelegate* delegate) { _resourceDelegate = delegate; }
    GardenLayerResourceDelegate* getResourceDelegate() const { return _resourceDelegate; }

protected:
    // Adds each garden object of the array to the container, to the parent as a child and starts it.
    void setupActiveObjects(engine::Node* parent, engine::Array* objects);
    void setupPositionFixedObjects(engine::Node* parent, engine::Array* objects);
    // Pairs the party units (guest units) with the balloon texts of the same name.
    void setupPartySerif(engine::Array* party);
    void setupGuestSerif(engine::Array* guests);
    // Object i gets text array i as far as both arrays reach; the rest get none.
    void setupObjectSerif(engine::Array* texts, engine::Array* objects);
    // Every object's collision node joins the collision list.
    void addCollidersToManager(engine::Array* objects);
    void initMotionResources();

private:
    // Adds the objects to the container, the layer and the pass after the debug flags, and starts them.
    void addBuiltObjects(engine::Array* objects, engine::Dictionary* garden);

    engine::RefPtr<GardenObjectContainer> _objects;
    engine::RefPtr<CollisionNodeManager> _collisionList;
    GardenLayerResourceDelegate* _resourceDelegate = nullptr;
    engine::RefPtr<engine::Dictionary> _serifs;
};
