#pragma once

#include "Battle/Stage/BattleCharacterLayer.h"

#include <string>
#include <vector>

namespace engine {
class SkeletonAnimation;
}

// The character that runs along the download gauge: a battle character layer of 120 by 120 on a
// faint black patch, facing the other way, whose skeleton name chooses the motion it plays
// (dash while downloading, the win loop once done).
class DownloadCharacterLayer : public BattleCharacterLayer {
public:
    static constexpr int kShadeTag = 999;
    static constexpr float kSkeletonScale = 1.5f;

    ENGINE_CREATE_FUNC(DownloadCharacterLayer)

    DownloadCharacterLayer() = default;
    ~DownloadCharacterLayer() override;

    bool init() override;

    // Shows the layer, keeps the character and starts its idling motion.
    void setupForTest(BattleCharacter* character);
    // While the layer is in use, the idling motion with a fresh atlas; then the character faces
    // the other way.
    void setupDataWithCharacter(BattleCharacter* character) override;
    // "base.json" dash, "attack.json" win loop, "damage.json" sleep, "poison.json" poison; an
    // empty or the current name does nothing, another name only changes the kept name.
    void changeSkeleton(const std::string& name);
    void updateScaleOfSkeletonNode(float scale);
    void updateTimeScaleOfSkeletonNode(float scale);
    void changeAnimation(const std::string& name, bool loop);

    const std::string& getSkeletonName() const { return _skeletonName; }
    unsigned int getCharacterNumber() const { return _characterNumber; }

    std::string getDumpClassName() const override { return "DownloadCharacterLayer"; }

private:
    void playMotionById(int motionId, bool forceAtlasUpdate);
    engine::SkeletonAnimation* skeletonNode() const;

    std::string _skeletonName;
    std::vector<std::string> _animationNames;
    unsigned int _characterNumber = 0;
};
