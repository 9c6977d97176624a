#pragma once

#include "engine/scene/Layer.h"

// The fixed layer the beginner-mission scene puts into its footer frame; what it shows is its layout's.
class BeginnerMissionMaskLayer : public engine::Layer {
public:
    static constexpr const char* kLoaderName = "BeginnerMissionMaskLayer";
    static constexpr const char* kLayoutFile = "ccbi/beginnermission/BeginnerMissionMaskLayer.ccbi";

    ENGINE_CREATE_FUNC(BeginnerMissionMaskLayer)

    // The layer read from its layout; null (with a log line) when the file does not load as this class.
    static BeginnerMissionMaskLayer* createFromCcbi();

    std::string getDumpClassName() const override { return "BeginnerMissionMaskLayer"; }
};
