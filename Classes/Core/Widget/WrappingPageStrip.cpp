/*
 * Drives an endless pager: a container that slides across pages and their two copies, with dots
 * that follow it. The view and the menu are bound first, enter then builds the container and the
 * holder, the owner adds pages and dots, and arrange records the page count, without which slide
 * refuses. Dots, step buttons and finished drags all end in slide, which sets _position to the
 * target and moves the container to minus the page width times that position. A slide onto a copy
 * is completed by resetForFront or resetForBack, which let slides through again.
 */
#include "Core/Widget/WrappingPageStrip.h"

#include "Core/Layout/MemberBinding.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseSineOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>

WrappingPageStrip::WrappingPageStrip(float pageWidth, float dragShare) : _pageWidth(pageWidth), _swipe(dragShare)
{
}

WrappingPageStrip::~WrappingPageStrip()
{
    if (_scrollContainer) {
        _scrollContainer->stopAllActions();
    }
    // A view that has been given another delegate since enter keeps it; only the strip's own is
    // taken off.
    if (_scrollView && _delegate != nullptr && _scrollView->getDelegate() == _delegate) {
        _scrollView->setDelegate(nullptr);
    }
}

// True means the name belongs to the strip, not that the node fitted: enter and isBuilt test the
// members themselves.
bool WrappingPageStrip::bindMember(const std::string& name, engine::Node* node, const char* tag)
{
    if (name == "SwitchMenu") {
        MemberBinding::bindOrClear(_switchMenu, node, tag, name);
        return true;
    }
    if (name == "ScrollView") {
        MemberBinding::bindOrClear(_scrollView, node, tag, name);
        return true;
    }
    return false;
}

bool WrappingPageStrip::enter(engine::ScrollViewDelegate* delegate, const char* tag)
{
    if (!_scrollView) {
        engine::Log::warning(tag, "no \"ScrollView\" in the layout");
        return false;
    }
    // Held as a plain pointer, not retained; the destructor compares it with the view's delegate.
    _delegate = delegate;
    _scrollView->setDelegate(delegate);
    // Building the strip again would drop the pages already shown.
    if (_scrollContainer) {
        return true;
    }
    _scrollContainer = engine::Node::create();
    _pageHolder = engine::Node::create();
    _scrollView->setContainer(_scrollContainer.get());
    const engine::Vec2& place = _scrollView->getPosition();
    _pageHolder->setPosition(engine::Vec2(-place.x, -place.y));
    _scrollContainer->addChild(_pageHolder.get());
    return true;
}

bool WrappingPageStrip::isBuilt() const
{
    // The container needs no test of its own: enter makes it together with the holder, and clear
    // and arrange rely on that.
    return _pageHolder && _scrollView && _switchMenu;
}

// ---- pages ------------------------------------------------------------------------------------

bool WrappingPageStrip::clear()
{
    if (!isBuilt()) {
        return false;
    }
    _scrollContainer->stopAllActions();
    _pageHolder->removeAllChildren();
    _switchMenu->removeAllChildren();
    _switchMenu->setPosition(engine::Vec2::ZERO);
    // With the count at 0, slide refuses every call until arrange is given a new one.
    _pageCount = 0;
    return true;
}

void WrappingPageStrip::addPage(engine::Node* page, int index)
{
    if (page == nullptr || !_pageHolder) {
        return;
    }
    // The index counts the copies. With three pages 320 wide, the copy of the last page goes to
    // index 0 (x = 0), the first page to 1 (x = 320) and the copy of the first to 4 (x = 1280).
    page->setPosition(engine::Vec2(_pageWidth * static_cast<float>(index), 0.0f));
    _pageHolder->addChild(page);
}

void WrappingPageStrip::addDots(int count, const PageDots::Look& look, const engine::MenuItem::Callback& pressed)
{
    PageDots::fill(_switchMenu.get(), count, look, pressed);
}

void WrappingPageStrip::arrange(int count, int shown)
{
    if (!isBuilt()) {
        return;
    }
    _pageCount = std::max(count, 0);
    if (count <= 0) {
        // Nothing to show: a drag would only move empty content.
        setTouchEnabled(false);
        _switchMenu->setEnabled(false);
        return;
    }
    if (count == 1) {
        // One page width to the left is index 1, so a single page must have been added there and
        // not at 0.
        _scrollContainer->setPositionX(-_pageWidth);
        setTouchEnabled(false);
        _switchMenu->setEnabled(false);
        _position = 1;
        return;
    }
    // Three pages 320 wide give 5 × 320 = 1600; shown = 1 then means an offset of -320. _position
    // is not changed on this path, so the owner must set it to match shown, as slidePrev and
    // slideNext count from it.
    const engine::Size strip(_pageWidth * static_cast<float>(count + 2), _scrollView->getViewSize().height);
    _scrollContainer->setContentSize(strip);
    _scrollView->setContentSize(strip);
    _scrollView->setContentOffset(engine::Vec2(-_pageWidth * static_cast<float>(shown), 0.0f), false);
    setTouchEnabled(true);
    _switchMenu->setEnabled(true);
}

int WrappingPageStrip::getLastPageIndex() const
{
    return _pageHolder ? static_cast<int>(_pageHolder->getChildrenCount()) - 1 : -1;
}

int WrappingPageStrip::getLastDotIndex() const
{
    return _switchMenu ? static_cast<int>(_switchMenu->getChildrenCount()) - 1 : -1;
}

void WrappingPageStrip::setTouchEnabled(bool enabled)
{
    if (_scrollView && _scrollView->isTouchEnabled() != enabled) {
        _scrollView->setTouchEnabled(enabled);
    }
}

// ---- slides -----------------------------------------------------------------------------------

void WrappingPageStrip::slide(int position)
{
    if (!_scrollView || !_scrollContainer || _pageCount < 2) {
        return;
    }
    const int last = getLastPageIndex();
    // While a wrap is under way the strip stands on a copy: nothing may start another slide there.
    if (!_scrollView->isTouchEnabled() && (_position == 0 || _position == last)) {
        return;
    }
    // Set before the move starts, so a further step within the 0.4 s counts from this target,
    // while the new move begins wherever the container was stopped. The value is not range-checked
    // here: callers pass 0 to getLastPageIndex().
    _position = position;
    _scrollContainer->stopAllActions();
    const engine::Vec2 target(-_pageWidth * static_cast<float>(position), _scrollContainer->getPositionY());
    engine::ActionInterval* move = engine::EaseSineOut::create(engine::MoveTo::create(kSlideSeconds, target));
    // Dots have no copies, so they lag the positions by one. With three pages, position 2 selects
    // dot 1, position 0 selects dot 2 and position 4 selects dot 0.
    int dot = position - 1;
    if (position == 0 || position == last) {
        // On a copy: once there, the strip jumps to the real page it copies.
        const bool back = position == 0;
        engine::CallFunc* jump = back ? engine::CallFunc::create([this] { resetForBack(); })
                                      : engine::CallFunc::create([this] { resetForFront(); });
        _scrollContainer->runAction(engine::Sequence::create(move, jump));
        setTouchEnabled(false);
        dot = back ? getLastDotIndex() : 0;
    } else {
        _scrollContainer->runAction(move);
    }
    selectDot(dot);
    if (_afterSlide) {
        _afterSlide();
    }
}

void WrappingPageStrip::slidePrev()
{
    slide(std::max(_position - 1, 0));
}

void WrappingPageStrip::slideNext()
{
    slide(std::min(_position + 1, getLastPageIndex()));
}

engine::ControlHandler WrappingPageStrip::resolveStepButton(const std::string& selectorName)
{
    // Both handlers capture this, so they must not be called after the strip is gone.
    if (selectorName == "actionOfPrevButton") {
        return [this](engine::Ref*, int) { slidePrev(); };
    }
    if (selectorName == "actionOfNextButton") {
        return [this](engine::Ref*, int) { slideNext(); };
    }
    return {};
}

void WrappingPageStrip::slideToTagOf(engine::Ref* sender)
{
    if (auto* dot = dynamic_cast<engine::Node*>(sender)) {
        slide(dot->getTag());
    }
}

void WrappingPageStrip::resetForFront()
{
    // Leaving the copy's position and turning touches on again are what end the refusal in slide.
    _position = 1;
    _scrollView->setContentOffset(engine::Vec2(-_pageWidth, 0.0f), false);
    setTouchEnabled(true);
}

void WrappingPageStrip::resetForBack()
{
    // With three pages the holder has five children, so the last index is 4 and the last real page
    // stands at 3.
    _position = getLastPageIndex() - 1;
    _scrollView->setContentOffset(engine::Vec2(-_pageWidth * static_cast<float>(_position), 0.0f), false);
    setTouchEnabled(true);
}

void WrappingPageStrip::selectDot(int dot)
{
    PageDots::select(_switchMenu.get(), dot);
}

// ---- drags ------------------------------------------------------------------------------------

void WrappingPageStrip::onScrolled(engine::ScrollView* view)
{
    if (view == nullptr || view != _scrollView.get()) {
        return;
    }
    // The three callbacks are back, on and stay. The last slides to the position already held,
    // which brings a half-dragged container back to its page.
    _swipe.onScrolled(view, {[this] { slidePrev(); }, [this] { slideNext(); }, [this] { slide(_position); }});
}
