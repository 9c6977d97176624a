#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

#include <string>
#include <vector>

namespace engine {

// The keyframes of one property of one node within one timeline, and how that property is read
// from and written to the node.
class AnimationTrack {
public:
    enum class Property { Position, Scale, Rotation, Opacity, Color, Visible, Frame };

    // How a value moves from a keyframe towards the next one.
    enum class EaseType {
        Instant,
        Linear,
        EaseIn,
        EaseOut,
        EaseInOut,
        SineIn,
        SineOut,
        SineInOut,
        ExponentialIn,
        ExponentialOut,
        ExponentialInOut,
        BackIn,
        BackOut,
        BackInOut,
        ElasticIn,
        ElasticOut,
        ElasticInOut,
        BounceIn,
        BounceOut,
        BounceInOut,
    };

    struct Easing {
        EaseType type = EaseType::Linear;
        // The rate of EaseIn, EaseOut and EaseInOut, the period of the elastic curves.
        float option = 0.0f;

        // Eased progress for progress 0..1 (Instant holds 0 until the end).
        float apply(float progress) const;
    };

    // One value of the property: a position in points (x, y), a scale (x, y), a rotation in
    // degrees (x), an opacity 0..255 (x), a colour (x, y, z as red, green, blue), visibility (flag)
    // or a picture (frame, none to leave the node as it is; a sprite is given the picture by its
    // file or frame name when one is known, so that it still reports which image it shows).
    struct Sample {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        bool flag = false;
        RefPtr<SpriteFrame> frame;
        std::string imageFile;
        std::string frameName;
    };

    struct Keyframe {
        float time = 0.0f;
        Sample value;
        // The move from this keyframe to the next.
        Easing easing;
    };

    // The node is retained unless it is the root of the document, which owns the animation
    // manager (and so this track) itself.
    AnimationTrack(Node* node, Property property, bool retainNode);

    Node* getNode() const { return _node; }
    Property getProperty() const { return _property; }
    // Visibility and sprite frames only change at keyframes.
    bool isDiscrete() const { return _property == Property::Visible || _property == Property::Frame; }

    // Keeps the keyframes in time order; one at the time of an earlier one goes after it.
    void addKeyframe(const Keyframe& keyframe);
    const std::vector<Keyframe>& getKeyframes() const { return _keyframes; }

    // The value at a time of the timeline: the first keyframe's before it, the last one's after
    // it, and in between the eased mix of the keyframes around the time (a discrete property, or
    // an instant keyframe, holds its value until the next keyframe).
    Sample sampleAt(float time) const;
    // Whether a keyframe lies in (after, upTo].
    bool hasKeyframeIn(float after, float upTo) const;
    // Whether the value is moving at the time: strictly between two keyframes joined by an
    // easing that is not instant, for a property that is not discrete.
    bool isChangingAt(float time) const;

    // The node's value of the property now (a frame only for sprites and nine-slice sprites).
    Sample readCurrent() const;
    void apply(const Sample& value) const;
    // The straight mix of two values (t 0 gives `from`); discrete values take `to` once t reaches 1.
    Sample mix(const Sample& from, const Sample& to, float t) const;

    // Forgets the node, for when the document it belongs to goes away.
    void forgetNode();

private:
    void applyFrame(const Sample& value) const;

    Node* _node = nullptr;
    RefPtr<Node> _retained;
    Property _property = Property::Position;
    std::vector<Keyframe> _keyframes;
};

} // namespace engine
