#pragma once

#include "Debug/TestSoundData.h"

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Event;
class Touch;
} // namespace engine

// One tile of the sound test: a numbered box that plays its sound when touched, or, for the
// BACK tile, leads back to the category choice. Effects take the sound test's current pitch, pan
// and gain; music always plays plain and looping.
class TestSoundItem : public engine::Layer {
public:
    static constexpr const char* kFont = "Helvetica-Bold";
    static constexpr float kFontSize = 16.0f;
    static constexpr float kBorder = 4.0f;
    static constexpr const char* kBackText = "BACK";

    ENGINE_CREATE_FUNC(TestSoundItem)

    ~TestSoundItem() override;

    bool init() override;
    // The rectangle's size; its origin is where the tile's top left corner goes.
    void setupWithData(const TestSoundData& data, const engine::Rect& rect);

    void onEnter() override;
    void onExit() override;
    // Only a touch on the tile (and, inside a scroll view, on its visible part) counts. The BACK
    // tile asks for the category choice and leaves the touch to others; any other tile plays its
    // sound and keeps the touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    void playSE();
    void playBGM();

    int getMapNumber() const { return _data.mapNumber; }
    const std::string& getFilePath() const { return _data.filePath; }
    int getCategory() const { return _data.category; }

    // "[number]\nname": the file's name without its folders and without ".mp3".
    static std::string titleOf(int mapNumber, const std::string& filePath);

    std::string getDumpClassName() const override { return "TestSoundItem"; }

private:
    bool isOnVisiblePart(const engine::Vec2& worldPoint) const;

    TestSoundData _data;
};
