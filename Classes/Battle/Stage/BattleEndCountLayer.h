#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Label;
}

namespace Battle {

// The number on the AT gauge's clock that counts down what is left of a wave's limit: the
// tenths of the wait budget, or the seconds of the time limit. It reads the end monitor every
// frame.
class BattleEndCountLayer : public engine::Layer {
public:
    static constexpr const char* kFont = "fonts/gsan-serif-number.fnt";

    ENGINE_CREATE_FUNC(BattleEndCountLayer)

    ~BattleEndCountLayer() override;

    std::string getDumpClassName() const override { return "Battle::BattleEndCountLayer"; }

    bool init() override;
    virtual engine::Label* getCountLabel() const { return _countLabel; }

    // Counts the wait budget: "%03d" of its remaining tenths.
    void setupForLimitWait(int fontSize);
    // Counts the time limit at that place: "%03.0f" of the seconds left, never below 0.
    void setupForLimitTime(int fontSize, const engine::Vec2& position);
    void updateForLimitWait(float dt);
    void updateForLimitTime(float dt);

    // A new count label ("0" until the first update) in the count font, scaled from a 640-wide
    // design, centred on the layer; the caller adds it. Null when the font cannot be read.
    engine::Label* createCountLabel(const std::string& text, const std::string& font, int fontSize);
    void updateCountLabel(const std::string& text);
    engine::Vec2 getCenterPosition() const;
    void cleanupCountLabel();

    // The texts shown, for a count of tenths and for seconds left.
    static std::string formatRemainingWait(int count);
    static std::string formatRemainingTime(float seconds);

private:
    void setupCountLabel(int fontSize);

    engine::Label* _countLabel = nullptr;
};

} // namespace Battle
