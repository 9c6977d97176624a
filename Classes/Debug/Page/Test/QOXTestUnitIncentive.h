#pragma once

#include "Debug/TestBattleEditBox.h"
#include "QOX/Common/QOXUnitIncentiveNode.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/base/Ref.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBoxDelegate.h"

#include <array>
#include <string>

class LocalMasterData;

namespace engine {
class Dictionary;
}

// Debug page 10: a unit's reward entry, filled from a unit master id, a background picture and a
// belt picture typed into three boxes; only "Update" applies them. An id without a master record
// leaves the entry as it was.
class QOXTestUnitIncentive : public QOXPageLayer, public engine::EditBoxDelegate {
public:
    static constexpr int kPageId = 10;
    static constexpr int kDefaultUnitId = 50143;
    static constexpr int kBoxCount = 3;

    // What both reward entry pages share: three boxes under the entry, "Update" and "Back" below.
    struct BoxText {
        const char* placeholder;
        const char* title;
        std::string firstText;
    };
    using Boxes = std::array<engine::RefPtr<TestBattleEditBox>, kBoxCount>;
    static constexpr float kNodeAboveMiddle = 250.0f;
    static constexpr float kBoxWidthShare = 0.9f;
    static constexpr float kBoxHeight = 50.0f;
    static constexpr float kBoxLeftShare = 0.05f;
    static constexpr float kBoxPitch = 120.0f;
    static constexpr float kBoxFontSize = 24.0f;
    static constexpr float kButtonBelowMiddle = 350.0f;
    static constexpr float kButtonBesideMiddle = 200.0f;

    // The entry placed, the boxes made from their texts (top to bottom) and the two buttons; the
    // boxes report their return key to the delegate.
    static Boxes buildIncentiveScreen(QOXPageLayer* page, engine::Node* incentive, engine::EditBoxDelegate* delegate,
                                      const std::array<BoxText, kBoxCount>& texts,
                                      const engine::Control::Handler& update, const engine::Control::Handler& back);
    // The box's text; empty for a missing box.
    static std::string boxText(const Boxes& boxes, int index);
    // The record of the table under the id that the text gives in decimal (leading blanks and a
    // sign allowed, reading stops at the first other character, 0 without a number); null for an
    // id the table lacks, or no table.
    static engine::Dictionary* masterRecordOf(const LocalMasterData* table, const std::string& idText);

    ENGINE_CREATE_FUNC(QOXTestUnitIncentive)

    QOXTestUnitIncentive() = default;
    ~QOXTestUnitIncentive() override;

    // The sample unit and the reward entry read from its layout.
    bool init() override;
    // The screen, then the entry of the first texts.
    void onEnter() override;

    // The boxes' return key applies nothing.
    void editBoxReturn(engine::EditBox* /*editBox*/) override {}
    virtual QOXUnit* getUnit() const { return _unit.get(); }
    virtual void setUnit(QOXUnit* unit) { _unit = unit; }
    virtual QOXUnitIncentiveNode* getIncentive() const { return _incentive.get(); }
    virtual void setIncentive(QOXUnitIncentiveNode* node) { _incentive = node; }

    void touchUpUpdateButton(engine::Ref* sender, engine::Control::EventType event);
    void touchUpBackButton(engine::Ref* sender, engine::Control::EventType event);
    // The unit takes the master record of box 1's id and the entry shows it with box 2's background
    // and box 3's belt; nothing changes for an id without a record.
    void updateIncentive();

    TestBattleEditBox* getEditBox(int index) const;

    std::string getDumpClassName() const override { return "QOXTestUnitIncentive"; }

private:
    engine::RefPtr<QOXUnit> _unit;
    engine::RefPtr<QOXUnitIncentiveNode> _incentive;
    Boxes _boxes;
};
