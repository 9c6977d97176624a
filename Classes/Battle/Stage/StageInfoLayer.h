#pragma once

#include "Battle/Stage/BattleEndCountLayer.h"
#include "Core/Scene/KWLayer.h"

#include "engine/base/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/AnimationManagerDelegate.h"

#include <string>

namespace engine {
class Dictionary;
class Node;
} // namespace engine

namespace Battle {

// The short animation played over the battle at the start of every wave: the stage number
// ("STAGE 2/3"), the warning before the last wave, a wave's own animation or the PvP start, with
// the wave's music. The battle steps wait while one is shown. It also owns the end count on the
// AT gauge's clock.
class StageInfoLayer : public KWLayer, public engine::AnimationManagerDelegate {
public:
    // The tag of the animation shown.
    static constexpr int kStageStartTag = 10;
    // The tag of the stage text label inside the stage-number animation.
    static constexpr int kStageTextTag = 1;
    static constexpr int kTypeStageNumber = 1;
    static constexpr int kTypeEmergency = 11;
    static constexpr int kTypeDanger = 12;
    static constexpr int kTypePvPStart = 21;
    // The warning sound of the last wave.
    static constexpr int kWarningSound = 1221;
    // The music of a last wave without its own, and how long after the warning it starts.
    static constexpr int kDefaultLastWaveBgm = 33;
    static constexpr float kDefaultBgmDelay = 3.0f;
    static constexpr int kEndCountFontSize = 32;

    ENGINE_CREATE_FUNC(StageInfoLayer)

    ~StageInfoLayer() override;

    std::string getDumpClassName() const override { return "Battle::StageInfoLayer"; }

    bool init() override;
    // Nothing: the end comes from setMoveStageEnd.
    void completedAnimationSequenceNamed(const char* name) override;
    virtual BattleEndCountLayer* getBattleEndCountLayer() const { return _battleEndCountLayer.get(); }

    // As large as the screen; called once when the battle screen is built.
    void setup();
    // The animation and music of the running wave's start.
    void moveStageStart();
    void playPvPStart();
    // The warning on the last wave, else the stage number.
    void playStageStartDependenceOnConfig();
    void playStageStart();
    void playStageStartWithType(int type);
    void playBossStageStart();
    // The layout of a start type: empty when there is none (a wave's own file that is missing).
    static std::string chooseCCBPathByType(int type);
    // Reads the layout, adds it to the node under the tag and marks an animation as playing; null
    // (nothing played) for a null node, an empty path or a file that cannot be read.
    engine::Node* playCCBEffect(const std::string& path, int tag, engine::Node* node);
    void updateStageText(engine::Node* node, int current, int total);
    void setStageIndexes(int& current, int& total) const;
    bool isLastStage() const;
    // The wave's own music at once; else, on the last wave, the default after a delay.
    void setupBGMWithIndexes(int defaultBgm);
    void setMoveStageEnd(float delay);
    // The delay is the last entry of the dictionary's "actions" dictionary (0 without one).
    void setMoveStageEnd(engine::Dictionary* data);
    void moveStageEnd();
    // The tutorial shows its own start and ends it with setMoveStageEnd(dictionary).
    void moveStageStartForTutorial();
    bool isPlayingCCB() const { return _playing; }
    // The end count of a time limit.
    void setupStageStart();
    void setupBattleEndCount();
    void cleanupBattleEndCount();
    void setupNextStage() { cleanupBattleEndCount(); }

private:
    void forgetAnimationManager();

    bool _playing = false;
    engine::RefPtr<BattleEndCountLayer> _battleEndCountLayer;
    engine::RefPtr<engine::AnimationManager> _animationManager;
};

} // namespace Battle
