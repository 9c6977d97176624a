/*
 * Lists the open slots, adds the next slot for sale when there is one, and marks the slot tapped
 * last. The entry type decides what an id means: a slot number for an open slot, an item id for
 * one on sale. A tap on an open slot goes through the owner layer, which is given the slot number,
 * removes the guest there and shows the deploy list.
 */
#include "Garden/Edit/GardenEditGuestDeployCategoryBehavior.h"

#include "Core/Text/StringTranslator.h"
#include "Garden/Edit/GardenEditLayer.h"
#include "Garden/Edit/GardenEditorDataSource.h"

GardenEditCategoryBehavior::Parameters GardenEditGuestDeployCategoryBehavior::createMenuIconParams()
{
    Parameters parameters;
    if (data() == nullptr) {
        return parameters;
    }
    const int open = data()->getOpendGuestFrameNum();
    // Slot numbers start at 1 and serve as the entry ids: with 3 open slots the ids are 1, 2 and
    // 3.
    for (int slot = 1; slot <= open; ++slot) {
        GardenEditMenuIcon::Parameter parameter;
        parameter.id = slot;
        parameter.type = kTypeSlot;
        parameter.topText = StringTranslator::withNumbers("Guest #%d", {slot});
        if (GardenEditGuestData* guest = data()->getGuestSetUnit(slot)) {
            parameter.iconPath = guest->getIconPath();
            parameter.ownedCount = guest->getNum();
            parameter.copiesOnSlots = guest->getUse();
        } else {
            parameter.iconPath = kEmptySlotIcon;
        }
        parameters.push_back(parameter);
    }
    if (GardenEditGuestFrameData* forSale = data()->getNextGuestFrame()) {
        GardenEditMenuIcon::Parameter parameter;
        parameter.id = forSale->getItemID();
        parameter.type = kTypeSlotForSale;
        parameter.iconPath = forSale->getIconPath();
        parameter.title = forSale->getTitle();
        parameter.purchased = forSale->getPurchased();
        parameters.push_back(parameter);
    }
    for (auto& parameter : parameters) {
        // Both values are compared because a slot number and an item id may be equal; the initial
        // type 0 matches neither entry type.
        if (parameter.type == _selectedType && parameter.id == _selectedId) {
            parameter.selected = true;
            break;
        }
    }
    return parameters;
}

void GardenEditGuestDeployCategoryBehavior::onInactiveted()
{
    if (getOwner() != nullptr) {
        getOwner()->hideGuestListLayer();
    }
}

void GardenEditGuestDeployCategoryBehavior::tappedMenuIcon(int id, int type)
{
    if (!canReport()) {
        return;
    }
    if (type == kTypeSlot) {
        tappedMenuIconByFrameSet(id);
    } else if (type == kTypeSlotForSale) {
        tappedMenuIconByFrameAdd(id);
    }
}

void GardenEditGuestDeployCategoryBehavior::tappedMenuIconByFrameSet(int slot)
{
    GardenEditLayer* owner = getOwner();
    owner->setGuestFrameEditNumber(slot);
    owner->removeGuestUnit(slot);
    // A deploy list that is already showing stays open, so tapping another slot does not open it a
    // second time.
    if (!owner->isShowingGuestListLayer(GardenEditLayer::Deploy)) {
        openGuestList(GardenEditLayer::Deploy);
    }
    // The mark has to be set before the reload, since createMenuIconParams reads it.
    _selectedType = kTypeSlot;
    _selectedId = slot;
    owner->reloadMenuTable();
}

void GardenEditGuestDeployCategoryBehavior::tappedMenuIconByFrameAdd(int itemId)
{
    GardenEditGuestFrameData* item = data()->getGuestFrame(itemId);
    if (item != nullptr && !item->isPurchased()) {
        getOwner()->showDialogOfPurchased(item);
    }
}

void GardenEditGuestDeployCategoryBehavior::tappedBackButton()
{
    returnToMain();
}
