#pragma once

#include "Core/Widget/QOXIconList.h"

#include <string>

// The guest list panel's table: rows of guest icons, which can say which icons are on screen
// (getUsedIcons, null when no row is in use).
class GardenEditGuestIconList : public QOXIconList {
public:
    ENGINE_CREATE_FUNC(GardenEditGuestIconList)

    GardenEditGuestIconList() = default;
    ~GardenEditGuestIconList() override;

    bool init() override;

    std::string getDumpClassName() const override { return "GardenEditGuestIconList"; }
};
