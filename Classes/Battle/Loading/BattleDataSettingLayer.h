#pragma once

#include "Battle/Loading/BattleDataSettingLayerBase.h"
#include "Core/Scene/KWLayer.h"

#include "engine/base/Ref.h"

class KWJSON;

// The host of the loading screen that covers the battle while its data is set up. The battle
// layer shows it; the first battle step drives it frame by frame and waits on its animations.
// From the kept battle-start document it builds the unit introduction when the document names a
// character to introduce, else the loading picture. Without a readable document it holds no
// loading screen: it shows nothing and its animations have always finished.
class BattleDataSettingLayer : public KWLayer {
public:
    // The start and finish animations of every loading screen.
    static constexpr int ACTION_ID_START = 100;
    static constexpr int ACTION_ID_FINISH = 110;

    ENGINE_CREATE_FUNC(BattleDataSettingLayer)

    BattleDataSettingLayer() = default;
    ~BattleDataSettingLayer() override;

    // Takes the visible size and origin, then builds the loading screen from the saved
    // battle-start document.
    void setupWithJSON();

    // The loading screen it holds, or none.
    virtual BattleDataSettingLayerBase* getBaseLayer();

    // Not scheduled: the battle layer calls it once and the first battle step once a frame.
    void update(float seconds) override;
    void playStartAction();
    void playFinishAction();
    // The held screen's answer; true when it holds none.
    bool isFinishedAction(int actionId);

    // The unit introduction of the document's "loading_character"; false (nothing kept) without a
    // document or when the document introduces no one.
    bool setupLoadingIntroductionLayer(KWJSON* json);
    // The loading picture of the document's "loading_id"; nothing without a document.
    void setupLoadingImageLayer(KWJSON* json);

    std::string getDumpClassName() const override { return "BattleDataSettingLayer"; }

protected:
    // Adds the loading screen as a child and holds it, in place of one held before.
    void keepBaseLayer(BattleDataSettingLayerBase* layer);

private:

    engine::RefPtr<BattleDataSettingLayerBase> _baseLayer;
};
