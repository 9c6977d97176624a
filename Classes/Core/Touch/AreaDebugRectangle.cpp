#include "Core/Touch/AreaDebugRectangle.h"

#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"

void AreaDebugRectangle::show(engine::Node* owner, bool visible, const engine::Color3B& color)
{
    if (!owner) {
        return;
    }
    owner->removeChildByTag(kTag, true);
    if (!visible) {
        return;
    }
    const engine::Size& size = owner->getContentSize();
    auto* area = engine::LayerColor::create(engine::Color4B(color, kOpacity), size.width, size.height);
    if (!area) {
        return;
    }
    area->ignoreAnchorPointForPosition(true);
    area->setPosition(engine::Vec2::ZERO);
    owner->addChild(area, 0, kTag);
}

engine::Node* AreaDebugRectangle::fit(engine::Node* owner)
{
    engine::Node* area = owner ? owner->getChildByTag(kTag) : nullptr;
    if (area) {
        area->setContentSize(owner->getContentSize());
    }
    return area;
}
