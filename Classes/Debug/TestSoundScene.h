#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"
#include "Debug/TestSoundData.h"

#include <string>
#include <vector>

class TestSoundLayer;

// The sound test (scene 32): every effect and every music track of the sound mapping, played by
// number through the audio manager's queue as the game plays them. A category choice (SE, BGM,
// BACK) leads to a grid of numbered tiles; the BACK tile returns to the choice. The effects'
// pitch, pan and gain are kept here, so they survive the change between grids and end with the
// scene.
class TestSoundScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    static constexpr int kStateShowCategories = 1;
    static constexpr int kStateCategoriesRunning = 2;
    static constexpr int kStateShowSE = 3;
    static constexpr int kStateSERunning = 4;
    static constexpr int kStateShowBGM = 5;
    static constexpr int kStateBGMRunning = 6;
    static constexpr const char* kMappingFolder = "sounds";
    static constexpr const char* kMappingFile = "mapping.plist";

    TestSoundScene();
    ~TestSoundScene() override;

    // The scene's init, an empty contents layer over the visible area, then the category choice.
    bool init() override;
    void onExit() override;
    KWLayer* changeToContentsLayer() override;

    // The tiles of the category: the mapping's text keys in byte order whose file is of the
    // category, then the BACK tile. Only the BACK tile when the mapping cannot be read.
    static std::vector<TestSoundData> loadSoundDataByType(int category);
    // A new grid of the category's tiles; null when it cannot be made.
    TestSoundLayer* createTestSELayer();
    TestSoundLayer* createTestBGMLayer();

    float getPitch() const { return _pitch; }
    void setPitch(float pitch) { _pitch = pitch; }
    float getPan() const { return _pan; }
    void setPan(float pan) { _pan = pan; }
    float getGain() const { return _gain; }
    void setGain(float gain) { _gain = gain; }

    std::string getDumpClassName() const override { return "TestSoundScene"; }

private:
    TestSoundLayer* createLayerOf(int category);
    // Puts the layer in place of the current one and moves on to the running state.
    KWLayer* showLayer(KWLayer* layer, int runningState);

    float _pitch = 1.0f;
    float _pan = 0.0f;
    float _gain = 1.0f;
};
