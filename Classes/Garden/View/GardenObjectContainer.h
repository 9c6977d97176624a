#pragma once

#include "Garden/View/GardenObject.h"
#include "Garden/View/GardenObjectParameter.h"
#include "engine/base/Array.h"
#include "engine/base/Ref.h"

class GardenObjectEditEventListener;
class GardenObjectEffectEventListener;

// The objects of one garden in the order they were added, with setters that reach one object or
// all of them and lookups by type, owned unit and guest frame.
class GardenObjectContainer : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(GardenObjectContainer)

    GardenObjectContainer() = default;
    ~GardenObjectContainer() override = default;

    virtual bool init();

    // Null objects and arrays are ignored; array elements that are not garden objects too.
    void add(GardenObject* object);
    void add(engine::Array* objects);
    void remove(GardenObject* object);
    void remove(engine::Array* objects);
    void removeAll();
    // Kept by the container, in order.
    engine::Array* getObjects() const { return _objects.get(); }

    // A new autoreleased array of the objects of that type, in order.
    engine::Array* pickByType(GardenObject::Type type) const;

    void setMode(GardenObject* object, GardenObjectParameter::Mode mode);
    void setModeAll(GardenObjectParameter::Mode mode);
    void setSwallowTouch(GardenObject* object, bool swallow);
    void setSwallowTouchAll(bool swallow);
    void setEditEventListener(GardenObject* object, GardenObjectEditEventListener* listener);
    void setEditEventListenerAll(GardenObjectEditEventListener* listener);
    void setEffectEventListener(GardenObject* object, GardenObjectEffectEventListener* listener);
    void setEffectEventListenerAll(GardenObjectEffectEventListener* listener);
    void addTouchEventListener(GardenObject* object, engine::Ref* listener);
    void addTouchEventListenerAll(engine::Ref* listener);
    void removeTouchEventListener(GardenObject* object, engine::Ref* listener);
    void removeTouchEventListenerAll(engine::Ref* listener);
    void setLongTouchSeconds(GardenObject* object, double seconds);
    void setLongTouchSecondsAll(double seconds);

    // The first object whose unit is the owned unit of that id; null when none.
    GardenObject* getObjectByMemberCardId(long long memberCardId) const;
    // The first object with that guest frame number; null when none.
    GardenObject* getObjectByGuestFrameNumber(int number) const;

private:
    template <typename Apply> void forEach(Apply apply) const;

    engine::RefPtr<engine::Array> _objects;
};
