#pragma once

class QOXEquipmentUnsetButton;

// What the equipment set view hears from its unset button.
class QOXEquipmentUnsetButtonObserver {
public:
    virtual ~QOXEquipmentUnsetButtonObserver() = default;

    virtual void tappedUnsetButton(QOXEquipmentUnsetButton* /*button*/) {}
    virtual void longTappedUnsetButton(QOXEquipmentUnsetButton* /*button*/) {}
};
