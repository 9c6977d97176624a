/*
 * Builds a fixed set of icons once and refills them from a row of guests on each update. Every
 * icon is kept both as a child of the cell and in an array, and update walks that array by
 * position, so icon i shows guest i. Icons without a guest are emptied and hidden rather than
 * removed, which lets a later, longer row use them again.
 */
#include "Garden/Edit/GardenEditGuestIconTableCell.h"

#include "Garden/Edit/GardenEditGuestData.h"
#include "Garden/Edit/GardenEditMenuIcon.h"
#include "Garden/Edit/GardenEditMenuIconLayout.h"
#include "Garden/Edit/GardenEditMenuIconObserver.h"

#include "engine/base/Array.h"
#include "engine/platform/Log.h"

GardenEditGuestIconTableCell* GardenEditGuestIconTableCell::create(int count, GardenEditMenuIconObserver* observer)
{
    return engine::createWithInit<GardenEditGuestIconTableCell>(count, observer);
}

GardenEditGuestIconTableCell::~GardenEditGuestIconTableCell()
{
    _iconObserver = nullptr;
}

bool GardenEditGuestIconTableCell::init(int count, GardenEditMenuIconObserver* observer)
{
    if (!QOXIconTableCell::init()) {
        return false;
    }
    _iconObserver = observer;
    _icons = engine::Array::create();
    for (int i = 0; i < count; ++i) {
        // One icon that cannot be made fails the whole init, so a cell that initialised has
        // exactly the requested number.
        GardenEditMenuIcon* icon = GardenEditMenuIcon::createDependingOnObserver(observer);
        if (icon == nullptr) {
            engine::Log::error("GardenEditGuestIconTableCell", "the observer gave no icon");
            return false;
        }
        addChild(icon);
        _icons->addObject(icon);
    }
    _iconPositionY = kDefaultIconPositionY;
    return true;
}

GardenEditMenuIcon* GardenEditGuestIconTableCell::getIconAt(int index) const
{
    if (!_icons || index < 0 || static_cast<std::size_t>(index) >= _icons->count()) {
        return nullptr;
    }
    return dynamic_cast<GardenEditMenuIcon*>(_icons->getObjectAtIndex(static_cast<std::size_t>(index)));
}

void GardenEditGuestIconTableCell::update(const std::vector<GardenEditGuestData*>& row)
{
    // The number of icons bounds the loop, not the row: with 5 icons and 3 guests, icons 0 to 2
    // are filled and 3 and 4 hidden.
    const int count = _icons ? static_cast<int>(_icons->count()) : 0;
    for (int i = 0; i < count; ++i) {
        GardenEditMenuIcon* icon = getIconAt(i);
        if (icon == nullptr) {
            continue;
        }
        const GardenEditGuestData* guest = static_cast<std::size_t>(i) < row.size() ? row[i] : nullptr;
        if (guest == nullptr) {
            icon->setParameter(GardenEditMenuIcon::Parameter{});
            icon->setVisible(false);
            continue;
        }
        // A shorter row may have hidden this icon in an earlier update.
        icon->setVisible(true);
        GardenEditMenuIcon::Parameter parameter;
        parameter.id = guest->getItemID();
        parameter.type = icon->getParameter().type;
        parameter.iconPath = guest->getIconPath();
        parameter.title = guest->getTitle();
        parameter.ownedCount = guest->getNum();
        parameter.copiesOnSlots = guest->getUse();
        // The text marks a guest with no copy left to place: 2 owned and 2 on slots gets it, 2
        // owned and 1 on a slot does not.
        if (!guest->canSetOnFrame()) {
            parameter.topText = kAllGuestsText;
            parameter.topTextColor = engine::Color3B::YELLOW;
        }
        icon->setContentSize(engine::Size(kIconSide, kIconSide));
        icon->setParameter(parameter);
        // Made only for an icon that has none, so repeated updates do not build a layout each
        // time.
        if (icon->getLayout() == nullptr) {
            icon->setLayout(GardenEditMenuIconLayout::create());
        }
        icon->update();
        icon->setPosition(engine::Vec2(kFirstIconX + kIconPitch * static_cast<float>(i), _iconPositionY));
    }
}
