/*
 * Registers the layer for touches each time it enters the scene and drops its listeners each time
 * it leaves, so repeated entries do not pile up listeners for the same layer.
 */
#include "QOX/Unit/QOXUnitPickerByAttributeSelect.h"

#include "QOX/Unit/QOXUnitPickerByUnitListSelect.h"

#include "engine/input/EventDispatcher.h"

bool QOXUnitPickerByAttributeSelect::init()
{
    return engine::Layer::init();
}

void QOXUnitPickerByAttributeSelect::onEnter()
{
    engine::Layer::onEnter();
    QOXUnitPickerByUnitListSelect::acceptTouches(this, false);
}

void QOXUnitPickerByAttributeSelect::onExit()
{
    engine::Layer::onExit();
    getEventDispatcher()->removeEventListenersForTarget(this);
}

bool QOXUnitPickerByAttributeSelect::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    return true;
}
