#pragma once

#include "Garden/Edit/GardenEditCategory.h"

// The editor hears through this which icon of its menu row was tapped: the row's category and
// the icon's id and type.
class GardenEditMenuTableObserver {
public:
    virtual ~GardenEditMenuTableObserver() = default;

    virtual void onTappedMenuIcon(GardenEditCategory category, int id, int type) = 0;
    virtual void onLongTappedMenuIcon(GardenEditCategory /*category*/, int /*id*/, int /*type*/) {}
};
