#pragma once

namespace engine {
class Ref;
}

// Hears the page buttons of a QOXCCBPlistCustomLayer: the pressed button and its tag, which the
// owner turns into the URL its page-layout list gives for that tag.
class QOXCCBPlistCustomLayerObserver {
public:
    virtual ~QOXCCBPlistCustomLayerObserver() = default;

    virtual void actionOfPageButton(engine::Ref* sender, int tag) = 0;
};
