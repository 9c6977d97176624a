#include "QOX/Common/QOXPagingNavigation.h"

#include "engine/platform/Log.h"

QOXPagingNavigation::~QOXPagingNavigation() = default;

bool QOXPagingNavigation::init()
{
    return engine::Node::init();
}

void QOXPagingNavigation::setupUseSprite(int count, const engine::Size& size, float scale)
{
    for (const engine::RefPtr<engine::Sprite>& marker : _markers) {
        marker->removeFromParent();
    }
    _markers.clear();
    setContentSize(size);
    for (int i = 0; i < count; ++i) {
        engine::Sprite* marker = engine::Sprite::create(kMarkerImage);
        if (marker == nullptr) {
            engine::Log::warning("QOXPagingNavigation", "the page-marker picture does not load; no markers are shown");
            break;
        }
        marker->setScale(scale);
        marker->setPosition(
            engine::Vec2(size.width * (static_cast<float>(i) + 0.5f) / static_cast<float>(count), size.height * 0.5f));
        addChild(marker);
        _markers.emplace_back(marker);
    }
    update(0);
}

void QOXPagingNavigation::update(int index)
{
    _index = index;
    for (std::size_t i = 0; i < _markers.size(); ++i) {
        _markers[i]->setOpacity(static_cast<int>(i) == index ? kOnOpacity : kOffOpacity);
    }
}
