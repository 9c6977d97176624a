#pragma once

#include "Core/Scene/KWLayer.h"

#include "engine/base/Ref.h"

#include <string>
#include <vector>

// A contents layer that notes what its scene forwards to it: suspensions and opened URLs.
class ForwardedLayer : public KWLayer {
public:
    static ForwardedLayer* create() { return engine::createWithInit<ForwardedLayer>(); }
    void suspend() override { heard.push_back("suspend"); }
    void handleOpenURL(std::string url) override { heard.push_back(url); }

    std::vector<std::string> heard;
};
