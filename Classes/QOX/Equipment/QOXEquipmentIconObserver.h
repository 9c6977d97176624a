#pragma once

class QOXEquipmentIcon;

// What a page hears from its equipment icons, and how it chooses the icons its lists make.
class QOXEquipmentIconObserver {
public:
    virtual ~QOXEquipmentIconObserver() = default;

    // A new icon of the page's own kind, for the rows that make icons for it.
    virtual QOXEquipmentIcon* equipmentIconToCreation() = 0;
    virtual void tappedIcon(QOXEquipmentIcon* /*icon*/) {}
    virtual void longTappedIcon(QOXEquipmentIcon* /*icon*/) {}
};
