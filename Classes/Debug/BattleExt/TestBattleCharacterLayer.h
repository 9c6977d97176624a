#pragma once

#include "Battle/Stage/BattleCharacterLayer.h"

#include <string>
#include <vector>

// A character view for motion tests: it stands alone at a fixed place, mirrored, and plays any
// skeleton file or any animation of its skeleton on demand. It remembers the animation names of
// the skeleton it shows.
class TestBattleCharacterLayer : public BattleCharacterLayer {
public:
    static constexpr float kPositionX = 320.0f;
    static constexpr float kPositionY = 700.0f;
    static constexpr float kSide = 120.0f;
    // The motion the view plays when bound, and the one that shows a given skeleton file.
    static constexpr MotionID kBoundMotionId = 2;
    static constexpr MotionID kSkeletonMotionId = 1;
    static constexpr const char* kAtlasFile = "character.atlas";

    ENGINE_CREATE_FUNC(TestBattleCharacterLayer)

    ~TestBattleCharacterLayer() override;

    // The character view at (320, 700), 120 x 120.
    bool init() override;
    // Shown, enabled and bound to the character (and its number), with its special-boss set-up.
    virtual void setupForTest(BattleCharacter* character);
    // When enabled, motion 2 mirrored horizontally; its skeleton's animation names are kept.
    void setupDataWithCharacter(BattleCharacter* character) override;
    // Motion 1 showing the skeleton file, looping not, not waited for; nothing for an empty name.
    virtual void changeSkeleton(const std::string& file);
    // The named animation alone on track 0.
    virtual void changeAnimation(const std::string& name, bool loop);
    virtual void updateScaleOfSkeletonNode(float scale);
    virtual void updateTimeScaleOfSkeletonNode(float timeScale);
    virtual std::vector<std::string> getAnimationNames() const { return _animationNames; }

    std::string getDumpClassName() const override { return "TestBattleCharacterLayer"; }

private:
    void playMotionById(MotionID id, engine::Dictionary* settings);
    engine::SkeletonAnimation* currentSkeleton() const;

    std::vector<std::string> _animationNames;
};
