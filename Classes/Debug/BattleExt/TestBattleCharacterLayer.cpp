/*
 * Drives a character view from a test screen by turning each request into a motion or a direct
 * change to the skeleton on show. Binding a character and choosing a skeleton file both go through
 * playMotionById(), while animation, scale and speed changes act on whatever currentSkeleton()
 * returns. When there is no skeleton, those changes do nothing.
 */
#include "Debug/BattleExt/TestBattleCharacterLayer.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/BattleCharacter.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"

TestBattleCharacterLayer::~TestBattleCharacterLayer() = default;

bool TestBattleCharacterLayer::init()
{
    if (!BattleCharacterLayer::init()) {
        return false;
    }
    setPosition(engine::Vec2(kPositionX, kPositionY));
    setContentSize(engine::Size(kSide, kSide));
    return true;
}

void TestBattleCharacterLayer::setupForTest(BattleCharacter* character)
{
    setVisible(true);
    // Enabling has to come before the binding below, since setupDataWithCharacter() stops early on
    // a disabled view and would play no motion.
    setEnable(true);
    if (character != nullptr) {
        setTargetCharacterNumber(character->getCharacterNumber());
    }
    setupDataWithCharacter(character);
    setupSpecialBoss();
}

void TestBattleCharacterLayer::setupDataWithCharacter(BattleCharacter* character)
{
    BattleCharacterLayer::setupDataWithCharacter(character);
    if (!isEnable()) {
        return;
    }
    playMotionById(kBoundMotionId, engine::Dictionary::create());
    engine::SkeletonAnimation* skeleton = currentSkeleton();
    // A motion without a skeleton leaves the earlier animation names in place, as the list is
    // cleared only further down.
    if (skeleton == nullptr) {
        return;
    }
    skeleton->setScaleX(-1.0f);
    _animationNames.clear();
    if (const auto& data = skeleton->getSkeletonData()) {
        for (const engine::AnimationData& animation : data->getAnimations()) {
            _animationNames.push_back(animation.getName());
        }
    }
}

void TestBattleCharacterLayer::changeSkeleton(const std::string& file)
{
    if (file.empty()) {
        return;
    }
    engine::Dictionary* settings = engine::Dictionary::create();
    settings->setObject(engine::String::create(file), "MotionFilePath");
    settings->setObject(engine::String::create(kAtlasFile), "MotionTexturePath");
    // The loop flag is passed as text, unlike the Bool that playMotionById() adds for the wait
    // flag.
    settings->setObject(engine::String::create("false"), "MotionLoopFlag");
    playMotionById(kSkeletonMotionId, settings);
}

void TestBattleCharacterLayer::changeAnimation(const std::string& name, bool loop)
{
    if (engine::SkeletonAnimation* skeleton = currentSkeleton()) {
        // Setting an animation replaces track 0 only, so clearing first keeps animations on other
        // tracks from mixing in.
        skeleton->clearTracks();
        skeleton->setAnimation(0, name, loop);
    }
}

void TestBattleCharacterLayer::updateScaleOfSkeletonNode(float scale)
{
    if (engine::SkeletonAnimation* skeleton = currentSkeleton()) {
        skeleton->setScale(scale);
    }
}

void TestBattleCharacterLayer::updateTimeScaleOfSkeletonNode(float timeScale)
{
    if (engine::SkeletonAnimation* skeleton = currentSkeleton()) {
        // A factor of 1 is normal speed, 0.5 is half speed and 0 freezes the pose.
        skeleton->setTimeScale(timeScale);
    }
}

void TestBattleCharacterLayer::playMotionById(MotionID id, engine::Dictionary* settings)
{
    BattleCharacterMotion* motion = BattleCharacterMotionCreator::createByID(id);
    // An id the creator has no motion for leaves the current motion playing.
    if (motion == nullptr) {
        return;
    }
    // This writes into the caller's dictionary, which therefore must not be null; both callers
    // pass a fresh one.
    settings->setObject(engine::Bool::create(false), "WaitFinish");
    motion->setup(this, nullptr, settings);
    playMotion(motion);
}

engine::SkeletonAnimation* TestBattleCharacterLayer::currentSkeleton() const
{
    // The skeleton is looked up on each call rather than stored, because it belongs to the current
    // motion and playMotion() can change that.
    BattleCharacterMotion* motion = getMotion();
    return motion != nullptr ? motion->getSkeletonNode() : nullptr;
}
