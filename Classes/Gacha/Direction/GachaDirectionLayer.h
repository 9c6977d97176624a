#pragma once

#include "Battle/Result/Base/BattleResultLayoutLayer.h"

#include <string>

// The cut-in of a gacha draw, played above the doors when the player skips a draw that has one.
// It shakes the device as it appears; the end of its "default" (which its layout plays by itself)
// brings the opening.
class GachaDirectionLayer : public BattleResultLayoutLayer {
public:
    static constexpr const char* kLoaderName = "GachaDirectionLayer";
    static constexpr const char* kSequenceName = "default";
    static constexpr int kFirstEffectId = 1;
    static constexpr int kLastEffectId = 3;
    static constexpr int kVibrateMilliseconds = 500;

    ENGINE_CREATE_FUNC(GachaDirectionLayer)

    ~GachaDirectionLayer() override;

    // "ccbi/gacha/GachaDirectionLayer_<id>.ccbi"; null, with a log line, for an id without a
    // layout (other than 1 to 3) or a file that does not load as this class.
    static GachaDirectionLayer* createFromCcbiWithEffectId(int effectId);
    static std::string layoutFileOf(int effectId);

    // "pressEmpty", for a layout button that swallows taps.
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // The engine's enter, then the vibration.
    void onEnter() override;

    std::string getDumpClassName() const override { return "GachaDirectionLayer"; }

protected:
    void handleCompletion(const std::string& name, engine::Node* node) override;
};
