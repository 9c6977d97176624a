#pragma once

#include "Core/Scene/KWLayer.h"

#include <string>

namespace engine {
class LayerColor;
class ScrollView;
} // namespace engine

// The font test's list: one row per font name the platform offers, on a green area in a
// vertical scroll view of the visible size. The area always has one spare row, so a platform that
// names no font still shows a green strip.
class TestFontLayer : public KWLayer {
public:
    static constexpr float kRowHeight = 120.0f;
    static constexpr float kSideMargin = 10.0f;
    static constexpr unsigned char kContainerOpacity = 200;

    ENGINE_CREATE_FUNC(TestFontLayer)

    ~TestFontLayer() override;

    bool init() override;

    engine::LayerColor* getContainer() const { return _container; }
    engine::ScrollView* getScrollView() const { return _scrollView; }

    std::string getDumpClassName() const override { return "TestFontLayer"; }

private:
    engine::LayerColor* _container = nullptr;
    engine::ScrollView* _scrollView = nullptr;
};
