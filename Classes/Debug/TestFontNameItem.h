#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <string>

// One row of the font test: the font's name written in that font, with a sample line. The
// labels are made when the row first goes on stage, so a row made before its name is set shows it.
class TestFontNameItem : public engine::Layer {
public:
    static constexpr const char* kSampleText = "Test font name item";
    // In the 640-wide design.
    static constexpr float kFontSize = 44.0f;

    ENGINE_CREATE_FUNC(TestFontNameItem)

    // The rectangle's size; its origin is where the row's top left corner goes. Null when the
    // layer cannot be made.
    static TestFontNameItem* createWithSize(const engine::Rect& rect);

    ~TestFontNameItem() override;

    bool init() override;
    void onEnter() override;

    void setFontName(const std::string& name) { _fontName = name; }
    const std::string& getFontName() const { return _fontName; }

    std::string getDumpClassName() const override { return "TestFontNameItem"; }

private:
    std::string _fontName;
    bool _labelsMade = false;
};
