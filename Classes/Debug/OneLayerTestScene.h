#pragma once

#include "Core/Scene/KWLayer.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

// The frame of the test scenes that show one test layer: a plain placeholder layer first, then on
// the first update the test layer in its place, running from the update after.
template <class TestLayer> class OneLayerTestScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    static constexpr int kLayerIdMakeTestLayer = 1;
    static constexpr int kLayerIdTestLayerRunning = 2;

    bool init() override
    {
        if (!KWScene::init()) {
            return false;
        }
        if (pushPlaceholderLayer() == nullptr) {
            return false;
        }
        changeRunningLayerId(kLayerIdMakeTestLayer);
        scheduleUpdate();
        return true;
    }

    KWLayer* changeToContentsLayer() override
    {
        switch (getRunningLayerId()) {
        case kLayerIdMakeTestLayer: {
            TestLayer* layer = TestLayer::create();
            if (layer == nullptr) {
                return nullptr;
            }
            replaceCurrentContentsLayer(layer);
            changeRunningLayerId(kLayerIdTestLayerRunning);
            return layer;
        }
        case kLayerIdTestLayerRunning:
            if (KWLayer* running = getRunningLayer()) {
                running->setRunning(true);
            }
            return getRunningLayer();
        default:
            return nullptr;
        }
    }

    // The test layer once it has replaced the placeholder; null before.
    TestLayer* getTestLayer() const { return dynamic_cast<TestLayer*>(getRunningLayer()); }
};
