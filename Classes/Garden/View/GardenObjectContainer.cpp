/*
 * Keeps a garden's objects in a list and passes settings on to them. Apart from removeAll, each
 * method ending in All runs its single-object counterpart through forEach, so the null checks sit
 * in the single version. forEach walks a copy of the list, while the two lookups walk the list
 * itself and stop at the first match. init has to succeed first, because the methods that use the
 * list do not test it.
 */
#include "Garden/View/GardenObjectContainer.h"

#include "Core/Touch/GardenTouchLayer.h"
#include "Core/Touch/TouchUtils.h"
#include "QOX/Unit/QOXUnit.h"

bool GardenObjectContainer::init()
{
    _objects = engine::Array::create();
    return static_cast<bool>(_objects);
}

template <typename Apply> void GardenObjectContainer::forEach(Apply apply) const
{
    // A step may change the container (an object removing itself); the objects held now are done.
    engine::RefPtr<engine::Array> objects(_objects->shallowCopy());
    // An object removed during the walk is still visited, and one added during it is not.
    for (engine::Ref* element : *objects) {
        if (auto* object = dynamic_cast<GardenObject*>(element)) {
            apply(object);
        }
    }
}

void GardenObjectContainer::add(GardenObject* object)
{
    if (object) {
        _objects->addObject(object);
    }
}

void GardenObjectContainer::add(engine::Array* objects)
{
    if (!objects) {
        return;
    }
    for (engine::Ref* element : *objects) {
        // An element of another type becomes null in the cast, and the single add ignores null.
        add(dynamic_cast<GardenObject*>(element));
    }
}

void GardenObjectContainer::remove(GardenObject* object)
{
    if (object) {
        _objects->removeObject(object);
    }
}

void GardenObjectContainer::remove(engine::Array* objects)
{
    if (!objects) {
        return;
    }
    // The array may be the container's own list.
    engine::RefPtr<engine::Array> copy(objects->shallowCopy());
    // Walking that list directly would take elements away under the loop.
    for (engine::Ref* element : *copy) {
        remove(dynamic_cast<GardenObject*>(element));
    }
}

void GardenObjectContainer::removeAll()
{
    // This empties the list but does not take the nodes out of their parent.
    _objects->removeAllObjects();
}

engine::Array* GardenObjectContainer::pickByType(GardenObject::Type type) const
{
    // Without a match the caller gets an empty array, not null. It is autoreleased, so a caller
    // that keeps it must retain it.
    engine::Array* picked = engine::Array::create();
    forEach([&](GardenObject* object) {
        if (object->getType() == type) {
            picked->addObject(object);
        }
    });
    return picked;
}

void GardenObjectContainer::setMode(GardenObject* object, GardenObjectParameter::Mode mode)
{
    if (object) {
        object->setRunningMode(mode);
    }
}

void GardenObjectContainer::setModeAll(GardenObjectParameter::Mode mode)
{
    forEach([&](GardenObject* object) { setMode(object, mode); });
}

void GardenObjectContainer::setSwallowTouch(GardenObject* object, bool swallow)
{
    // The setting is not remembered for an object without a touch node; a node attached later does
    // not receive it.
    if (object && object->getTouchNode()) {
        object->getTouchNode()->setSwallow(swallow);
    }
}

void GardenObjectContainer::setSwallowTouchAll(bool swallow)
{
    forEach([&](GardenObject* object) { setSwallowTouch(object, swallow); });
}

void GardenObjectContainer::setEditEventListener(GardenObject* object, GardenObjectEditEventListener* listener)
{
    if (object) {
        // GardenObject ignores a null listener, so passing null here or to the All version keeps
        // the earlier one. The effect listener behaves the same way.
        object->setEditEventListener(listener);
    }
}

void GardenObjectContainer::setEditEventListenerAll(GardenObjectEditEventListener* listener)
{
    forEach([&](GardenObject* object) { setEditEventListener(object, listener); });
}

void GardenObjectContainer::setEffectEventListener(GardenObject* object, GardenObjectEffectEventListener* listener)
{
    if (object) {
        object->setEffectEventListener(listener);
    }
}

void GardenObjectContainer::setEffectEventListenerAll(GardenObjectEffectEventListener* listener)
{
    forEach([&](GardenObject* object) { setEffectEventListener(object, listener); });
}

void GardenObjectContainer::addTouchEventListener(GardenObject* object, engine::Ref* listener)
{
    if (object) {
        // The object takes only listeners of its touch listener type; another Ref is ignored
        // without any report.
        object->addTouchEventListener(listener);
    }
}

void GardenObjectContainer::addTouchEventListenerAll(engine::Ref* listener)
{
    forEach([&](GardenObject* object) { addTouchEventListener(object, listener); });
}

void GardenObjectContainer::removeTouchEventListener(GardenObject* object, engine::Ref* listener)
{
    if (object) {
        object->removeTouchEventListener(listener);
    }
}

void GardenObjectContainer::removeTouchEventListenerAll(engine::Ref* listener)
{
    forEach([&](GardenObject* object) { removeTouchEventListener(object, listener); });
}

void GardenObjectContainer::setLongTouchSeconds(GardenObject* object, double seconds)
{
    // The touch layer makes its gesture state when it enters the stage; before that there is
    // nothing to tune.
    if (object && object->getTouchNode() && object->getTouchNode()->getTouchUtils()) {
        // The value is not stored for later, so a call made before the layer is on stage has to be
        // repeated.
        object->getTouchNode()->getTouchUtils()->setLongTouchSeconds(seconds);
    }
}

void GardenObjectContainer::setLongTouchSecondsAll(double seconds)
{
    forEach([&](GardenObject* object) { setLongTouchSeconds(object, seconds); });
}

GardenObject* GardenObjectContainer::getObjectByMemberCardId(long long memberCardId) const
{
    for (engine::Ref* element : *_objects) {
        auto* object = dynamic_cast<GardenObject*>(element);
        // The unit is tested before its id is read, because an object may have none set.
        if (object && object->getUnit() && object->getUnit()->getParameter().t_member_card_id == memberCardId) {
            return object;
        }
    }
    return nullptr;
}

GardenObject* GardenObjectContainer::getObjectByGuestFrameNumber(int number) const
{
    for (engine::Ref* element : *_objects) {
        auto* object = dynamic_cast<GardenObject*>(element);
        // The number starts at 0 in each object, so a search for 0 finds the first object that was
        // never given one.
        if (object && object->getGuestFrameNumber() == number) {
            return object;
        }
    }
    return nullptr;
}
