#pragma once

#include "Battle/BattleCharacterForMotion.h"
#include "Battle/Stage/BattleCharacterLayer.h"

#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Dictionary;
class Node;
class SkeletonAnimation;
class Sprite;
class Touch;
} // namespace engine

class BattleCharacterMotion;
class QOXTestMotionPlayerUnitObserver;

// The character of the test motion player: a battle character view built from a unit dictionary.
// It loads any skeleton data file of the character, lists that file's animations, plays one by
// name or a battle motion by id (with the idling effect of the attack and magic idlings), shows
// the standing picture beside the skeleton, and can be dragged (skeleton or picture) and zoomed.
// Each skeleton change and each motion rebuilds all its children.
class QOXTestMotionPlayerUnit : public BattleCharacterLayer {
public:
    static constexpr int kImageTag = 100;
    static constexpr int kEffectTag = 1;
    static constexpr float kMinSizeRate = 0.1f;
    static constexpr float kMaxSizeRate = 5.0f;
    static constexpr float kImageScale = 0.38f;
    static constexpr const char* kDefaultDataFile = "attack.json";
    static constexpr const char* kDefaultAnimation = "idling";
    static constexpr const char* kTextureFile = "character.atlas";
    static constexpr const char* kEffectLoaderName = "BattleCCBEffectCharacter";

    enum DragTarget {
        kDragSkeleton = 0,
        kDragImage = 1,
    };

    ENGINE_CREATE_FUNC(QOXTestMotionPlayerUnit)

    QOXTestMotionPlayerUnit() = default;
    ~QOXTestMotionPlayerUnit() override;

    // The battle view's, facing right.
    bool init() override;
    // Positioned by its bottom middle; no battle sub-layers.
    void initSubLayers() override;

    // The character of the dictionary ("character_data": "m_card_id", "atk_type", "move",
    // "attribute"), its resources and its skeleton in the file category on show.
    virtual void setup(engine::Dictionary* unitData);
    virtual QOXTestMotionPlayerUnitObserver* getObserver() const { return _observer; }
    // Not retained.
    virtual void setObserver(QOXTestMotionPlayerUnitObserver* observer) { _observer = observer; }
    virtual BattleCharacterMotion* getMotion() const { return _motion.get(); }
    virtual BattleCharacterForMotion* getCharacter() const { return _motionCharacter.get(); }
    virtual std::vector<std::string> getAnimationNames() const { return _animationNames; }

    // Nothing changes when the character cannot be made.
    void setCharacter(const BattleCharacterForMotion::Config& config);
    void updateResources(BattleCharacterForMotion* character, const BattleCharacterForMotion::Config& config);
    void setupSpine(BattleCharacterForMotion* character);
    // Plays the file's skeleton with the presentation of the motion on show. Nothing for an empty
    // name.
    void changeSkeleton(const std::string& dataFile);
    void changeAnimation(const std::string& name);
    void updateAnimationNames();
    // Nothing without a character.
    void playMotion(int motionId);
    // Rebuilds the skeleton on show with the loop flag and speed, playing the same animation.
    void updatePlayConfig(bool loop, float speed);
    engine::SkeletonAnimation* getSkeletonNode() const;
    void setVisibleImage(bool visible);
    engine::Sprite* getImage() const;

    // Stored within 0.1 to 5, then reported to the observer.
    void updateSizeRate(float rate);
    float getSizeRate() const { return _sizeRate; }
    void updateScale();
    void scaleDown(float step);
    void scaleUp(float step);
    // From 1 on faces right, else left.
    void updateDirection(float value);
    float getDirection() const { return _direction; }
    const std::string& getCurrentAnimationName() const { return _currentAnimationName; }

    // Picks the drag target: the skeleton's box, else three times the unit's size in the
    // picture's space (hidden or not).
    bool isContainsTouchPoint(engine::Touch* touch);
    // Moves the drag target by the touch's last step while moving is enabled.
    void traceTouchPoint(engine::Touch* touch);
    bool isMoveEnabled() const { return _moveEnabled; }
    void setMoveEnabled(bool enabled) { _moveEnabled = enabled; }
    int getDragTarget() const { return _dragTarget; }

    std::string getDumpClassName() const override { return "QOXTestMotionPlayerUnit"; }
    // The character's master id, the data file on show and the animation chosen, so tree dumps
    // tell which character and file the player shows.
    std::string getDumpExtra() const override;

private:
    // The presentation a new motion takes over from the one on show (which is released).
    void takeOverPresentation(BattleCharacterMotion* next);
    void showMotion(BattleCharacterMotion* motion);
    void createImage();

    QOXTestMotionPlayerUnitObserver* _observer = nullptr;
    bool _moveEnabled = false;
    int _dragTarget = kDragSkeleton;
    float _sizeRate = 1.0f;
    float _direction = 1.0f;
    std::string _currentAnimationName;
    engine::RefPtr<BattleCharacterMotion> _motion;
    engine::RefPtr<BattleCharacterForMotion> _motionCharacter;
    std::vector<std::string> _animationNames;
};
