/*
 * Shows the banners of a list one after another and moves through them by timer, arrow or flick.
 * setup fills the list, shows the current banner and starts the timer; showNext and showPrev move
 * the index, update the navigation, send the old banner out and bring the new one in. Touch layers
 * lie over the banner and the arrows and report back here, each carrying the tag of the node it
 * covers, by which the handlers tell them apart. A touch stops the timer, and its end or
 * cancellation starts it again.
 */
#include "Core/Widget/QOXBannerBoard.h"

#include "Core/Json/DataConverter.h"
#include "Core/Touch/GardenTouchLayer.h"
#include "Core/Touch/TouchUtils.h"
#include "QOX/Common/QOXPagingNavigation.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/actions/ScaleTo.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Sprite.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

constexpr float kPressedScale = 1.2f;
constexpr float kTouchBeganSeconds = 0.05f;
constexpr float kTouchCancelledSeconds = 0.1f;
constexpr int kTouchLayerZOffset = 10;

// Reads one layout number, with 0 as the fallback, so that the callers need no checks of their
// own.
float numberOf(const engine::Dictionary* definitions, const char* key)
{
    return DataConverter::toFloat(definitions != nullptr ? definitions->objectForKey(key) : nullptr, 0.0f);
}

} // namespace

QOXBannerBoard::~QOXBannerBoard() = default;

bool QOXBannerBoard::init()
{
    return engine::Node::init();
}

void QOXBannerBoard::onEnter()
{
    engine::Node::onEnter();
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setTag(kTagBoard);
}

void QOXBannerBoard::onExit()
{
    engine::Node::onExit();
    // Takes down the slide timer when the board leaves the scene. It is started by setup and by
    // touchCancelled, not by onEnter.
    stopAutomaticUpdate();
}

void QOXBannerBoard::setup(const engine::Dictionary* definitions)
{
    if (definitions == nullptr) {
        return;
    }
    // The list is emptied first because setupParameterList only appends.
    _parameters.clear();
    QOXBanner::setupParameterList(definitions, _parameters);
    if (_parameters.empty()) {
        return;
    }
    // The size has to be set before the navigation and the banner are made, as both are placed by
    // the board's content size.
    updateSize(definitions);
    updateScale(definitions);
    // A missing, zero or negative interval would have the scheduler slide every frame.
    const float interval = numberOf(definitions, "interval");
    _interval = interval > 0.0f ? interval : kDefaultInterval;
    setupNavigation(this, getBannerCount(), definitions);
    show(_showingIndex, this, false);
    startAutomaticUpdate();
}

void QOXBannerBoard::updateSize(const engine::Dictionary* definitions)
{
    setContentSize(engine::Size(numberOf(definitions, "width"), numberOf(definitions, "height")));
}

void QOXBannerBoard::updateScale(const engine::Dictionary* definitions)
{
    const float scale = numberOf(definitions, "scale");
    // Multiplies the scale the board already has instead of replacing it: a board at 0.5 with a
    // defined scale of 0.8 ends at 0.4.
    setScaleX(getScaleX() * scale);
    setScaleY(getScaleY() * scale);
}

void QOXBannerBoard::setActive(bool active)
{
    // Being active is the same as being visible. Every touch handler asks isActive first, so a
    // hidden board does not react to touches; the timer is left as it is.
    setVisible(active);
}

bool QOXBannerBoard::isActive() const
{
    return isVisible();
}

QOXBanner::Parameter QOXBannerBoard::getParameterByIndex(int index) const
{
    if (index < 0 || index >= getBannerCount()) {
        // The empty parameter has no path, so a banner made from it falls back to the no-image
        // picture.
        return {};
    }
    return _parameters[static_cast<std::size_t>(index)];
}

QOXBanner* QOXBannerBoard::createBanner(QOXBanner::Parameter& parameter)
{
    QOXBanner* banner = QOXBanner::create(parameter);
    if (banner != nullptr) {
        // The tag must be set before a touch layer is attached, because the layer copies it.
        // shownBanner also finds the banner by it.
        banner->setTag(kTagBanner);
    }
    return banner;
}

void QOXBannerBoard::show(int index, engine::Node* parent, bool reverse)
{
    // This is a copy, so a fallback to the no-image picture does not overwrite the path in the
    // stored list.
    QOXBanner::Parameter parameter = getParameterByIndex(index);
    QOXBanner* banner = createBanner(parameter);
    if (banner == nullptr || parent == nullptr) {
        return;
    }
    const engine::Size& box = parent->getContentSize();
    banner->setPosition(engine::Vec2(box.width * 0.5f, box.height * 0.5f));
    addTouchLayer(banner, banner->getContentSize());
    // Added before the animation starts: the banner's onEnter sets its full scale and would
    // otherwise undo the start scale of the entry.
    parent->addChild(banner);
    if (reverse) {
        banner->playEntryReverse();
    } else {
        banner->playEntry();
    }
}

void QOXBannerBoard::remove(QOXBanner* banner, bool reverse)
{
    if (banner == nullptr) {
        return;
    }
    if (reverse) {
        banner->playExitReverse();
    } else {
        banner->playExit();
    }
}

void QOXBannerBoard::removeAll(engine::Node* parent, bool reverse)
{
    if (parent == nullptr) {
        return;
    }
    // A banner whose exit ends at once leaves the child list while it is walked.
    std::vector<engine::RefPtr<QOXBanner>> banners;
    // The cast picks out the banners only, so the navigation and the arrows stay. A banner that is
    // already on its way out may be picked again; its second exit is dropped because the first
    // still runs under the same tag.
    for (engine::Node* child : parent->getChildren()) {
        if (auto* banner = dynamic_cast<QOXBanner*>(child)) {
            banners.emplace_back(banner);
        }
    }
    for (const engine::RefPtr<QOXBanner>& banner : banners) {
        remove(banner.get(), reverse);
    }
}

void QOXBannerBoard::updateShowingIndex(int delta, bool loop)
{
    const int last = getBannerCount() - 1;
    int index = _showingIndex + delta;
    // With three banners and the last one showing, +1 gives 3, which is above 2 and becomes 0 when
    // looping and 2 when not. From 0, -1 becomes 2 or stays at 0.
    if (index < 0) {
        index = loop ? last : 0;
    } else if (index > last) {
        index = loop ? 0 : last;
    }
    // With an empty list last is -1 and the index worked out above may be -1 too, so the stored
    // one changes only when there are at least two banners.
    if (getBannerCount() > 1) {
        _showingIndex = index;
    }
}

void QOXBannerBoard::showNext()
{
    updateShowingIndex(+1, _loop);
    updateNavigation(_showingIndex);
    // The old banner must be sent out before the new one is added, or removeAll would find the new
    // one as well and send it straight out again. The old one remains a child until its exit ends,
    // so the two overlap for a moment.
    removeAll(this, false);
    show(_showingIndex, this, false);
}

void QOXBannerBoard::showPrev()
{
    updateShowingIndex(-1, _loop);
    updateNavigation(_showingIndex);
    // Going back uses the reverse animations for both: the old banner swells as it fades while the
    // new one grows from nothing.
    removeAll(this, true);
    show(_showingIndex, this, true);
}

void QOXBannerBoard::showNextByScheduler(float)
{
    showNext();
}

void QOXBannerBoard::startAutomaticUpdate()
{
    // A single banner has nothing to slide to, so no timer is started.
    if (getBannerCount() < 2) {
        return;
    }
    // The interval serves both as the period and as the wait before the first slide, so a banner
    // stays for a full interval after setup or after a touch.
    schedule(ENGINE_SCHEDULE_SELECTOR(QOXBannerBoard::showNextByScheduler), _interval, engine::kRepeatForever,
             _interval);
}

void QOXBannerBoard::stopAutomaticUpdate()
{
    unschedule(ENGINE_SCHEDULE_SELECTOR(QOXBannerBoard::showNextByScheduler));
}

bool QOXBannerBoard::isAutomaticUpdateRunning() const
{
    return isScheduled(ENGINE_SCHEDULE_SELECTOR(QOXBannerBoard::showNextByScheduler));
}

GardenTouchLayer* QOXBannerBoard::createTouchLayer(GardenTouchLayerObserver* observer, const engine::Size& size)
{
    if (observer == nullptr) {
        return nullptr;
    }
    GardenTouchLayer* layer = GardenTouchLayer::create(size);
    if (layer == nullptr) {
        return nullptr;
    }
    // With the anchor in the middle and not ignored, the layer is placed by its centre. A layer
    // larger than its node then reaches out equally on all sides.
    layer->ignoreAnchorPointForPosition(false);
    layer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    layer->_observer = observer;
    // This is only the starting value; attachTouchLayer sets it again to what its caller asks for.
    layer->setSwallow(true);
    return layer;
}

GardenTouchLayer* QOXBannerBoard::attachTouchLayer(engine::Node* node, const engine::Size& size,
                                                   GardenTouchLayerObserver* observer, bool swallow)
{
    if (node == nullptr) {
        return nullptr;
    }
    GardenTouchLayer* layer = createTouchLayer(observer, size);
    if (layer == nullptr) {
        return nullptr;
    }
    layer->setSwallow(swallow);
    const engine::Size& nodeSize = node->getContentSize();
    layer->setPosition(engine::Vec2(nodeSize.width * 0.5f, nodeSize.height * 0.5f));
    // The layer takes over the tag of its node. The handlers read from it which control was
    // touched, and getTouchLayer looks for the child that has its parent's tag, so the node must
    // be tagged before this call.
    node->addChild(layer, node->getLocalZOrder() + kTouchLayerZOffset, node->getTag());
    return layer;
}

void QOXBannerBoard::addTouchLayer(engine::Node* node, const engine::Size& size)
{
    attachTouchLayer(node, size, this, true);
}

void QOXBannerBoard::updateTouchArea(GardenTouchLayer* layer, const engine::Size& size)
{
    if (layer == nullptr) {
        return;
    }
    layer->setContentSize(size);
    layer->setSizeOfDebugArea();
}

GardenTouchLayer* QOXBannerBoard::getTouchLayer(engine::Node* node) const
{
    if (node == nullptr) {
        return nullptr;
    }
    return dynamic_cast<GardenTouchLayer*>(node->getChildByTag(node->getTag()));
}

void QOXBannerBoard::setupNavigation(engine::Node* parent, int pages, const engine::Dictionary* definitions)
{
    // A navigation from an earlier setup is taken off first, so that two never lie over each
    // other.
    if (_navigation) {
        _navigation->removeFromParent();
        _navigation.reset();
    }
    QOXPagingNavigation* navigation = QOXPagingNavigation::create();
    if (navigation == nullptr || parent == nullptr) {
        return;
    }
    const engine::Size size(numberOf(definitions, "navi_width"), numberOf(definitions, "navi_height"));
    navigation->setupUseSprite(pages, size, numberOf(definitions, "navi_scale"));
    // Centred just below the parent: with a parent 600 wide and a navigation of 200 by 30, x is
    // 200 and y is -30.
    navigation->setPosition(engine::Vec2((parent->getContentSize().width - size.width) * 0.5f, -size.height));
    parent->addChild(navigation);
    _navigation = navigation;
}

void QOXBannerBoard::updateNavigation(int index)
{
    if (_navigation) {
        _navigation->update(index);
    }
}

void QOXBannerBoard::setupControlButton(engine::Node* parent)
{
    if (parent == nullptr) {
        return;
    }
    engine::Sprite* prev = engine::Sprite::create(kPrevButtonImage);
    engine::Sprite* next = engine::Sprite::create(kNextButtonImage);
    // Both arrows are needed; if either picture fails to load, neither is added.
    if (prev == nullptr || next == nullptr) {
        return;
    }
    const engine::Size& box = parent->getContentSize();
    const float y = box.height * 0.5f;
    // The arrows stand a quarter of their width in from the edges: 40 wide in a box of 600, they
    // get x = 10 and x = 590.
    prev->setPosition(engine::Vec2(prev->getContentSize().width * 0.25f, y));
    next->setPosition(engine::Vec2(box.width - next->getContentSize().width * 0.25f, y));
    for (auto [arrow, tag] : {std::pair<engine::Sprite*, int>{prev, kTagPrevButton}, {next, kTagNextButton}}) {
        arrow->setScale(kButtonScale);
        arrow->setTag(tag);
        // The resting scale is remembered under the tag so that the press animations can work from
        // it and return to it; a tag without an entry counts as 1.
        addDefaultScale(kButtonScale, tag);
        const engine::Size& image = arrow->getContentSize();
        // The layer is a child of the arrow and scales with it, so its size is given in the units
        // of the unscaled image.
        addTouchLayer(arrow, engine::Size(image.width * kButtonTouchAreaFactor, image.height * kButtonTouchAreaFactor));
        parent->addChild(arrow);
    }
}

void QOXBannerBoard::addDefaultScale(float scale, int tag)
{
    _defaultScales[tag] = scale;
}

float QOXBannerBoard::getDefaultScale(int tag) const
{
    auto found = _defaultScales.find(tag);
    return found != _defaultScales.end() ? found->second : 1.0f;
}

engine::Action* QOXBannerBoard::createActionOfTouchBegan(float scale)
{
    // Press and release have different tags, so the release can start before the press animation
    // has finished.
    return QOXBanner::tagged(engine::ScaleTo::create(kTouchBeganSeconds, scale * kPressedScale), kActionTagTouchBegan);
}

engine::Action* QOXBannerBoard::createActionOfTouchCancelled(float scale)
{
    return QOXBanner::tagged(engine::ScaleTo::create(kTouchCancelledSeconds, scale), kActionTagTouchCancelled);
}

void QOXBannerBoard::playAction(engine::Node* node, engine::Action* action)
{
    QOXBanner::playAction(node, action);
}

QOXBanner* QOXBannerBoard::shownBanner() const
{
    return dynamic_cast<QOXBanner*>(getChildByTag(kTagBanner));
}

void QOXBannerBoard::touchBegan(GardenTouchLayer* layer)
{
    if (!isActive() || layer == nullptr) {
        return;
    }
    const int tag = layer->getTag();
    if (isArrow(tag)) {
        // The layer's parent is the arrow itself, so picture and touch area grow together.
        playAction(layer->getParent(), createActionOfTouchBegan(getDefaultScale(tag)));
    } else if (tag == kTagBanner) {
        if (auto* banner = dynamic_cast<QOXBanner*>(layer->getParent())) {
            banner->playTouchBegan();
        }
    }
    // The timer stands still while a finger is down, so the banner does not slide away under it.
    stopAutomaticUpdate();
}

void QOXBannerBoard::touchMoved(GardenTouchLayer* layer)
{
    if (!isActive() || layer == nullptr) {
        return;
    }
    // Leaving the area counts as a cancelled touch. Further moves outside come here again, and
    // playAction drops a repeated release while the first one runs.
    if (!layer->isContainsInSelfAreaWithDetectedTouch()) {
        touchCancelled(layer);
    }
}

void QOXBannerBoard::touchEnded(GardenTouchLayer* layer)
{
    if (!isActive() || layer == nullptr) {
        return;
    }
    // Flicks count on the banner only; on an arrow the end of a touch just restores the scale, and
    // the page turn comes from tapped.
    if (layer->getTag() == kTagBanner && layer->getTouchUtils() != nullptr) {
        TouchUtils::FlickStatus status;
        layer->getTouchUtils()->checkFlick(layer->getTouchUtils()->getDetectedTouch(), status);
        if (status.right) {
            QOXPageLayer::playSEClick();
            showNext();
        } else if (status.left) {
            QOXPageLayer::playSEClick();
            showPrev();
        }
    }
    // Every end, with or without a flick, takes the cancel path, which restores the scale and
    // restarts the timer that touchBegan stopped.
    touchCancelled(layer);
}

void QOXBannerBoard::touchCancelled(GardenTouchLayer* layer)
{
    if (!isActive() || layer == nullptr) {
        return;
    }
    const int tag = layer->getTag();
    if (isArrow(tag)) {
        playAction(layer->getParent(), createActionOfTouchCancelled(getDefaultScale(tag)));
    } else if (tag == kTagBanner) {
        if (QOXBanner* banner = shownBanner()) {
            banner->playTouchCancelled();
        }
    }
    startAutomaticUpdate();
}

void QOXBannerBoard::tapped(GardenTouchLayer* layer)
{
    if (!isActive() || layer == nullptr) {
        return;
    }
    const int tag = layer->getTag();
    if (tag == kTagPrevButton) {
        QOXPageLayer::playSEClick();
        showPrev();
    } else if (tag == kTagNextButton) {
        QOXPageLayer::playSEClick();
        showNext();
    } else if (tag == kTagBanner) {
        QOXPageLayer::playSEClick();
        // The banner is taken from the touched layer and not from shownBanner, so the link
        // followed belongs to the picture that was tapped.
        if (auto* banner = dynamic_cast<QOXBanner*>(layer->getParent())) {
            banner->connectURL();
        }
    }
}
