#pragma once

#include "Garden/Edit/GardenEditCategoryBehavior.h"

// The main row: one icon per category the data lists; a tap opens that category and back ends
// the edit.
class GardenEditMainCategoryBehavior : public GardenEditCategoryBehavior {
public:
    ENGINE_CREATE_FUNC(GardenEditMainCategoryBehavior)

    // The icon of a category on the main row.
    static const char* iconPathOf(GardenEditCategory category);

    Parameters createMenuIconParams() override;
    void tappedMenuIcon(int id, int type) override;
    void tappedBackButton() override;
    GardenEditCategory getCategory() const override { return GardenEditCategories::Main; }
};
