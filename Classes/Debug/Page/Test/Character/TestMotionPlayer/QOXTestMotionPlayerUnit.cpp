#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerUnit.h"

#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerUnitObserver.h"

#include "Battle/Action/BattleCharacterMotion.h"

QOXTestMotionPlayerUnit::~QOXTestMotionPlayerUnit()
{
    _observer = nullptr;
}

bool QOXTestMotionPlayerUnit::init()
{
    if (!BattleCharacterLayer::init()) {
        return false;
    }
    _direction = 1.0f;
    return true;
}

void QOXTestMotionPlayerUnit::initSubLayers()
{
}
void QOXTestMotionPlayerUnit::setup(engine::Dictionary*)
{
}
void QOXTestMotionPlayerUnit::setCharacter(const BattleCharacterForMotion::Config&)
{
}
void QOXTestMotionPlayerUnit::updateResources(BattleCharacterForMotion*, const BattleCharacterForMotion::Config&)
{
}
void QOXTestMotionPlayerUnit::setupSpine(BattleCharacterForMotion*)
{
}
void QOXTestMotionPlayerUnit::changeSkeleton(const std::string&)
{
}
void QOXTestMotionPlayerUnit::changeAnimation(const std::string&)
{
}
void QOXTestMotionPlayerUnit::updateAnimationNames()
{
}
void QOXTestMotionPlayerUnit::playMotion(int)
{
}
void QOXTestMotionPlayerUnit::updatePlayConfig(bool, float)
{
}

engine::SkeletonAnimation* QOXTestMotionPlayerUnit::getSkeletonNode() const
{
    return nullptr;
}

void QOXTestMotionPlayerUnit::setVisibleImage(bool)
{
}

engine::Sprite* QOXTestMotionPlayerUnit::getImage() const
{
    return nullptr;
}

void QOXTestMotionPlayerUnit::updateSizeRate(float)
{
}
void QOXTestMotionPlayerUnit::updateScale()
{
}
void QOXTestMotionPlayerUnit::scaleDown(float)
{
}
void QOXTestMotionPlayerUnit::scaleUp(float)
{
}
void QOXTestMotionPlayerUnit::updateDirection(float)
{
}

bool QOXTestMotionPlayerUnit::isContainsTouchPoint(engine::Touch*)
{
    return false;
}

void QOXTestMotionPlayerUnit::traceTouchPoint(engine::Touch*)
{
}
void QOXTestMotionPlayerUnit::takeOverPresentation(BattleCharacterMotion*)
{
}
void QOXTestMotionPlayerUnit::showMotion(BattleCharacterMotion*)
{
}
void QOXTestMotionPlayerUnit::applyEffect(engine::Node*, BattleCharacterMotion*, BattleCharacter*)
{
}
void QOXTestMotionPlayerUnit::createImage()
{
}
