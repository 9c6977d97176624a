/*
 * Plays a unit's motions, measures its skeleton and makes it glow while it is dragged. Both glows
 * go through startGlow, which sets a start colour, a velocity and a maximum and schedules one of
 * two step methods; these hand over to stepGlow, which moves the colour and passes it to the
 * shader. The skeleton node is fetched anew in each call, since playing a motion can replace it.
 * Sizes are worked out from the skeleton's own scale times this node's scale.
 */
#include "Garden/Image/GardenImageSpine.h"

#include "Core/Layout/KWGLProgramCache.h"

#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr GardenImageSpine::Color kNoColor{0.0f, 0.0f, 0.0f};
// White rises to 1 in 1/3 s and falls back; red to 3 in the same time.
constexpr GardenImageSpine::Color kGlowVelocity{3.0f, 3.0f, 3.0f};
constexpr GardenImageSpine::Color kGlowMaximum{1.0f, 1.0f, 1.0f};
constexpr GardenImageSpine::Color kNoEntryVelocity{9.0f, 0.0f, 0.0f};
// Green and blue have no velocity and a maximum of 0, so they stay at 0 and the glow stays pure
// red.
constexpr GardenImageSpine::Color kNoEntryMaximum{3.0f, 0.0f, 0.0f};

engine::Size positiveSize(float width, float height)
{
    return {std::fabs(width), std::fabs(height)};
}

} // namespace

GardenImageSpine::~GardenImageSpine() = default;

void GardenImageSpine::updateScale(float scale)
{
    // The base call below takes no scale, so the rate has to be stored first.
    updateSizeRate(scale);
    QOXMotionPlayerUnit::updateScale();
}

void GardenImageSpine::updateDirectionX(float x)
{
    // The skeletons are drawn facing left.
    updateDirection(-x);
}

void GardenImageSpine::playMotion(MotionID motion, bool loop, float speed, float scale)
{
    // Without a current motion the loop, speed and scale are dropped, and only the motion id
    // reaches the base class.
    if (BattleCharacterMotion* current = getMotion()) {
        current->setLoop(loop);
        current->setSkeletonTimeScale(speed);
        current->setSkeletonScale(engine::Vec2(scale, scale));
    }
    QOXMotionPlayerUnit::playMotion(motion);
}

engine::Size GardenImageSpine::touchAreaOf(const engine::SkeletonAnimation* skeleton, const engine::Vec2& scale)
{
    if (skeleton == nullptr) {
        return {};
    }
    const engine::Rect box = skeleton->getBoundingBox();
    // A 200 by 300 box at scale (-0.5, 0.5) gives -60 by 90, returned as 60 by 90.
    return positiveSize(box.size.width * scale.x * kTouchAreaRate, box.size.height * scale.y * kTouchAreaRate);
}

engine::Size GardenImageSpine::collisionAreaOf(const engine::SkeletonAnimation* skeleton, const engine::Vec2& scale)
{
    if (skeleton == nullptr) {
        return {};
    }
    const auto corners = skeleton->getSlotRegionCorners(kShadowSlotName);
    if (!corners) {
        return {};
    }
    // The region may be turned or mirrored, so no corner can be taken as the lowest or leftmost;
    // the extent is taken over all four.
    auto [left, right] = std::minmax({(*corners)[0].x, (*corners)[1].x, (*corners)[2].x, (*corners)[3].x});
    auto [bottom, top] = std::minmax({(*corners)[0].y, (*corners)[1].y, (*corners)[2].y, (*corners)[3].y});
    return positiveSize((right - left) * scale.x, (top - bottom) * scale.y);
}

engine::Vec2 GardenImageSpine::drawnScaleOf(const engine::SkeletonAnimation* skeleton) const
{
    // The sign of a mirrored skeleton is kept here; the area functions remove it.
    return {skeleton->getScaleX() * getScaleX(), skeleton->getScaleY() * getScaleY()};
}

engine::Size GardenImageSpine::getTouchAreaSize() const
{
    const engine::SkeletonAnimation* skeleton = getSkeletonNode();
    return skeleton != nullptr ? touchAreaOf(skeleton, drawnScaleOf(skeleton)) : engine::Size();
}

engine::Size GardenImageSpine::getCollisionAreaSize() const
{
    const engine::SkeletonAnimation* skeleton = getSkeletonNode();
    return skeleton != nullptr ? collisionAreaOf(skeleton, drawnScaleOf(skeleton)) : engine::Size();
}

void GardenImageSpine::playDragAnimation()
{
    startGlow(kGlowVelocity, kGlowMaximum, ENGINE_SCHEDULE_SELECTOR(GardenImageSpine::updateDragAnimation));
}

void GardenImageSpine::playDragNoEntryAnimation()
{
    startGlow(kNoEntryVelocity, kNoEntryMaximum,
              ENGINE_SCHEDULE_SELECTOR(GardenImageSpine::updateDragNoEntryAnimation));
}

void GardenImageSpine::startGlow(const Color& velocity, const Color& maximum, engine::SEL_SCHEDULE step)
{
    engine::SkeletonAnimation* skeleton = getSkeletonNode();
    if (skeleton == nullptr) {
        return;
    }
    // This must come before the bright program is set and the step scheduled, as it puts back the
    // standard program and unschedules both steps.
    stopDragAnimation();
    KWGLProgramCache* cache = KWGLProgramCache::getInstance();
    if (cache != nullptr) {
        if (KWGLProgramCache::Program* bright = cache->getOrCreateProgramByKey(KWGLProgramCache::SHADER_NAME_BRIGHT)) {
            skeleton->setGLProgram(bright);
        }
    }
    _color = kNoColor;
    _velocity = velocity;
    _maximum = maximum;
    schedule(step);
    // A step of no time sends the starting colour to the shader at once, instead of leaving an
    // older one until the first scheduled step.
    stepGlow(0.0f);
}

// Both steps do the same work but stay separate methods, because the scheduler entry is what tells
// which glow is playing.
void GardenImageSpine::updateDragAnimation(float dt)
{
    stepGlow(dt);
}

void GardenImageSpine::updateDragNoEntryAnimation(float dt)
{
    stepGlow(dt);
}

void GardenImageSpine::stepGlow(float dt)
{
    for (std::size_t i = 0; i < _color.size(); ++i) {
        // With white at 0.9 and a step of 0.05 s the sum is 1.05, which is cut to 1 and the
        // velocity turns to -3; the next such step gives 0.85.
        _color[i] += _velocity[i] * dt;
        if (_color[i] < 0.0f) {
            _color[i] = 0.0f;
            _velocity[i] = -_velocity[i];
        } else if (_color[i] > _maximum[i]) {
            _color[i] = _maximum[i];
            _velocity[i] = -_velocity[i];
        }
    }
    engine::SkeletonAnimation* skeleton = getSkeletonNode();
    if (skeleton == nullptr) {
        return;
    }
    // A motion played during the glow brings a skeleton node on the standard program.
    if (!skeleton->getGLProgram()->hasUniform(kBrightColorUniform)) {
        KWGLProgramCache::Program* bright = KWGLProgramCache::createWithFilenames(
            KWGLProgramCache::SHADER_NAME_BRIGHT, kBrightVertexShader, kBrightFragmentShader);
        if (bright == nullptr) {
            // The colour has already moved on, so a later step that gets a program continues from
            // there.
            return;
        }
        skeleton->setGLProgram(bright);
    }
    skeleton->getGLProgramState()->setUniformVec4(kBrightColorUniform,
                                                  engine::Vec4(_color[0], _color[1], _color[2], 1.0f));
}

void GardenImageSpine::stopDragAnimation()
{
    engine::SkeletonAnimation* skeleton = getSkeletonNode();
    if (skeleton == nullptr) {
        return;
    }
    skeleton->setGLProgram(KWGLProgramCache::getProgram(engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR));
    unschedule(ENGINE_SCHEDULE_SELECTOR(GardenImageSpine::updateDragAnimation));
    unschedule(ENGINE_SCHEDULE_SELECTOR(GardenImageSpine::updateDragNoEntryAnimation));
}

bool GardenImageSpine::isPlayingDragAnimation() const
{
    return isScheduled(ENGINE_SCHEDULE_SELECTOR(GardenImageSpine::updateDragAnimation));
}

bool GardenImageSpine::isPlayingDragNoEntryAnimation() const
{
    return isScheduled(ENGINE_SCHEDULE_SELECTOR(GardenImageSpine::updateDragNoEntryAnimation));
}
