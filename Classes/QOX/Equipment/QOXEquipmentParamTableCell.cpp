/*
 * Wraps one parameter panel as a table row and hands records and the observer on to it. The panel
 * is made once, in create(), and refilled whenever the row shows another record. If its layout
 * could not be read, the row stays empty and later calls on it do nothing.
 */
#include "QOX/Equipment/QOXEquipmentParamTableCell.h"

#include "QOX/Equipment/QOXEquipmentIcon.h"
#include "QOX/Equipment/QOXEquipmentParamNode.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitIcon.h"

namespace {

const engine::Vec2 kPanelPosition(320.0f, 67.0f);

} // namespace

QOXEquipmentParamTableCell* QOXEquipmentParamTableCell::create()
{
    QOXEquipmentParamTableCell* cell = engine::createWithInit<QOXEquipmentParamTableCell>();
    if (cell != nullptr) {
        cell->initSubLayers();
    }
    return cell;
}

QOXEquipmentParamTableCell::~QOXEquipmentParamTableCell() = default;

void QOXEquipmentParamTableCell::initSubLayers()
{
    QOXEquipmentParamNode* param = QOXEquipmentParamNode::createFromCcbi();
    if (param == nullptr) {
        return;
    }
    addChild(param);
    // Kept as a reference besides the child link, for direct access.
    _param = param;
}

void QOXEquipmentParamTableCell::update(QOXEquipment* equipment)
{
    if (!_param) {
        return;
    }
    _param->setPosition(kPanelPosition);
    _param->update(equipment);
}

void QOXEquipmentParamTableCell::setObserverForParamNode(QOXEquipmentParamNodeObserver* observer)
{
    if (_param) {
        _param->setObserver(observer);
    }
}
