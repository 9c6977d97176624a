/*
 * Builds a row of pages inside one wide layer and shows another page by moving the whole layer
 * sideways. setup() records the page size and count, from which slide() works out its target and
 * its limits. The running move's tag is the only record that a slide is in progress.
 */
#include "Core/Widget/LayerSlideContainer.h"

#include "engine/actions/EaseBackOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/scene/Node.h"

void LayerSlideContainer::setup(engine::Array* layers, const engine::Size& pageSize)
{
    if (layers == nullptr || layers->count() == 0) {
        return;
    }
    removeAllChildren();
    const auto count = static_cast<float>(layers->count());
    setContentSize(engine::Size(count * pageSize.width, pageSize.height));
    float x = 0.0f;
    for (engine::Ref* object : *layers) {
        auto* page = dynamic_cast<engine::Node*>(object);
        if (page == nullptr) {
            continue;
        }
        page->setPosition(x, 0.0f);
        addChild(page);
        x += pageSize.width;
    }
    _layerCount = static_cast<int>(layers->count());
    _layerSize = pageSize;
}

void LayerSlideContainer::slideLeft()
{
    slide(-1);
}

void LayerSlideContainer::slideRight()
{
    slide(1);
}

bool LayerSlideContainer::isSliding() const
{
    return getActionByTag(kSlideActionTag) != nullptr;
}

void LayerSlideContainer::slide(int direction)
{
    if (direction == 0 || isSliding()) {
        return;
    }
    const float width = _layerSize.width;
    // The row moves against the page order. With pages 320 wide, going from the first to the
    // second takes x from 0 to -320.
    const float x = getPositionX() + (direction < 0 ? width : -width);
    // Three pages of 320 put the last one at x = -640. A further step right would give -960, which
    // is below that limit and is refused.
    const float lastPage = -(width * static_cast<float>(_layerCount - 1));
    if (x < lastPage || x > 0.0f) {
        return;
    }
    engine::MoveTo* move = engine::MoveTo::create(kSlideDuration, engine::Vec2(x, getPositionY()));
    engine::EaseBackOut* eased = engine::EaseBackOut::create(move);
    if (eased == nullptr) {
        return;
    }
    // isSliding() looks the action up by this tag; without it a second slide could start from a
    // position between two pages.
    eased->setTag(kSlideActionTag);
    runAction(eased);
}
