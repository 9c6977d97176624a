/*
 * Runs a wrapping carousel of banners by leaving paging, dots and drags to one page strip, and
 * itself makes the banners, shows or hides the step buttons and calls the observer. Slides come
 * back through a callback given to the strip and taps through the banners' touch areas; both end
 * at the same observer pointer, which may be null. Content comes in through updateBannerList,
 * which checks the picture names, fills the strip with pages and dots and then arranges it. That
 * needs the strip built, which happens on entering the stage.
 */
#include "QOX/Gacha/QOXGachaTopBannerNode.h"

#include "Core/Layout/LayoutFileReader.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Touch/GardenTouchLayer.h"
#include "Core/Widget/QOXBanner.h"
#include "Core/Widget/QOXBannerBoard.h"
#include "QOX/Gacha/QOXGachaTopBannerNodeLoader.h"
#include "QOX/Gacha/QOXGachaTopBannerNodeObserver.h"
#include "Resource/ResourceNameCheck.h"

#include "engine/platform/Log.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace {

constexpr const char* kTag = "QOXGachaTopBannerNode";

// The server's picture name when the pack holds it under a name that may be looked up; "" for a
// refused name or one found nowhere (a missing picture logs one line here, a refused one in the
// check), so the banner falls back to the no-image picture. The name itself is kept, not the full
// path, so what the carousel shows does not depend on where the pack is installed.
std::string checkedPicture(const std::string& path)
{
    if (path.empty()) {
        return "";
    }
    // Asked separately because an empty result from resolve alone does not tell a refused name
    // from a missing one, and only the missing one is logged here.
    const bool safe = ResourceNameCheck::isSafeName(path);
    if (ResourceNameCheck::resolve(path).empty()) {
        if (safe) {
            engine::Log::warning(kTag, "a banner picture is not in the pack; the no-image picture stands in");
        }
        return "";
    }
    return path;
}

} // namespace

QOXGachaTopBannerNode* QOXGachaTopBannerNode::createFromCcbi()
{
    return LayoutFileReader::readAs<QOXGachaTopBannerNode>(
        kLayoutFile, kLoaderName, QOXGachaTopBannerNodeLoader::create(), kTag, "no banner carousel from ");
}

QOXGachaTopBannerNode::QOXGachaTopBannerNode()
{
    // The observer is read at each slide, not captured, so it may be set, changed or cleared after
    // construction.
    _strip.setAfterSlide([this] {
        if (_observer != nullptr) {
            _observer->slideBanner(this);
        }
    });
}

QOXGachaTopBannerNode::~QOXGachaTopBannerNode() = default;

bool QOXGachaTopBannerNode::init()
{
    return engine::Node::init();
}

void QOXGachaTopBannerNode::onEnter()
{
    engine::Node::onEnter();
    _strip.enter(this, kTag);
}

bool QOXGachaTopBannerNode::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (_strip.bindMember(memberName, node, kTag)) {
        return true;
    }
    if (memberName == "PrevButton") {
        // The name counts as handled whatever bindOrClear makes of the node, so the button may
        // stay empty; setButtonShown allows for that.
        MemberBinding::bindOrClear(_prevButton, node, kTag, memberName);
        return true;
    }
    if (memberName == "NextButton") {
        MemberBinding::bindOrClear(_nextButton, node, kTag, memberName);
        return true;
    }
    return false;
}

engine::MenuItemHandler QOXGachaTopBannerNode::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXGachaTopBannerNode::onResolveControlSelector(engine::Ref* target,
                                                                       const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    return _strip.resolveStepButton(selectorName);
}

// ---- banners ----------------------------------------------------------------------------------

QOXBanner* QOXGachaTopBannerNode::createBanner(const std::string& path, int tag)
{
    engine::Size size;
    if (!path.empty()) {
        // The texture is fetched here for its size, which becomes the tap area's: a picture of 640
        // by 200 puts the area at (320, 100).
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path)) {
            size = texture->getContentSize();
        }
    }
    QOXBanner::Parameter parameter{path, "", "", 1.0f, false};
    QOXBanner* banner = QOXBanner::create(parameter);
    if (banner == nullptr) {
        return nullptr;
    }
    banner->setTag(tag);
    // The tap area lets the scroll view have the drags: it does not swallow.
    if (GardenTouchLayer* area = QOXBannerBoard::attachTouchLayer(banner, size, this, false)) {
        area->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
        area->setTag(tag);
    }
    return banner;
}

void QOXGachaTopBannerNode::updateBannerList(const std::vector<std::string>& paths, int key)
{
    // Clearing also tells whether the strip is built. When it is not, the pictures are dropped,
    // not kept for later, so the caller has to give them again after the node has entered.
    if (!_strip.clear()) {
        engine::Log::warning(kTag, "banners given before the carousel was built");
        return;
    }
    const int count = static_cast<int>(paths.size());
    // Fewer than two banners have nothing to step to; a longer list shown later steps again.
    setButtonShown(_prevButton.get(), count >= 2);
    setButtonShown(_nextButton.get(), count >= 2);
    // An empty list still goes through arrange, so the strip is told that it has no pages; no
    // dots, selection or position follow.
    if (count == 0) {
        _strip.arrange(0, key);
        return;
    }
    // The names are checked once, up front, because the first and last pictures are used twice;
    // their copies then cause no second log line.
    std::vector<std::string> pictures;
    pictures.reserve(paths.size());
    for (const std::string& path : paths) {
        pictures.push_back(checkedPicture(path));
    }
    // Positions count from 1 and the list from 0: with three pictures, positions 1 to 3 show
    // entries 0 to 2.
    for (int k = 1; k <= count; ++k) {
        _strip.addPage(createBanner(pictures[static_cast<std::size_t>(k - 1)], k), k);
    }
    _strip.addDots(count, {kDotImage, kDotSelectedImage, kDotSpacing, kDotScale},
                   [this](engine::Ref* sender) { actionOfMenuItem(sender); });
    // The key counts from 1 and the dots from 0, so key 1 selects dot 0.
    _strip.selectDot(key - 1);
    // With three pictures, position 0 repeats the third and position 4 the first, so five pages
    // are held and getLastBannerIndex gives 4. A single banner gets no copies.
    if (count >= 2) {
        _strip.addPage(createBanner(pictures.back(), 0), 0);
        _strip.addPage(createBanner(pictures.front(), count + 1), count + 1);
    }
    // The count leaves the copies out: 3 for three pictures, though five pages are held. Arranging
    // comes after the last page is added and before the position is set.
    _strip.arrange(count, key);
    _strip.setPosition(key);
}

void QOXGachaTopBannerNode::setButtonShown(engine::ControlButton* button, bool shown)
{
    if (button == nullptr) {
        return;
    }
    button->setVisible(shown);
    button->setEnabled(shown);
}

int QOXGachaTopBannerNode::getIndex() const
{
    return _strip.getPosition();
}

int QOXGachaTopBannerNode::getLastBannerIndex() const
{
    return _strip.getLastPageIndex();
}

int QOXGachaTopBannerNode::getLastMenuItemIndex() const
{
    return _strip.getLastDotIndex();
}

// ---- slides -----------------------------------------------------------------------------------

void QOXGachaTopBannerNode::slideBanner(int position)
{
    _strip.slide(position);
}

void QOXGachaTopBannerNode::slideBannerPrev()
{
    _strip.slidePrev();
}

void QOXGachaTopBannerNode::slideBannerNext()
{
    _strip.slideNext();
}

void QOXGachaTopBannerNode::actionOfMenuItem(engine::Ref* sender)
{
    _strip.slideToTagOf(sender);
}

// The tapped area and its tag are not passed on; the observer gets the node and can ask it for
// getIndex.
void QOXGachaTopBannerNode::tapped(GardenTouchLayer*)
{
    if (_observer != nullptr) {
        _observer->selectedBanner(this);
    }
}

// ---- drags ------------------------------------------------------------------------------------

void QOXGachaTopBannerNode::scrollViewDidScroll(engine::ScrollView* view)
{
    _strip.onScrolled(view);
}

void QOXGachaTopBannerNode::scrollViewDidZoom(engine::ScrollView*)
{
}
