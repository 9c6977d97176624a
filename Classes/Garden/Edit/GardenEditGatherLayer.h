#pragma once

#include "Core/Layout/CCBCustomLayer.h"

#include <string>

// The hint shown while a gather action waits for the player to tap the spot the garden units
// should walk to. Its "end" runs at most once for each "start", however many gathering taps follow.
class GardenEditGatherLayer : public CCBCustomLayer {
public:
    static constexpr const char* kLoaderName = "GardenEditGatherLayer";
    static constexpr const char* kLayoutFile = "ccbi/garden/edit/GardenEditGatherLayer.ccbi";
    static constexpr const char* kTimelineStart = "start";
    static constexpr const char* kTimelineEnd = "end";

    ENGINE_CREATE_FUNC(GardenEditGatherLayer)

    GardenEditGatherLayer() = default;
    ~GardenEditGatherLayer() override = default;

    // The hint read from its layout file; null (with a log line) without the file or when its root
    // is of another class.
    static GardenEditGatherLayer* createFromCcbi();

    // Both do nothing without the layout's timelines.
    void runStartAnimation();
    void runEndAnimation();
    bool isEnded() const { return _ended; }

    std::string getDumpClassName() const override { return "GardenEditGatherLayer"; }

private:
    bool _ended = true;
};
