/*
 * Tints an icon's info node grey or back to white. followGrayoutOf picks the tint from the icon's
 * own state.
 */
#include "UnitMenu/List/QOXUnitIconOverlay.h"

#include "QOX/Unit/QOXUnitIcon.h"
#include "UnitMenu/List/QOXUnitIconCommandInfo.h"
#include "UnitMenu/List/QOXUnitIconEquipInfo.h"

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

void QOXUnitIconOverlay::playGrayout(engine::Node* overlay)
{
    // The tint is meant for the child sprites, so it has to cascade from the overlay node.
    overlay->setCascadeColorEnabled(true);
    overlay->setColor(engine::Color3B{100, 100, 100});
}

void QOXUnitIconOverlay::stopGrayout(engine::Node* overlay)
{
    overlay->setColor(engine::Color3B{255, 255, 255});
}

void QOXUnitIconOverlay::followGrayoutOf(QOXUnitIcon* icon)
{
    engine::Node* info = icon != nullptr ? icon->getCustomInfo() : nullptr;
    // A null info fails both casts, so a null icon also leaves here, before it is read below.
    if (dynamic_cast<QOXUnitIconCommandInfo*>(info) == nullptr &&
        dynamic_cast<QOXUnitIconEquipInfo*>(info) == nullptr) {
        return;
    }
    if (icon->isGrayout()) {
        playGrayout(info);
    } else {
        stopGrayout(info);
    }
}
