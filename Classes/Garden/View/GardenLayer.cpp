/*
 * Builds a garden's objects from its dictionary and runs the collision pass over them on every
 * update. Gardener creates the objects; this layer then enters them in its container, makes them
 * its children, starts them, and hands their collision nodes to the collision list, so each object
 * is known in three places that must stay in step. Balloon texts are kept by the layer and only
 * pointed to by the units. Later additions take the same path as still objects, without a new
 * set-up. Building also trims the skeleton cache to what is on show.
 */
#include "Garden/View/GardenLayer.h"

#include "Garden/View/CollisionNode.h"
#include "Garden/View/CollisionNodeManager.h"
#include "Garden/View/GardenLayerResourceDelegate.h"
#include "Garden/View/GardenObjectContainer.h"
#include "Garden/View/Gardener.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "Resource/MotionResources.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

namespace {

// The garden objects of an array; anything else in it is passed over.
template <typename Visit> void forEachObject(engine::Array* objects, Visit visit)
{
    // Null counts as an empty array, so callers can pass on what a lookup gave them without
    // checking it.
    if (objects == nullptr) {
        return;
    }
    for (engine::Ref* element : *objects) {
        if (auto* object = dynamic_cast<GardenObject*>(element)) {
            visit(object);
        }
    }
}

} // namespace

GardenLayer* GardenLayer::create()
{
    return engine::createWithInit<GardenLayer>();
}

GardenLayer::~GardenLayer() = default;

bool GardenLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    _objects = GardenObjectContainer::create();
    _collisionList = CollisionNodeManager::create();
    // The other methods use both members without a null check, so the layer must not come into use
    // when either is missing.
    return _objects && _collisionList;
}

void GardenLayer::onEnter()
{
    engine::Layer::onEnter();
    // This runs each time the layer enters the stage, not once per layer, so the character ID list
    // is reset on every entry.
    initMotionResources();
}

void GardenLayer::update(float dt)
{
    (void)dt;
    // The pass works on the objects as they stand now, so the elapsed time plays no part in it.
    checkCollision();
}

void GardenLayer::initMotionResources()
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    resources->createDirectoryOfBattleTemp();
    // The temporary folder is made in any case; only the ID list depends on the motion resources
    // being there.
    if (MotionResources* motions = resources->getMotionResources()) {
        motions->resetCharacterIDList();
    }
}

void GardenLayer::setup(engine::Dictionary* garden)
{
    // Null returns before anything is touched: the earlier garden stays, and its collision pass
    // keeps running.
    if (garden == nullptr) {
        return;
    }
    // No pass may run over a half-built garden.
    unscheduleUpdate();
    _objects->removeAll();
    _collisionList->removeAll();

    // The texts must be in place before the units are built, because setupPartySerif and
    // setupGuestSerif read them from the layer.
    setSerifs(Gardener::pickOutSerifData(garden));

    UnitMasterData* unitMaster = QOXStaticDataCollection::sharedInstance()->getUnitMaster();
    engine::Dictionary* units = Gardener::pickOutUnitData(garden);

    engine::Array* party = Gardener::createParty(units, unitMaster);
    _objects->add(party);
    setupActiveObjects(this, party);
    setupPartySerif(party);

    engine::Array* guests = Gardener::createGuests(units, unitMaster);
    _objects->add(guests);
    setupActiveObjects(this, guests);
    setupGuestSerif(guests);

    engine::Array* stills = Gardener::createStillObjects(garden, unitMaster);
    _objects->add(stills);
    setupPositionFixedObjects(this, stills);

    engine::Array* frames = Gardener::createOuterFrames(garden);
    _objects->add(frames);
    setupPositionFixedObjects(this, frames);

    // By now the container holds units, still objects and frames alike, so the debug flags and the
    // collision list are served in one go for all of them.
    engine::Array* all = _objects->getObjects();
    Gardener::applyDebugMode(all, garden);
    addCollidersToManager(all);
    updateMotionResourceCaches();
    // Updates start last, when every collision node has joined the list and the cache has been
    // trimmed.
    scheduleUpdate();
}

void GardenLayer::setSerifs(engine::Dictionary* serifs)
{
    // Setting the same dictionary again changes nothing; going on would take the texts from units
    // that may still use them.
    if (serifs == _serifs.get()) {
        return;
    }
    // The objects only point into the texts this layer keeps: objects still standing here from an
    // earlier set-up would otherwise point into texts that are about to go.
    for (engine::Node* child : getChildren()) {
        if (auto* object = dynamic_cast<GardenObject*>(child)) {
            object->setSerif(nullptr);
        }
    }
    _serifs = serifs;
}

void GardenLayer::setupActiveObjects(engine::Node* parent, engine::Array* objects)
{
    if (parent == nullptr) {
        return;
    }
    forEachObject(objects, [parent](GardenObject* object) {
        // The object joins its parent before startup(), so it already has a place in the tree when
        // it starts. The container is not touched here; callers add the array to it themselves.
        parent->addChild(object);
        object->startup();
    });
}

void GardenLayer::setupPositionFixedObjects(engine::Node* parent, engine::Array* objects)
{
    // Still objects and frames start like units; only their startup() differs.
    setupActiveObjects(parent, objects);
}

void GardenLayer::setupPartySerif(engine::Array* party)
{
    // Without texts the lookup is skipped, and the null makes setupObjectSerif leave the units as
    // they are.
    setupObjectSerif(_serifs ? Gardener::pickOutPartyData(_serifs.get()) : nullptr, party);
}

void GardenLayer::setupGuestSerif(engine::Array* guests)
{
    setupObjectSerif(_serifs ? Gardener::pickOutGuestsData(_serifs.get()) : nullptr, guests);
}

void GardenLayer::setupObjectSerif(engine::Array* texts, engine::Array* objects)
{
    if (texts == nullptr || objects == nullptr || texts->count() == 0) {
        return;
    }
    // Pairs by index: a short text list leaves the last objects without balloon texts.
    const std::size_t pairs = std::min(texts->count(), objects->count());
    for (std::size_t index = 0; index < pairs; ++index) {
        auto* object = dynamic_cast<GardenObject*>(objects->getObjectAtIndex(index));
        auto* serif = dynamic_cast<engine::Array*>(texts->getObjectAtIndex(index));
        // An entry of another class is skipped but still uses up its index, so the pairs after it
        // do not shift.
        if (object != nullptr && serif != nullptr) {
            object->setSerif(serif);
        }
    }
}

void GardenLayer::addCollidersToManager(engine::Array* objects)
{
    forEachObject(objects, [this](GardenObject* object) { _collisionList->add(object->getCollisionNode()); });
}

void GardenLayer::checkCollision()
{
    // The order matters: areas are brought up to date and old results reset before the tests run,
    // and objects are notified only after the results have been applied.
    _collisionList->updateAreaAll();
    _collisionList->resetResultAll();
    _collisionList->checkAll();
    _collisionList->updateWithResultAll();
    _collisionList->notifyCollidedIfNeededAll();
}

void GardenLayer::updateMotionResourceCaches()
{
    engine::Array* units = _objects->pickByType(GardenObject::TypeUnit);
    MotionResources* motions = ResourcesManager::sharedManager()->getMotionResources();
    // Without units on show the host would keep nothing, and the cache would go whole.
    if (units == nullptr || units->count() == 0 || motions == nullptr) {
        return;
    }
    if (_resourceDelegate != nullptr) {
        // The delegate has its say before the trim, since reduceCache() drops every skeleton that
        // no keep list names. Without a delegate the trim still runs, with the keep lists as they
        // stand.
        _resourceDelegate->beforeUpdateMotionResourceCaches(units, motions);
    }
    reduceCache();
}

void GardenLayer::reduceCache()
{
    // The motion resources are looked up again because this method can also be called on its own.
    if (MotionResources* motions = ResourcesManager::sharedManager()->getMotionResources()) {
        motions->removeSpineDataToLeaveKeepIds();
    }
}

void GardenLayer::removeObjectsByType(GardenObject::Type type)
{
    // The picked array is held for the whole loop, while each step takes an object out of the
    // garden.
    engine::RefPtr<engine::Array> matching = _objects->pickByType(type);
    forEachObject(matching.get(), [this](GardenObject* object) { Gardener::removeGardenObject(this, object); });
}

void GardenLayer::addOuterFrames(engine::Array* list, engine::Dictionary* garden)
{
    // The frames come from the list alone; the garden dictionary is used only for its debug flags.
    addBuiltObjects(Gardener::createNoEntryArea(list), garden);
}

void GardenLayer::addObjects(engine::Array* list, engine::Dictionary* garden, UnitMasterData* unitMaster)
{
    addBuiltObjects(Gardener::createSpriteObjects(list, unitMaster), garden);
}

void GardenLayer::addBuiltObjects(engine::Array* objects, engine::Dictionary* garden)
{
    if (objects == nullptr) {
        return;
    }
    // This follows the order of setup(): container, layer and start, debug flags, collision list.
    // It neither clears the garden nor schedules updates, so the new objects take part in the pass
    // only if setup() has started it.
    _objects->add(objects);
    setupPositionFixedObjects(this, objects);
    Gardener::applyDebugMode(objects, garden);
    addCollidersToManager(objects);
}
