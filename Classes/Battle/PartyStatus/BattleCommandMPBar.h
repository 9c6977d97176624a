#pragma once

#include "Core/Widget/BarLayer.h"

#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"

#include <string>

// The MP gauge under a unit's command buttons: a base, an animated fill whose width follows the
// MP, a trail that shows what a loss took, a highlight sweeping over a full gauge, and a mark.
class BattleCommandMPBar : public BarLayer {
public:
    static constexpr int kTagHighLight = 100;
    static constexpr int kTagLossValue = 101;
    static constexpr int kZBase = 100;
    static constexpr int kZLossValue = 101;
    static constexpr int kZBar = 102;
    static constexpr int kZHighLight = 103;
    static constexpr int kZMark = 104;
    static constexpr const char* kImageFolder = "images/battle";

    ENGINE_CREATE_FUNC(BattleCommandMPBar)

    // The gauge, then its base, fill and mark.
    bool init() override;

    // Stores the value, then redraws the fill, as a loss when it fell.
    void updateCurrentValue(float value) override;
    virtual void updateBarNode(bool rising);
    // The animated fill; null when its pictures are missing.
    virtual engine::Sprite* getBar() const { return _bar.get(); }
    virtual engine::Size getBarSizePreviousOne() const { return _barSizePreviousOne; }
    virtual void setBarSizePreviousOne(const engine::Size& size) { _barSizePreviousOne = size; }

    // The full fill's size becomes the gauge's size; the fill starts empty.
    void setupWithMaxSize(const engine::Size& size);
    void setupBarNode();
    bool isMaxCharged() const;
    // A full gauge of 400 MP or more lights up.
    void playActionOfMaxCharged();
    void updateAtSynchronizedTimingWithUnits() { playActionOfMaxCharged(); }
    void startHighLight();
    void removeHighLight();
    // The part of the gauge between the two widths, shrinking away.
    void playLossValue(const engine::Size& previous, const engine::Size& next);

    std::string getDumpClassName() const override { return "BattleCommandMPBar"; }

private:
    void initSubLayers();
    void createBar();

    engine::RefPtr<engine::Sprite> _bar;
    engine::Size _barSizePreviousOne;
};
