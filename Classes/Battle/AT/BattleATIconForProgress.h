#pragma once

#include "Battle/AT/BattleATIcon.h"

// The end-wait figure: when a wave has a wait limit it marches toward the action end as the
// wave's wait budget is spent, dashing while much is left and sounding the alarm near the end.
// It mirrors the end monitor's own character (number 950), whose motion files the monitor copied
// into the battle's temporary folder.
class BattleATIconForProgress : public BattleATIcon {
public:
    ENGINE_CREATE_FUNC(BattleATIconForProgress)

    std::string getDumpClassName() const override { return "BattleATIconForProgress"; }

    bool init() override;
    void setupWithCharacter(BattleCharacter* character) override;
    void update(float dt) override;
    void changeMotion(MotionID motionId) override;
    void updateMotion(BattleCharacter* character) override;
    // From the left edge at the full budget to the action end (590) when it is spent; always on top.
    void updatePosition(float wait) override;
};
