/*
 * Computes the value of one node property at a given time from its keyframes and transfers values
 * between the node and a Sample. sampleAt finds the two keyframes around the time, eases the
 * progress between them and blends their values with mix; apply then writes the result to the
 * node. readCurrent goes the other way and supplies the starting point of a tween. The searches
 * rely on the keyframes being sorted by time, which addKeyframe maintains.
 */
#include "engine/layout/AnimationTrack.h"

#include "engine/actions/EaseFunctions.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Rounds first, then limits: 254.6 becomes 255 and -3 becomes 0. Curves that overshoot can take a
// colour or opacity outside the byte range, and a plain cast would wrap it.
std::uint8_t toByte(float value)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// `t` is not limited here, so an overshooting curve goes past the end value: from 0 to 100 with t
// 1.1 gives 110.
float lerp(float from, float to, float t)
{
    return from + (to - from) * t;
}

} // namespace

float AnimationTrack::Easing::apply(float progress) const
{
    // Only the input is limited to 0..1. The back and elastic curves can return values outside
    // that range, which mix carries through.
    const float t = std::clamp(progress, 0.0f, 1.0f);
    switch (type) {
    case EaseType::Instant:
        return t >= 1.0f ? 1.0f : 0.0f;
    case EaseType::Linear:
        return t;
    case EaseType::EaseIn:
        return ease::rateIn(t, option);
    case EaseType::EaseOut:
        return ease::rateOut(t, option);
    case EaseType::EaseInOut:
        return ease::rateInOut(t, option);
    case EaseType::SineIn:
        return ease::sineIn(t);
    case EaseType::SineOut:
        return ease::sineOut(t);
    case EaseType::SineInOut:
        return ease::sineInOut(t);
    case EaseType::ExponentialIn:
        return ease::exponentialIn(t);
    case EaseType::ExponentialOut:
        return ease::exponentialOut(t);
    case EaseType::ExponentialInOut:
        return ease::exponentialInOut(t);
    case EaseType::BackIn:
        return ease::backIn(t);
    case EaseType::BackOut:
        return ease::backOut(t);
    case EaseType::BackInOut:
        return ease::backInOut(t);
    case EaseType::ElasticIn:
        return ease::elasticIn(t, option);
    case EaseType::ElasticOut:
        return ease::elasticOut(t, option);
    case EaseType::ElasticInOut:
        return ease::elasticInOut(t, option);
    case EaseType::BounceIn:
        return ease::bounceIn(t);
    case EaseType::BounceOut:
        return ease::bounceOut(t);
    case EaseType::BounceInOut:
        return ease::bounceInOut(t);
    }
    // Reached only when `type` holds a number that is no enumerator; it then acts as linear.
    return t;
}

// _node is used for all access, while _retained only keeps the node alive. Retaining the root
// would close a cycle of root, manager, track and root, and the root would never be released.
AnimationTrack::AnimationTrack(Node* node, Property property, bool retainNode)
    : _node(node), _retained(retainNode ? node : nullptr), _property(property)
{
}

void AnimationTrack::addKeyframe(const Keyframe& keyframe)
{
    // Finds the first keyframe later than the new one, so inserting there keeps the order without
    // a new sort.
    auto at = std::upper_bound(_keyframes.begin(), _keyframes.end(), keyframe.time,
                               [](float time, const Keyframe& k) { return time < k.time; });
    _keyframes.insert(at, keyframe);
}

AnimationTrack::Sample AnimationTrack::sampleAt(float time) const
{
    // With no keyframes the node's present value is returned, so applying the sample does not move
    // it.
    if (_keyframes.empty()) {
        return readCurrent();
    }
    // This early return also guarantees that the search below cannot give the first keyframe,
    // which makes `next - 1` valid.
    if (time <= _keyframes.front().time) {
        return _keyframes.front().value;
    }
    // The last keyframe at or before the time.
    auto next = std::upper_bound(_keyframes.begin(), _keyframes.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == _keyframes.end()) {
        return _keyframes.back().value;
    }
    const Keyframe& from = *(next - 1);
    if (isDiscrete() || from.easing.type == EaseType::Instant) {
        return from.value;
    }
    // With keyframes of 10 at time 1 and 20 at time 3, time 1.5 gives progress 0.5 / 2 = 0.25 and,
    // when linear, the value 12.5.
    const float span = next->time - from.time;
    const float progress = span > 0.0f ? (time - from.time) / span : 1.0f;
    return mix(from.value, next->value, from.easing.apply(progress));
}

bool AnimationTrack::hasKeyframeIn(float after, float upTo) const
{
    return std::any_of(_keyframes.begin(), _keyframes.end(),
                       [&](const Keyframe& k) { return k.time > after && k.time <= upTo; });
}

// A time exactly on a keyframe gives false; hasKeyframeIn covers that case, so the caller needs
// both tests to catch every change.
bool AnimationTrack::isChangingAt(float time) const
{
    if (isDiscrete()) {
        return false;
    }
    // Written as `i + 1 < size` because `size - 1` would wrap around on an empty list.
    for (std::size_t i = 0; i + 1 < _keyframes.size(); ++i) {
        if (time > _keyframes[i].time && time < _keyframes[i + 1].time) {
            return _keyframes[i].easing.type != EaseType::Instant;
        }
    }
    return false;
}

AnimationTrack::Sample AnimationTrack::readCurrent() const
{
    Sample sample;
    if (_node == nullptr) {
        return sample;
    }
    switch (_property) {
    case Property::Position:
        sample.x = _node->getPosition().x;
        sample.y = _node->getPosition().y;
        break;
    case Property::Scale:
        sample.x = _node->getScaleX();
        sample.y = _node->getScaleY();
        break;
    case Property::Rotation:
        sample.x = _node->getRotation();
        break;
    case Property::Opacity:
        sample.x = _node->getOpacity();
        break;
    case Property::Color:
        sample.x = _node->getColor().r;
        sample.y = _node->getColor().g;
        sample.z = _node->getColor().b;
        break;
    case Property::Visible:
        sample.flag = _node->isVisible();
        break;
    case Property::Frame:
        // Other node types leave the frame null, which applyFrame takes as "change nothing". The
        // file and frame names are not filled in, so a sample read here is applied through its
        // frame.
        if (auto* sprite = dynamic_cast<Sprite*>(_node)) {
            sample.frame = sprite->getSpriteFrame();
        } else if (auto* slices = dynamic_cast<Scale9Sprite*>(_node)) {
            sample.frame = slices->getSpriteFrame();
        }
        break;
    }
    return sample;
}

void AnimationTrack::apply(const Sample& value) const
{
    if (_node == nullptr) {
        return;
    }
    switch (_property) {
    case Property::Position:
        _node->setPosition(value.x, value.y);
        break;
    case Property::Scale:
        _node->setScale(value.x, value.y);
        break;
    case Property::Rotation:
        _node->setRotation(value.x);
        break;
    case Property::Opacity:
        _node->setOpacity(toByte(value.x));
        break;
    case Property::Color:
        _node->setColor(Color3B(toByte(value.x), toByte(value.y), toByte(value.z)));
        break;
    case Property::Visible:
        _node->setVisible(value.flag);
        break;
    case Property::Frame:
        applyFrame(value);
        break;
    }
}

void AnimationTrack::applyFrame(const Sample& value) const
{
    // Tested before the names, so a sample without a frame changes nothing even if it carries a
    // file or frame name.
    if (!value.frame) {
        return;
    }
    auto* sprite = dynamic_cast<Sprite*>(_node);
    // The file name takes precedence over the frame name. Nodes that are not sprites, and samples
    // without names, get the frame itself.
    if (sprite != nullptr && !value.imageFile.empty()) {
        sprite->setTexture(value.imageFile);
    } else if (sprite != nullptr && !value.frameName.empty()) {
        sprite->setSpriteFrame(value.frameName);
    } else {
        _node->setSpriteFrame(value.frame.get());
    }
}

AnimationTrack::Sample AnimationTrack::mix(const Sample& from, const Sample& to, float t) const
{
    // Flags and pictures have no values in between, so they switch at the end. The blend below
    // fills only x, y and z, which is enough for the other properties.
    if (isDiscrete()) {
        return t >= 1.0f ? to : from;
    }
    Sample sample;
    sample.x = lerp(from.x, to.x, t);
    sample.y = lerp(from.y, to.y, t);
    sample.z = lerp(from.z, to.z, t);
    return sample;
}

void AnimationTrack::forgetNode()
{
    // Cleared before the reference is released, since that may destroy the node and leave this
    // pointer dangling.
    _node = nullptr;
    _retained.reset();
}

} // namespace engine
