#pragma once

#include "Garden/Edit/GardenEditCategoryBehavior.h"

// The guest slots row: the open slots with their guests, then the next slot for sale. A tapped
// slot is emptied at once, marked and opens the deploy list whose chosen guest goes onto it.
class GardenEditGuestDeployCategoryBehavior : public GardenEditCategoryBehavior {
public:
    // The entry types of this row.
    static constexpr int kTypeSlot = 1;
    static constexpr int kTypeSlotForSale = 2;
    static constexpr const char* kEmptySlotIcon = "phtml/sp/image/com/select.png";

    ENGINE_CREATE_FUNC(GardenEditGuestDeployCategoryBehavior)

    Parameters createMenuIconParams() override;
    void onInactiveted() override;
    void tappedMenuIcon(int id, int type) override;
    void tappedBackButton() override;
    GardenEditCategory getCategory() const override { return GardenEditCategories::GuestDeploy; }

    void tappedMenuIconByFrameSet(int slot);
    void tappedMenuIconByFrameAdd(int itemId);
    // The entry shown as selected; 0 and 0 mark none.
    int getSelectedType() const { return _selectedType; }
    int getSelectedId() const { return _selectedId; }

private:
    int _selectedType = 0;
    int _selectedId = 0;
};
