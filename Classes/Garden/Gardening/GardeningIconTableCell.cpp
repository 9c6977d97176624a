/*
 * Wraps one observer-made icon in a table cell that can be reused for another item: init makes the
 * icon once, and update only gives it new data.
 */
#include "Garden/Gardening/GardeningIconTableCell.h"

#include "Garden/Gardening/GardeningIconObserver.h"

#include "engine/platform/Log.h"

GardeningIconTableCell* GardeningIconTableCell::create(GardeningIconObserver* observer)
{
    return engine::createWithInit<GardeningIconTableCell>(observer);
}

GardeningIconTableCell::~GardeningIconTableCell() = default;

bool GardeningIconTableCell::init(GardeningIconObserver* observer)
{
    if (!CustomTableViewCell::init()) {
        return false;
    }
    // The factory also sets the observer on the icon, so taps go straight to it and do not pass
    // through the cell.
    _icon = GardeningIcon::createDependingOnObserver(observer);
    if (!_icon) {
        engine::Log::error("GardeningIconTableCell", "the observer gave no icon");
        return false;
    }
    addChild(_icon.get());
    return true;
}

void GardeningIconTableCell::update(const GardeningIcon::Parameter& parameter)
{
    _icon->setParameter(parameter);
    _icon->update();
    _icon->setPosition(engine::Vec2(kIconCentre, kIconCentre));
}
