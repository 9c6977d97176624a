#pragma once

class GardenEditGuestListLayer;
class GardenEditMenuIcon;

// What the editor hears from its guest list panel: the panel only reports, and the editor decides
// what each button or tapped guest means for the list shown.
class GardenEditGuestListLayerObserver {
public:
    virtual ~GardenEditGuestListLayerObserver() = default;

    virtual void onSwitchedAttrFilter(GardenEditGuestListLayer* list) = 0;
    virtual void onSwitchedRarityFilter(GardenEditGuestListLayer* list) = 0;
    virtual void onSwitchedHistoryFilter(GardenEditGuestListLayer* list) = 0;
    virtual void onRemovedGuest(GardenEditGuestListLayer* list) = 0;
    // The icon's record carries the guest's item id.
    virtual void onSelectedExchangeGuest(GardenEditGuestListLayer* list, GardenEditMenuIcon* icon) = 0;
};
