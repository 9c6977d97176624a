#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

// Makes after-images of a moving node: asked once a frame, it renders the node into a picture every
// n-th call and hands back a sprite of it, which the caller places and fades.
class SpectrumGenerator : public engine::Ref {
public:
    // An interval below 1 counts as 1.
    static SpectrumGenerator* createWithUpdateInterval(int interval);

    // Use createWithUpdateInterval; public for createWithInit<T>().
    SpectrumGenerator() = default;
    ~SpectrumGenerator() override = default;

    virtual bool initWithUpdateInterval(int interval);
    virtual int getElapsedFlameCount() const { return _elapsedFlameCount; }
    virtual void setElapsedFlameCount(int count) { _elapsedFlameCount = count; }
    virtual int getUpdateInterval() const { return _updateInterval; }

    // Counts the call; once `interval` calls have been counted since the last after-image, returns
    // a new one of the node (autoreleased, not added anywhere), else null.
    engine::Sprite* updateAndCreateSpectrum(engine::Node* node);
    // An after-image of the node as it is drawn at its own size, with the node's scale; the node
    // keeps its place, anchor and scale. Null for no node or a node of no size.
    engine::Sprite* createSpectrum(engine::Node* node);

private:
    int _elapsedFlameCount = 0;
    int _updateInterval = 1;
};
