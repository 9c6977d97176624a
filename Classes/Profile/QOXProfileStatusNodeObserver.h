#pragma once

// Hears a tap or a long tap on the unit icon of a profile's status node.
class QOXProfileStatusNodeObserver {
public:
    virtual ~QOXProfileStatusNodeObserver() = default;

    virtual void selectedUnit() {}
    virtual void selectedUnitWithLongTouch() {}
};
