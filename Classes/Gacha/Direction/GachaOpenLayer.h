#pragma once

#include "Battle/Result/Base/BattleResultLayoutLayer.h"

#include <string>

// The opening of the doors after a cut-in. Its layout's timeline calls "onCallbackToNext" where
// the first card is to take its place.
class GachaOpenLayer : public BattleResultLayoutLayer {
public:
    static constexpr const char* kLoaderName = "GachaOpenLayer";
    static constexpr const char* kCallbackName = "onCallbackToNext";
    static constexpr int kFirstEffectId = 1;
    static constexpr int kLastEffectId = 5;

    ENGINE_CREATE_FUNC(GachaOpenLayer)

    ~GachaOpenLayer() override;

    // "ccbi/gacha/GachaOpenLayer_<id>.ccbi"; null, with a log line, for an id without a layout
    // (other than 1 to 5) or a file that does not load as this class.
    static GachaOpenLayer* createFromCcbiWithEffectId(int effectId);
    static std::string layoutFileOf(int effectId);

    // "onCallbackToNext".
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& selectorName) override;

    // The first card, when the draw scene runs.
    void onCallbackToNext(engine::Node* node);

    std::string getDumpClassName() const override { return "GachaOpenLayer"; }
};
