/*
 * Stacks banners in a vertical scroll view over a dark background and turns touches on them into
 * opened links or observer calls. setup fixes the size first, and its later steps read the sizes
 * and nodes that earlier ones left behind. A shared tag links touches to banners: the touch layer
 * has its banner's tag, so a callback can look the banner up among the contents node's children.
 * Back key presses come from the scene's key layer, with which the list is registered from onEnter
 * to onExit.
 */
#include "Core/Widget/QOXBannerList.h"

#include "Core/Touch/GardenTouchLayer.h"
#include "Core/Touch/TouchUtils.h"
#include "Core/Widget/QOXBannerBoard.h"
#include "Core/Widget/QOXBannerListObserver.h"
#include "Core/Widget/ScrollNavigator.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "MyPage/MyPageJsonConverter.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace {

constexpr const char* kTag = "QOXBannerList";

// Takes the old node off its parent while the slot still holds it, then stores the new one. A null
// node just empties the slot. Adding the new node to a parent is left to the caller.
template <typename T> void replaceNode(engine::RefPtr<T>& slot, T* node)
{
    if (slot) {
        slot->removeFromParent();
    }
    slot = node;
}

} // namespace

QOXBannerList::~QOXBannerList() = default;

void QOXBannerList::setup(const engine::Size& size, const engine::Dictionary* definitions)
{
    // Comes first because the contents width, the background, the scroll view, the indicator and
    // the button's corner are all derived from this size.
    setContentSize(size);
    std::vector<QOXBanner::Parameter> parameters;
    QOXBanner::setupParameterList(definitions, parameters);
    engine::Array* banners = createBanners(parameters);
    setupContentsNode(banners);
    // The background is added before the scroll view, the indicator and the close button, so at
    // equal z-order it is drawn beneath them.
    setupBackGround(this);
    setupScrollView(this, _contentsNode.get());
    setupScrollNavi(this, _scrollView.get());
    setupCloseButton(this);
    setupTouchLayer(banners);
    if (banners != nullptr && banners->count() > 0 && _scrollView) {
        // The starting offset was set before the delegate and before the indicator existed, so the
        // indicator gets its first position from this direct call.
        scrollViewDidScroll(_scrollView.get());
    }
}

// Changes the caller's parameters in place: scale and showText are overwritten before each banner
// is made from them.
engine::Array* QOXBannerList::createBanners(std::vector<QOXBanner::Parameter>& parameters)
{
    engine::Array* banners = engine::Array::create();
    engine::RefPtr<MyPageJsonConverter::Banner> converter(MyPageJsonConverter::Banner::create());
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        QOXBanner::Parameter& parameter = parameters[i];
        parameter.scale = 1.0f;
        parameter.showText = !parameter.text.empty() && !converter->isDefault(parameter.text.c_str());
        QOXBanner* banner = QOXBanner::create(parameter);
        if (banner == nullptr) {
            continue;
        }
        // The tag follows the parameter's index, not the place in the array: if the second of
        // three banners cannot be made, the tags are 100 and 102.
        banner->setTag(kBannerTagBase + static_cast<int>(i));
        banners->addObject(banner);
    }
    return banners;
}

// Works in two passes, since the first banner's height above the bottom is known only once all
// heights are summed. Captioned banners are resized on the way, so a second call with the same
// array would add the caption height again.
engine::Node* QOXBannerList::createContentsNode(engine::Array* banners, float width)
{
    if (banners == nullptr || banners->count() == 0) {
        return nullptr;
    }
    float height = 0.0f;
    for (engine::Ref* object : *banners) {
        auto* banner = static_cast<QOXBanner*>(object);
        engine::Size size = banner->getContentSize();
        height += size.height + kBannerGap;
        // A caption hangs below the picture: the banner grows to hold it.
        if (banner->getParameter().showText) {
            height += kCaptionHeight;
            banner->setContentSize(engine::Size(size.width, size.height + kCaptionHeight));
        }
    }
    engine::Node* node = engine::Node::create();
    if (node == nullptr) {
        return nullptr;
    }
    node->setContentSize(engine::Size(width, height + kBottomSpace));
    // Positions are middles, counted from the bottom. Two captionless banners 100 high give a
    // height of 280 and a node of 420: the middles lie at 280 and 140, which leaves 40 between the
    // banners and 90 above and below them.
    float y = height;
    for (engine::Ref* object : *banners) {
        auto* banner = static_cast<QOXBanner*>(object);
        banner->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        banner->setPosition(engine::Vec2(width * 0.5f, y));
        node->addChild(banner);
        y -= banner->getContentSize().height + kBannerGap;
    }
    return node;
}

void QOXBannerList::setupContentsNode(engine::Array* banners)
{
    replaceNode(_contentsNode, createContentsNode(banners, getContentSize().width));
}

void QOXBannerList::setupBackGround(engine::Node* parent)
{
    if (parent == nullptr) {
        return;
    }
    const engine::Size& size = parent->getContentSize();
    engine::LayerColor* background =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, kBackgroundOpacity), size.width, size.height);
    replaceNode(_background, background);
    if (background == nullptr) {
        return;
    }
    background->setPosition(engine::Vec2::ZERO);
    parent->addChild(background);
}

void QOXBannerList::setBackGroundColor(const engine::Color3B& color, int opacity)
{
    if (!_background) {
        return;
    }
    _background->setColor(color);
    // Clamped before the cast, because a plain conversion to eight bits would wrap: 300 would
    // become 44 instead of 255.
    _background->setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)));
}

void QOXBannerList::setupScrollView(engine::Node* parent, engine::Node* contents)
{
    if (parent == nullptr) {
        return;
    }
    engine::ScrollView* view = engine::ScrollView::create(parent->getContentSize(), contents);
    replaceNode(_scrollView, view);
    if (view == nullptr) {
        engine::Log::warning(kTag, "the scroll view cannot be made; the list shows no banners");
        return;
    }
    view->setDirection(engine::ScrollView::Direction::VERTICAL);
    // The minimum offset brings the upper end of the contents into view, where the first banner
    // is.
    view->setContentOffset(view->minContainerOffset());
    view->setPosition(engine::Vec2::ZERO);
    view->setDelegate(this);
    parent->addChild(view);
}

void QOXBannerList::setupScrollNavi(engine::Node* parent, engine::ScrollView* view)
{
    if (parent == nullptr || view == nullptr) {
        return;
    }
    // The indicator stands on the bottom edge and is made 80 shorter than the list, which is the
    // close button's height, so it ends below the button in the same corner. A list 960 high asks
    // for 880.
    ScrollNavigator* navigator = ScrollNavigator::create(getContentSize().height - kNavigatorShortening);
    replaceNode(_scrollNavigator, navigator);
    if (navigator == nullptr) {
        return;
    }
    navigator->setup(engine::Vec2(0.6f, 1.0f), view->getContainer()->getContentSize().height);
    navigator->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    navigator->setPosition(engine::Vec2(parent->getContentSize().width - kNavigatorInset, 0.0f));
    parent->addChild(navigator);
}

void QOXBannerList::setupCloseButton(engine::Node* parent)
{
    if (parent == nullptr) {
        return;
    }
    engine::Scale9Sprite* image = engine::Scale9Sprite::create(kCloseButtonImage);
    engine::ControlButton* button = image != nullptr ? engine::ControlButton::create(image) : nullptr;
    if (button == nullptr) {
        engine::Log::warning(kTag, "the close button's picture does not load; the back key still closes the list");
        return;
    }
    button->setPreferredSize(engine::Size(kCloseButtonSize, kCloseButtonSize));
    const engine::Size& size = parent->getContentSize();
    // Half the button's size in from the right and top edges: on a list of 640 by 960 this is
    // (600, 920).
    button->setPosition(engine::Vec2(size.width - kCloseButtonSize * 0.5f, size.height - kCloseButtonSize * 0.5f));
    button->addTargetWithActionForControlEvents(
        this, [this](engine::Ref* sender, engine::Control::EventType event) { actionOfCloseButton(sender, event); },
        engine::Control::EventType::TOUCH_UP_INSIDE);
    parent->addChild(button);
}

// Has to run after createContentsNode, which adds the caption's height to the banner, so that the
// caption can be tapped as well. The tags must be set by then too, because the touch layer takes
// its banner's.
void QOXBannerList::setupTouchLayer(engine::Array* banners)
{
    if (banners == nullptr) {
        return;
    }
    for (engine::Ref* object : *banners) {
        auto* banner = static_cast<QOXBanner*>(object);
        QOXBannerBoard::attachTouchLayer(banner, banner->getContentSize(), this, false);
    }
}

QOXBanner* QOXBannerList::getBannerByTag(int tag) const
{
    if (!_contentsNode) {
        return nullptr;
    }
    // The cast gives null for a child that is not a banner, as well as for an unknown tag.
    return dynamic_cast<QOXBanner*>(_contentsNode->getChildByTag(tag));
}

QOXBanner* QOXBannerList::bannerOf(GardenTouchLayer* layer) const
{
    return layer != nullptr ? getBannerByTag(layer->getTag()) : nullptr;
}

engine::Vec2 QOXBannerList::calclateOffsetPercentage(const engine::ScrollView* view)
{
    if (view == nullptr) {
        return engine::Vec2::ZERO;
    }
    return ScrollNavigator::offsetRatio(view->getContentOffset(), view->minContainerOffset(),
                                        view->maxContainerOffset());
}

void QOXBannerList::tapped(GardenTouchLayer* layer)
{
    QOXBanner* banner = bannerOf(layer);
    if (banner == nullptr) {
        return;
    }
    if (!banner->getParameter().url.empty()) {
        banner->connectURL();
    } else if (_observer != nullptr) {
        _observer->tappedBanner(banner);
    }
}

void QOXBannerList::touchBegan(GardenTouchLayer* layer)
{
    if (QOXBanner* banner = bannerOf(layer)) {
        banner->playTouchBegan();
    }
}

void QOXBannerList::touchMoved(GardenTouchLayer* layer)
{
    QOXBanner* banner = bannerOf(layer);
    TouchUtils* touch = layer != nullptr ? layer->getTouchUtils() : nullptr;
    if (banner == nullptr || touch == nullptr) {
        return;
    }
    // Once the finger leaves the banner or has moved too far for a tap, as when scrolling, the
    // pressed look is dropped without waiting for the touch to end.
    if (!layer->isContainsInSelfAreaWithDetectedTouch() || !touch->isTapped(touch->getDetectedTouch())) {
        banner->playTouchCancelled();
    }
}

void QOXBannerList::touchEnded(GardenTouchLayer* layer)
{
    QOXBanner* banner = bannerOf(layer);
    if (banner == nullptr) {
        return;
    }
    // The same animation serves as the normal release, so it plays after a tap too.
    banner->playTouchCancelled();
    if (_observer != nullptr) {
        _observer->touchEndedBanner(banner);
    }
}

void QOXBannerList::touchCancelled(GardenTouchLayer* layer)
{
    if (QOXBanner* banner = bannerOf(layer)) {
        banner->playTouchCancelled();
    }
}

void QOXBannerList::scrollViewDidScroll(engine::ScrollView* view)
{
    if (_scrollNavigator) {
        // Only the vertical share matters, as the view scrolls in that direction alone.
        _scrollNavigator->updateScrolled(calclateOffsetPercentage(view).y);
    }
}

void QOXBannerList::scrollViewDidZoom(engine::ScrollView*)
{
}

void QOXBannerList::actionOfCloseButton(engine::Ref*, engine::Control::EventType)
{
    if (_observer != nullptr) {
        // The observer is told while the list is still on its parent. It must not destroy the list
        // here, since the sound and close() follow.
        _observer->selectedCloseButton(this);
    }
    QOXPageLayer::playSEClick();
    close();
}

// Unlike the button, the back key closes the list without telling the observer.
void QOXBannerList::keyClick(int key)
{
    if (key != KEY_BACK) {
        return;
    }
    QOXPageLayer::playSEClick();
    close();
}

void QOXBannerList::close()
{
    // This may release the last reference to the list, so callers touch no member after close().
    removeFromParent();
}

void QOXBannerList::onEnter()
{
    ModalBaseLayer::onEnter();
    auto* scene = dynamic_cast<QOXBaseScene*>(engine::Director::getInstance()->getRunningScene());
    KeyEventHandleLayer* keys = scene != nullptr ? scene->getHandleLayer() : nullptr;
    if (keys == nullptr) {
        return;
    }
    keys->addObserver(this);
    // Kept so that onExit unregisters from this very layer, whichever scene is running by then.
    _keyLayer = keys;
}

void QOXBannerList::onExit()
{
    ModalBaseLayer::onExit();
    // The layer it registered with, which may no longer be the running scene's.
    if (_keyLayer) {
        // Without this the key layer would go on reporting keys to a list that has left the stage.
        _keyLayer->removeObserver(this);
        _keyLayer.reset();
    }
}
