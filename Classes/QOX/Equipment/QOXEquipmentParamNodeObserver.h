#pragma once

class QOXEquipment;

// What the owner of an equipment list panel hears from it. Each call carries the record the panel
// shows at the time (null when it shows none).
class QOXEquipmentParamNodeObserver {
public:
    virtual ~QOXEquipmentParamNodeObserver() = default;

    virtual void tappedEquipmentIcon(QOXEquipment* /*equipment*/) {}
    virtual void tappedEquipmentButton(QOXEquipment* /*equipment*/) {}
    virtual void tappedUnitIcon(QOXEquipment* /*equipment*/) {}
};
