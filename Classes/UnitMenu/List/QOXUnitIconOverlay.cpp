#include "UnitMenu/List/QOXUnitIconOverlay.h"

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

void QOXUnitIconOverlay::playGrayout(engine::Node* overlay)
{
    overlay->setCascadeColorEnabled(true);
    overlay->setColor(engine::Color3B{100, 100, 100});
}

void QOXUnitIconOverlay::stopGrayout(engine::Node* overlay)
{
    overlay->setColor(engine::Color3B{255, 255, 255});
}
