/*
 * Joins an AnimationState, which holds the tracks and their times, with a SkeletonPose computed
 * from it on demand. Playback calls and listeners are forwarded to the state, and update()
 * advances only time; the pose is rebuilt when a query needs it. Both parts are created in
 * initWithData(), so the forwarding methods may be used only after it has succeeded.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/platform/Log.h"
#include "engine/skeleton/SkeletonJson.h"

#include <new>
#include <utility>

namespace engine {

SkeletonAnimation* SkeletonAnimation::createWithData(std::shared_ptr<const SkeletonData> data,
                                                     std::shared_ptr<const Atlas> atlas)
{
    // The lambda captures both pointers by reference and moves from them, so it has to run before
    // this function returns, and only once.
    return finishCreate(new (std::nothrow) SkeletonAnimation(),
                        [&](SkeletonAnimation* node) { return node->initWithData(std::move(data), std::move(atlas)); });
}

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                     float scale)
{
    // The atlas comes first because the skeleton reader is built with it. A failure at either step
    // returns before any node exists.
    std::shared_ptr<const Atlas> atlas = Atlas::createFromFile(atlasFile);
    if (atlas == nullptr) {
        return nullptr;
    }
    SkeletonJson reader(atlas);
    reader.setScale(scale);
    std::shared_ptr<const SkeletonData> data = reader.readSkeletonDataFile(skeletonFile);
    if (data == nullptr) {
        return nullptr;
    }
    return createWithData(std::move(data), std::move(atlas));
}

bool SkeletonAnimation::initWithData(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const Atlas> atlas)
{
    if (data == nullptr) {
        Log::warning("SkeletonAnimation", "no skeleton data");
        return false;
    }
    if (!Node::init()) {
        return false;
    }
    _data = std::move(data);
    _atlas = std::move(atlas);
    // State and pose are built from the same data, so the slot and bone indices of one fit the
    // other.
    _state = std::make_unique<AnimationState>(_data);
    _pose = std::make_unique<SkeletonPose>(_data);
    // Comes last, so a node that failed to initialise is never scheduled and update() always finds
    // a state.
    scheduleUpdate();
    return true;
}

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop)
{
    return _state->setAnimation(trackIndex, name, loop);
}

TrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop, float delay)
{
    return _state->addAnimation(trackIndex, name, loop, delay);
}

void SkeletonAnimation::clearTracks()
{
    _state->clearTracks();
}

void SkeletonAnimation::clearTrack(int trackIndex)
{
    _state->clearTrack(trackIndex);
}

TrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const
{
    return _state->getCurrent(trackIndex);
}

void SkeletonAnimation::setTimeScale(float timeScale)
{
    _state->setTimeScale(timeScale);
}

float SkeletonAnimation::getTimeScale() const
{
    return _state->getTimeScale();
}

void SkeletonAnimation::setStartListener(AnimationState::TrackListener listener)
{
    _state->setStartListener(std::move(listener));
}

void SkeletonAnimation::setEndListener(AnimationState::TrackListener listener)
{
    _state->setEndListener(std::move(listener));
}

void SkeletonAnimation::setCompleteListener(AnimationState::TrackListener listener)
{
    _state->setCompleteListener(std::move(listener));
}

void SkeletonAnimation::setEventListener(AnimationState::EventListener listener)
{
    _state->setEventListener(std::move(listener));
}

void SkeletonAnimation::update(float dt)
{
    // A listener may remove this node from its parent, which can drop its last reference.
    RefPtr<SkeletonAnimation> keepAlive(this);
    Node::update(dt);
    _state->update(dt);
}

// Applies the state on every call, so a query right after setAnimation() already sees the new
// animation, without waiting for an update. Each call overwrites the one shared pose: copy what
// you need before asking again.
const SkeletonPose& SkeletonAnimation::currentPose() const
{
    _state->apply(*_pose);
    return *_pose;
}

Rect SkeletonAnimation::getBoundingBox() const
{
    return currentPose().getBounds();
}

const SlotData* SkeletonAnimation::findSlot(const std::string& slotName) const
{
    return _data->findSlot(slotName);
}

std::optional<std::array<Vec2, 4>> SkeletonAnimation::getSlotRegionCorners(const std::string& slotName) const
{
    // Looking up the slot first spares the cost of posing for an unknown name.
    int slot = _data->findSlotIndex(slotName);
    if (slot < 0) {
        return std::nullopt;
    }
    return currentPose().getRegionCorners(slot);
}

std::string SkeletonAnimation::getDumpExtra() const
{
    std::string extra;
    for (int i = 0; i < _state->getTrackCount(); ++i) {
        // Empty tracks are skipped but the numbers stay: "walk" on track 0 and "aim" on track 2
        // give " track0=walk track2=aim".
        if (const TrackEntry* entry = _state->getCurrent(i)) {
            extra += " track" + std::to_string(i) + "=" + entry->getAnimationName();
        }
    }
    return extra;
}

} // namespace engine
