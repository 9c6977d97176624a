#pragma once

#include "Garden/Edit/GardenEditCategoryBehavior.h"

// Guest exchange: no row; the exchange list of guests for sale is shown while it lasts.
class GardenEditGuestExchangeCategoryBehavior : public GardenEditCategoryBehavior {
public:
    ENGINE_CREATE_FUNC(GardenEditGuestExchangeCategoryBehavior)

    Parameters createMenuIconParams() override;
    void onActiveted() override;
    void onInactiveted() override;
    void tappedMenuIcon(int id, int type) override;
    void tappedBackButton() override;
    GardenEditCategory getCategory() const override { return GardenEditCategories::GuestExchange; }
};
