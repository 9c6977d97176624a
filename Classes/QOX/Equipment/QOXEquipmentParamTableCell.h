#pragma once

#include "Core/Widget/CustomTableViewCell.h"

#include "engine/base/Ref.h"

#include <string>

class QOXEquipment;
class QOXEquipmentParamNode;
class QOXEquipmentParamNodeObserver;

// One row of the equipment picker: a single equipment parameter panel read from its layout file.
class QOXEquipmentParamTableCell : public CustomTableViewCell {
public:
    // A new row with its panel; null when the row cannot be made (the row then has no panel when
    // only the layout file is missing).
    static QOXEquipmentParamTableCell* create();

    QOXEquipmentParamTableCell() = default;
    ~QOXEquipmentParamTableCell() override;

    virtual void initSubLayers();

    // The panel placed at (320, 67) showing the record; a null record hides it.
    void update(QOXEquipment* equipment);
    // Nothing without a panel.
    void setObserverForParamNode(QOXEquipmentParamNodeObserver* observer);

    QOXEquipmentParamNode* getParam() const { return _param.get(); }

    std::string getDumpClassName() const override { return "QOXEquipmentParamTableCell"; }

private:
    engine::RefPtr<QOXEquipmentParamNode> _param;
};
