/*
 * Ties a recycled table cell to one icon: the observer supplies the icon once at init, and each
 * update refits it to the record the cell now stands for.
 */
#include "Garden/Edit/GardenEditMenuCell.h"

#include "Garden/Edit/GardenEditMenuIconLayout.h"
#include "Garden/Edit/GardenEditMenuIconObserver.h"

#include "engine/platform/Log.h"

GardenEditMenuCell* GardenEditMenuCell::create(GardenEditMenuIconObserver* observer)
{
    return engine::createWithInit<GardenEditMenuCell>(observer);
}

GardenEditMenuCell::~GardenEditMenuCell() = default;

bool GardenEditMenuCell::init(GardenEditMenuIconObserver* observer)
{
    if (!CustomTableViewCell::init()) {
        return false;
    }
    _icon = GardenEditMenuIcon::createDependingOnObserver(observer);
    if (!_icon) {
        engine::Log::error("GardenEditMenuCell", "the observer gave no icon");
        return false;
    }
    addChild(_icon.get());
    return true;
}

void GardenEditMenuCell::update(const GardenEditMenuIcon::Parameter& parameter, const engine::Size& cellSize)
{
    // Size and record must be set before the icon's update, because the layout reads both.
    _icon->setContentSize(cellSize);
    _icon->setParameter(parameter);
    // Made on the first update only; a recycled cell keeps its layout.
    if (_icon->getLayout() == nullptr) {
        _icon->setLayout(GardenEditMenuIconLayout::create());
    }
    _icon->update();
    _icon->setPosition(engine::Vec2(cellSize.width / 2, cellSize.height / 2));
}
