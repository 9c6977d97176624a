#pragma once

#include "engine/scene/Layer.h"

#include <string>

class BattlePartyStatus;

// The banner of the stage's party status: the status text fades in, the marks of the attributes
// it weakens pop up one after another and grey out, and after five seconds the whole banner
// moves down out of the way. The battle waits until that move has ended.
class BattlePartyStatusEffectLayer : public engine::Layer {
public:
    static constexpr int kLabelTag = 200;
    static constexpr int kLeaveActionTag = 999;
    static constexpr const char* kFont = "fonts/gsan-serif2.fnt";

    ENGINE_CREATE_FUNC(BattlePartyStatusEffectLayer)

    ~BattlePartyStatusEffectLayer() override;

    // Builds and starts the banner for the status; nothing for null.
    void play(BattlePartyStatus* status);
    // The leaving move has ended (or never started).
    bool isFinished() const;

    // Where the mark of target attribute `index` of `count` stands, for a banner `width` wide:
    // spread evenly over the middle eight tenths.
    static float markPositionX(float width, int index, int count);
    // When the mark of target attribute `index` starts to appear, in seconds.
    static float markDelay(int index);

    std::string getDumpClassName() const override { return "BattlePartyStatusEffectLayer"; }

private:
    void addLabel(const std::string& text, const engine::Vec2& centre);
    void addMark(int attribute, const engine::Vec2& position, float delay);
};
