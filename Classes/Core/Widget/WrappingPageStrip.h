#pragma once

#include "Core/Widget/PageDots.h"
#include "Core/Widget/PageSwipe.h"

#include "engine/base/Ref.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"

#include <functional>
#include <string>

namespace engine {
class Node;
}

// The moving part of a pager that scrolls endlessly: pages of one width side by side in a
// horizontal scroll view, a copy of the last page before the first and a copy of the first after
// the last. Position 0 is the copy of the last page, 1 to n the pages, n + 1 the copy of the first.
// A slide moves the container over 0.4 s with a sine ease-out; a slide onto a copy takes the view's
// touches away until it ends and then jumps, without animation, to the page it copies. A row of dots
// (a menu, see PageDots) shows and picks the page; a drag farther than a share of the view's width
// turns the page, a shorter one springs back (see PageSwipe).
//
// The owning node keeps one as a member, binds the layout's "SwitchMenu" and "ScrollView" through it,
// lets it build the container when the node enters the stage, fills it with pages and dots, and
// forwards its scroll view's reports. The strip holds the menu, the view, the container and the page
// holder (all retained) and the position.
class WrappingPageStrip {
public:
    static constexpr float kSlideSeconds = 0.4f;
    // A drag farther than this share of the view's width turns the page.
    static constexpr float kDragShare = 0.2f;

    explicit WrappingPageStrip(float pageWidth, float dragShare = kDragShare);
    // Stops a slide under way (its end would reach a destroyed strip) and stops the view reporting
    // to the delegate given on entering.
    ~WrappingPageStrip();
    WrappingPageStrip(const WrappingPageStrip&) = delete;
    WrappingPageStrip& operator=(const WrappingPageStrip&) = delete;

    // Binds "SwitchMenu" (a menu) and "ScrollView" (a scroll view); a node of another kind empties
    // the member with a log line under the tag. False for any other name.
    bool bindMember(const std::string& name, engine::Node* node, const char* tag);
    // On entering the stage: the view reports to the delegate, and the first time the container (the
    // view's container) and the page holder inside it (placed at minus the view's position, so pages
    // are laid out in the view's coordinates) are made; a later entry keeps the pages. False, with a
    // log line under the tag, without a scroll view.
    bool enter(engine::ScrollViewDelegate* delegate, const char* tag);
    // True once the view, the menu and the holder are all there.
    bool isBuilt() const;

    // Called after every slide that is not refused, once the move has started.
    void setAfterSlide(std::function<void()> afterSlide) { _afterSlide = std::move(afterSlide); }

    engine::Menu* getSwitchMenu() const { return _switchMenu.get(); }
    void setSwitchMenu(engine::Menu* menu) { _switchMenu = menu; }
    engine::ScrollView* getScrollView() const { return _scrollView.get(); }
    void setScrollView(engine::ScrollView* view) { _scrollView = view; }
    engine::Node* getScrollContainer() const { return _scrollContainer.get(); }
    engine::Node* getPageHolder() const { return _pageHolder.get(); }
    float getPageWidth() const { return _pageWidth; }

    // Stops a slide under way (it would land on a page of the list replaced) and removes every page
    // and dot; the dot menu goes back to (0, 0). False, with nothing done, before the strip is built.
    bool clear();
    // Adds the page to the holder at x = width × index; nothing for no page or before it is built.
    void addPage(engine::Node* page, int index);
    // The row of `count` dots (see PageDots), each calling `pressed`.
    void addDots(int count, const PageDots::Look& look, const engine::MenuItem::Callback& pressed);
    // Once the pages and copies are in. One page: the container stands on it, the view takes no
    // touches, the dots are disabled, the position is 1. Two or more: the content spans count + 2
    // pages, the view shows position `shown` at once, and touches and dots are on again (a list
    // shown before may have left them off). No page: touches and dots off, the position kept.
    void arrange(int count, int shown);

    // Slides to the position (see the class comment). Refused while a wrap is under way (the view
    // takes no touches and stands on a copy) and whenever fewer than two pages are arranged.
    void slide(int position);
    // One page back (at least position 0) or on (at most the copy of the first).
    void slidePrev();
    void slideNext();
    // The handler of a layout's step button: "actionOfPrevButton" slides one page back,
    // "actionOfNextButton" one on; none for any other name.
    engine::ControlHandler resolveStepButton(const std::string& selectorName);
    // The slide for a dot: to the position of its tag; nothing for a sender that is no node.
    void slideToTagOf(engine::Ref* sender);
    // The dot of index `dot` (from 0) shows selected, every other one not.
    void selectDot(int dot);

    // Forwarded from the delegate's scroll report: turns the page or springs back once a drag ends.
    void onScrolled(engine::ScrollView* view);

    int getPosition() const { return _position; }
    void setPosition(int position) { _position = position; }
    // The number of pages the holder has (copies included) minus 1; -1 before the strip is built.
    int getLastPageIndex() const;
    // The number of dots minus 1; -1 without a menu.
    int getLastDotIndex() const;

private:
    void resetForFront();
    void resetForBack();
    void setTouchEnabled(bool enabled);

    float _pageWidth;
    engine::RefPtr<engine::Menu> _switchMenu;
    engine::RefPtr<engine::ScrollView> _scrollView;
    engine::RefPtr<engine::Node> _scrollContainer;
    engine::RefPtr<engine::Node> _pageHolder;
    engine::ScrollViewDelegate* _delegate = nullptr;
    std::function<void()> _afterSlide;
    int _position = 0;
    int _pageCount = 0;
    PageSwipe _swipe;
};
