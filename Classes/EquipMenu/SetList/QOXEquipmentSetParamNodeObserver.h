#pragma once

class QOXEquipmentSetParamNode;

// What the equipment set view hears from one of its slot panels.
class QOXEquipmentSetParamNodeObserver {
public:
    virtual ~QOXEquipmentSetParamNodeObserver() = default;

    // The panel's icon was tapped.
    virtual void selectedParamIcon(QOXEquipmentSetParamNode* /*node*/) {}
};
