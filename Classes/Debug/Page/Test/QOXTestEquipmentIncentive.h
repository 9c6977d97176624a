#pragma once

#include "Debug/Page/Test/QOXTestUnitIncentive.h"
#include "Debug/TestBattleEditBox.h"
#include "QOX/Common/QOXEquipmentIncentiveNode.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/Ref.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBoxDelegate.h"

#include <string>

// Debug page 13: an equipment's reward entry, filled from an equipment master id, a background
// picture and a description typed into three boxes, on the unit reward page's screen; only
// "Update" applies them. An id without a master record leaves the entry as it was.
class QOXTestEquipmentIncentive : public QOXPageLayer, public engine::EditBoxDelegate {
public:
    static constexpr int kPageId = 13;
    static constexpr int kDefaultEquipmentId = 901223;

    ENGINE_CREATE_FUNC(QOXTestEquipmentIncentive)

    QOXTestEquipmentIncentive() = default;
    ~QOXTestEquipmentIncentive() override;

    // The sample equipment and the reward entry read from its layout.
    bool init() override;
    // The screen, then the entry of the first texts.
    void onEnter() override;

    // The boxes' return key applies nothing.
    void editBoxReturn(engine::EditBox* /*editBox*/) override {}
    // The equipment takes the master record of box 1's id and the entry shows it with box 2's
    // background and box 3's description, without a belt; nothing changes for an id without a record.
    virtual void updateIncentive();
    virtual QOXEquipment* getEquipment() const { return _equipment.get(); }
    virtual void setEquipment(QOXEquipment* equipment) { _equipment = equipment; }
    virtual QOXEquipmentIncentiveNode* getIncentive() const { return _incentive.get(); }
    virtual void setIncentive(QOXEquipmentIncentiveNode* node) { _incentive = node; }

    void touchUpUpdateButton(engine::Ref* sender, engine::Control::EventType event);
    void touchUpBackButton(engine::Ref* sender, engine::Control::EventType event);

    TestBattleEditBox* getEditBox(int index) const;

    std::string getDumpClassName() const override { return "QOXTestEquipmentIncentive"; }

private:
    engine::RefPtr<QOXEquipment> _equipment;
    engine::RefPtr<QOXEquipmentIncentiveNode> _incentive;
    QOXTestUnitIncentive::Boxes _boxes;
};
