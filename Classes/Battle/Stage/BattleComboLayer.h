#pragma once

#include "Battle/Stage/BattleCombo.h"
#include "Core/Widget/KWLabel.h"
#include "Core/Widget/KWNodeRGBA.h"

#include "engine/base/Ref.h"

#include <string>

// The "HIT" counter of the stage: hidden until a combo's first hit, then the number of hits with
// a pop on each new count, hidden again once the combo has run out. Counts are asked for as hits
// land and shown at the next frame, so several hits of one frame pop once.
class BattleComboLayer : public KWNodeRGBA {
public:
    static constexpr const char* kHitFont = "fonts/gsan-serif2.fnt";
    static constexpr const char* kNumberFont = "fonts/gsan-serif-number.fnt";

    ENGINE_CREATE_FUNC(BattleComboLayer)

    ~BattleComboLayer() override;

    // The battle's combo, the "HIT" label and the number; starts hidden and updates every frame.
    // False when a label cannot be made.
    bool init() override;
    void update(float dt) override;

    // The count to show next, when the combo holds hits.
    void animationComboCountUp(int count);
    void animationComboCountUp();
    // An engine integer's value; anything else asks for the combo's count.
    void animationComboCountUp(engine::Ref* count);
    void resetCount();
    // False once the combo has run out while the counter is fully shown.
    bool canDisplay() const;
    bool isNeedUpdate() const { return _requestedCount != _shownCount; }
    // Shows the count with its pop.
    void countUp(int count);

    // The x of the number's centre for a count: 35 points further left for each extra digit.
    static float numberPositionX(int count);

    virtual KWLabel* getComboLabel() const { return _comboLabel.get(); }
    virtual KWNodeRGBA* getComboNumberNode() const { return _numberNode.get(); }
    virtual KWLabel* getComboNumberLabel() const { return _numberLabel.get(); }
    virtual BattleCombo* getComboData() const { return _comboData.get(); }
    int getRequestedCount() const { return _requestedCount; }
    int getShownCount() const { return _shownCount; }

    std::string getDumpClassName() const override { return "BattleComboLayer"; }

private:
    KWLabel* createNumberLabel(int count) const;

    int _requestedCount = 0;
    int _shownCount = 0;
    engine::RefPtr<KWLabel> _comboLabel;
    engine::RefPtr<KWNodeRGBA> _numberNode;
    engine::RefPtr<KWLabel> _numberLabel;
    engine::RefPtr<BattleCombo> _comboData;
};
