#pragma once

class GardenEditMenuIcon;

// What the owner of a row of editor icons hears from them, and how it chooses the icons its
// cells make.
class GardenEditMenuIconObserver {
public:
    virtual ~GardenEditMenuIconObserver() = default;

    // A new icon of the owner's own kind, for the cells that make icons for it.
    virtual GardenEditMenuIcon* GardenEditMenuIconToCreation() = 0;
    virtual void tappedIcon(GardenEditMenuIcon* /*icon*/) {}
    virtual void longTappedIcon(GardenEditMenuIcon* /*icon*/) {}
};
