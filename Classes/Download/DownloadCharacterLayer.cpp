/*
 * Turns a battle character layer into a small runner that plays battle motions outside a battle.
 * setupForTest() enables the layer and hands the character to setupDataWithCharacter(), which
 * starts the idling motion; changeSkeleton() then maps a file name to a motion id and plays it
 * through playMotionById(). The scale, time scale and animation setters reach the skeleton through
 * the motion current at the call, so they do nothing while there is no motion with a skeleton.
 */
#include "Download/DownloadCharacterLayer.h"

#include "Battle/Action/BattleCharacterMotion.h"
#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/BattleCharacter.h"

#include "engine/scene/LayerColor.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

constexpr float kSide = 120.0f;
constexpr std::uint8_t kShadeOpacity = 64;

struct SkeletonMotion {
    const char* name;
    int motionId;
};

// Names are compared in full and case-sensitively; a name without a row here starts no motion.
const SkeletonMotion kSkeletonMotions[] = {
    {"base.json", BattleCharacterMotionCreator::kDash},
    {"attack.json", BattleCharacterMotionCreator::kWinLoop},
    {"damage.json", BattleCharacterMotionCreator::kSleep},
    {"poison.json", BattleCharacterMotionCreator::kPoison},
};

} // namespace

DownloadCharacterLayer::~DownloadCharacterLayer() = default;

bool DownloadCharacterLayer::init()
{
    if (!BattleCharacterLayer::init()) {
        return false;
    }
    setContentSize(engine::Size(kSide, kSide));
    setPosition(engine::Vec2(0.0f, 0.0f));
    if (auto* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, kShadeOpacity))) {
        shade->setContentSize(getContentSize());
        shade->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        shade->setPosition(engine::Vec2(0.0f, 0.0f));
        shade->setTag(kShadeTag);
        addChild(shade);
    }
    if (engine::Node* skeleton = getSkeletonLayer()) {
        skeleton->setContentSize(getContentSize());
    }
    return true;
}

void DownloadCharacterLayer::setupForTest(BattleCharacter* character)
{
    setVisible(true);
    // Must come before setupDataWithCharacter(), which starts the idling motion only when
    // isEnable() is true.
    setEnable(true);
    _characterNumber = character != nullptr ? character->getCharacterNumber() : 0;
    setupDataWithCharacter(character);
}

void DownloadCharacterLayer::setupDataWithCharacter(BattleCharacter* character)
{
    BattleCharacterLayer::setupDataWithCharacter(character);
    if (isEnable()) {
        playMotionById(BattleCharacterMotionCreator::kIdling, true);
    }
    if (engine::Node* skeleton = getSkeletonLayer()) {
        skeleton->setScaleX(-1.0f);
    }
}

void DownloadCharacterLayer::playMotionById(int motionId, bool forceAtlasUpdate)
{
    BattleCharacterMotion* motion = BattleCharacterMotionCreator::createByID(motionId);
    if (motion == nullptr) {
        return;
    }
    // Outside the battle a motion is set up without views or settings (which fixes its id, files
    // and loop flag), and only then given what differs.
    motion->setup(nullptr, nullptr, nullptr);
    motion->setUpdateAtlasForce(forceAtlasUpdate);
    motion->setWaitFinish(false);
    playMotion(motion);
}

void DownloadCharacterLayer::changeSkeleton(const std::string& name)
{
    if (name.empty() || name == _skeletonName) {
        return;
    }
    // Kept before the lookup, so a repeated call with an unlisted name also returns early above.
    _skeletonName = name;
    for (const SkeletonMotion& entry : kSkeletonMotions) {
        if (name == entry.name) {
            playMotionById(entry.motionId, false);
            break;
        }
    }
    // Comes after the motion change because skeletonNode() asks the current motion: a scale set
    // earlier would go to the skeleton of the motion being replaced.
    updateScaleOfSkeletonNode(kSkeletonScale);
}

engine::SkeletonAnimation* DownloadCharacterLayer::skeletonNode() const
{
    // Looked up at each call, so no pointer to a replaced motion's skeleton is kept; callers must
    // expect null.
    BattleCharacterMotion* motion = getMotion();
    return motion != nullptr ? motion->getSkeletonNode() : nullptr;
}

void DownloadCharacterLayer::updateScaleOfSkeletonNode(float scale)
{
    if (engine::SkeletonAnimation* skeleton = skeletonNode()) {
        skeleton->setScale(scale);
    }
}

void DownloadCharacterLayer::updateTimeScaleOfSkeletonNode(float scale)
{
    if (engine::SkeletonAnimation* skeleton = skeletonNode()) {
        skeleton->setTimeScale(scale);
    }
}

void DownloadCharacterLayer::changeAnimation(const std::string& name, bool loop)
{
    if (engine::SkeletonAnimation* skeleton = skeletonNode()) {
        skeleton->setAnimation(0, name, loop);
    }
}
