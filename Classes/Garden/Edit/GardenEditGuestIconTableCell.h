#pragma once

#include "Core/Widget/QOXIconTableCell.h"

#include <string>
#include <vector>

class GardenEditGuestData;
class GardenEditMenuIcon;
class GardenEditMenuIconObserver;

// One row of the guest list: a fixed number of guest icons side by side, made through the
// observer. A row with fewer guests hides the icons it has no guest for.
class GardenEditGuestIconTableCell : public QOXIconTableCell {
public:
    static constexpr float kIconSide = 100.0f;
    static constexpr float kFirstIconX = 50.0f;
    static constexpr float kIconPitch = 102.0f;
    static constexpr float kDefaultIconPositionY = 50.0f;
    // The top text of a guest with no copy left for another slot.
    static constexpr const char* kAllGuestsText = "All Guests";

    // A row of `count` icons made through the observer; null when the observer gives no icon.
    static GardenEditGuestIconTableCell* create(int count, GardenEditMenuIconObserver* observer);

    GardenEditGuestIconTableCell() = default;
    ~GardenEditGuestIconTableCell() override;

    bool init(int count, GardenEditMenuIconObserver* observer);

    // Icon i shows guest i of the row, or is hidden when the row has none.
    void update(const std::vector<GardenEditGuestData*>& row);

    // The icon at the place, or null outside the row.
    GardenEditMenuIcon* getIconAt(int index) const;
    float getIconPositionY() const { return _iconPositionY; }
    void setIconPositionY(float y) { _iconPositionY = y; }
    GardenEditMenuIconObserver* getIconObserver() const { return _iconObserver; }

    std::string getDumpClassName() const override { return "GardenEditGuestIconTableCell"; }

private:
    float _iconPositionY = 0.0f;
    // Not retained: the panel that made the row outlives it.
    GardenEditMenuIconObserver* _iconObserver = nullptr;
};
