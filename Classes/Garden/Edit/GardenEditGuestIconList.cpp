/*
 * Leaves the set-up of the table to the base icon list.
 */
#include "Garden/Edit/GardenEditGuestIconList.h"

GardenEditGuestIconList::~GardenEditGuestIconList() = default;

bool GardenEditGuestIconList::init()
{
    return QOXIconList::init();
}
