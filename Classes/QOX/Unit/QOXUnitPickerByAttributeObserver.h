#pragma once

class QOXUnit;
class QOXUnitPickerByAttribute;

// The page behind an attribute picker: hears the unit tapped and the attribute tab chosen.
class QOXUnitPickerByAttributeObserver {
public:
    virtual ~QOXUnitPickerByAttributeObserver() = default;

    virtual void pickupUnit(QOXUnit* /*unit*/, QOXUnitPickerByAttribute* /*picker*/) {}
    virtual void pickupAttribute(int /*attribute*/, QOXUnitPickerByAttribute* /*picker*/) {}
};
