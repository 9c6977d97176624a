/*
 * Gives the base class the slot's item type and purchase layout.
 */
#include "Garden/Edit/GardenEditGuestFrameData.h"

GardenEditGuestFrameData::GardenEditGuestFrameData()
    : GardenEditData(GardenObjectTypes::GuestFrame, "ccbi/garden/edit/GardenEditPurchaseGuestFrameDialog.ccbi", "")
{
}
