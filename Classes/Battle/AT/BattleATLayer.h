#pragma once

#include "Battle/Action/CharacterMotion.h"

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Node;
}

class BattleATIcon;

// The AT gauge: the strip at the top of the battle screen on which every character of the wave
// walks as a small figure toward the action end while its wait runs down, units on the lower row
// and enemies on the upper one, with the end-wait figure of a wait limit and the clock of a time
// limit. Its 21 figures are made once and bound again at every wave.
class BattleATLayer : public engine::Layer {
public:
    static constexpr int kUnitIconCount = 10;
    static constexpr int kEnemyIconCount = 11;
    static constexpr int kIconCount = kUnitIconCount + kEnemyIconCount;
    // The clock sprite of a time limit, on the gauge.
    static constexpr int kBattleEndCountTag = 100;
    // The layer never targets anyone.
    static constexpr int kNoTargetingCharacterNumber = 999;
    static constexpr float kWidth = 640.0f;
    static constexpr float kHeight = 40.0f;
    // Where the acting character's figure stands while its action plays: past the action end.
    static constexpr float kActionEndIconX = 615.0f;

    ENGINE_CREATE_FUNC(BattleATLayer)

    ~BattleATLayer() override;

    std::string getDumpClassName() const override { return "BattleATLayer"; }

    bool init() override;
    virtual int getTargetingCharacterNumber() const { return kNoTargetingCharacterNumber; }
    // The gauge has neither; kept for the callers that ask every layer.
    virtual engine::Node* getNameLabel() const { return nullptr; }
    virtual engine::Node* getHpBar() const { return nullptr; }
    // Every figure and the end-wait figure follow their characters.
    void update(float dt) override;

    // The figures join the gauge once the battle data exists.
    void setupIcons();
    // The figures bound to the units and the enemies of wave `index`.
    void updateStartBattle(int index);
    // The figures after a unit change: units that entered set up and shown, units that left gone.
    void changeBattleUnit();
    // The units' figures dash off to the right for the next wave.
    void updateNextStage();
    // The clock and the end-wait figure of wave `index`'s limits.
    void updateSetupStage(int index);
    // The units' figures set up again after a resurrection.
    void setupResurrection();
    // For every character on the field (the units and the running wave's enemies) with a pending
    // wait back: added to the restart wait of a character whose AT is stopped by an abnormal
    // effect, else to its wait; its figure is pushed back there; then the pending wait back is
    // cleared.
    void setupForAfterPlay();
    // Among the 21 figures (never the end-wait one); null when none shows that character.
    BattleATIcon* getATIconByCharacterNumber(unsigned int number) const;
    void playIconMotion(unsigned int number, MotionID motionId);
    // That character's figure to the action end; not forced, so a figure held by an abnormal state
    // stays where it stands. Nothing when no figure shows the character.
    void placeIconAtActionEnd(unsigned int number);
    void enterIcons();
    // The clock sprite, or null without a time limit.
    engine::Node* getBattleEndCountNode() const;
    engine::Array* getIcons() const { return _icons.get(); }
    engine::Array* getSymbolIcons() const { return _symbolIcons.get(); }
    // A new array of both.
    engine::Array* getIconsWithSymbolIcons() const;
    void initSymbolIcons();
    void removeSymbolIcons();
    void releaseSymbolIcons();
    // The end-wait figure, when the end monitor has a wait limit and its character.
    void setupSymbolIcons();
    // Removes the node's clock, then gives it a new one when the end monitor has a time limit.
    static void setupBattleEndCount(engine::Node* node);
    engine::Rect getLayerRect() const { return engine::Rect(0.0f, 0.0f, kWidth, kHeight); }

private:
    void setupSubLayers();
    void createIcons();
    void setupIconsForEnemiesByStageNum(int index);
    void getOutIcons();

    engine::RefPtr<engine::Array> _icons;
    engine::RefPtr<engine::Array> _symbolIcons;
};
