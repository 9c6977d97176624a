#include "Debug/TestFontLayer.h"

#include "Core/Platform/PlatformSupport.h"
#include "Core/Scene/KWScene.h"
#include "Debug/TestFontNameItem.h"

#include "engine/base/Color.h"
#include "engine/platform/Log.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ScrollView.h"

#include <string>
#include <vector>

namespace {
constexpr const char* kTag = "TestFontLayer";
} // namespace

TestFontLayer::~TestFontLayer() = default;

bool TestFontLayer::init()
{
    if (!KWLayer::init()) {
        return false;
    }
    const engine::Size size = KWScene::getVisibleSize();
    setContentSize(size);
    setPosition(engine::Vec2(0.0f, 0.0f));

    const std::vector<std::string> names = quorel::plugin::PlatformSupport::fontNameList();
    const float width = size.width - kSideMargin;
    const float height = static_cast<float>(names.size() + 1) * kRowHeight;
    _container = engine::LayerColor::create(engine::Color4B(0, 255, 0, kContainerOpacity), width, height);
    if (_container == nullptr) {
        engine::Log::warning(kTag, "no list area; the fonts are not shown");
        return true;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const engine::Rect rect(0.0f, height - kRowHeight * static_cast<float>(i), width, kRowHeight);
        TestFontNameItem* item = TestFontNameItem::createWithSize(rect);
        if (item == nullptr) {
            engine::Log::writef(engine::LogLevel::Warning, kTag, "no row for the font \"%s\"", names[i].c_str());
            continue;
        }
        item->setFontName(names[i]);
        _container->addChild(item);
    }
    _scrollView = engine::ScrollView::create(size, _container);
    if (_scrollView == nullptr) {
        engine::Log::warning(kTag, "no scroll view; the fonts are not shown");
        _container = nullptr;
        return true;
    }
    _scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
    _scrollView->setPosition(engine::Vec2(0.0f, 0.0f));
    _scrollView->setContentOffset(engine::Vec2(0.0f, 0.0f));
    addChild(_scrollView);
    return true;
}
