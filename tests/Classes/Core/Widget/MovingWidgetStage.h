#pragma once

#include "LabelWidgetFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The stage the scrolled-layer, navigator, slide and marquee suites share: the label suites' stage
// (a running scene, frames at 1/60 s through the real director and scheduler, the downloaded half
// of the sample pack with the navigator's 32 x 32 dot unless a suite leaves it out) with the
// fixtures of tests/data on the search path as well ("widget/strip_300x20.png",
// "widget/strip_120x10.png", "scene/tiny.png" 3 x 5).
class MovingWidgetStage : public LabelWidgetFixture {
protected:
    explicit MovingWidgetStage(bool withServerResources = true) : LabelWidgetFixture(withServerResources) {}

    std::vector<std::string> searchPaths() const override
    {
        std::vector<std::string> paths = LabelWidgetFixture::searchPaths();
        paths.insert(paths.begin(), testData(""));
        return paths;
    }

    // A scrolled layer of the picture and speed on the stage.
    template <typename ScrolledLayer> ScrolledLayer* scrolledOnStage(const std::string& image, float speed)
    {
        ScrolledLayer* layer = ScrolledLayer::create();
        scene->addChild(layer);
        EXPECT_TRUE(layer->setup(image, speed)) << image;
        return layer;
    }
};
