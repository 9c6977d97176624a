#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace engine {

class SpriteFrame;

// A flip-book: sprite frames shown one after another, each for delayPerUnit seconds, played
// `loops` times by Animate. The animation holds one reference on each frame.
class Animation : public Ref {
public:
    static Animation* create();
    Animation() = default;
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops = 1);
    bool init();
    bool initWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned int loops);
    ~Animation() override;

    // A null frame is refused with a log line.
    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<SpriteFrame*>& getFrames() const { return _frames; }

    void setDelayPerUnit(float delay) { _delayPerUnit = delay; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    void setLoops(unsigned int loops) { _loops = loops; }
    unsigned int getLoops() const { return _loops; }
    // One loop: the number of frames times the delay per frame.
    float getDuration() const;

    // A new autoreleased animation with the same frames, delay and loops.
    Animation* clone() const;

private:
    std::vector<SpriteFrame*> _frames;
    float _delayPerUnit = 0.0f;
    unsigned int _loops = 1;
};

} // namespace engine
