/*
 * Builds and turns the pages that show a unit's evolution records. The layout reader binds the
 * named nodes and arrow handlers first; updateEvoMate then fills a page view that is made inside
 * MateList on first need. Arrow presses scroll that view, and the view reports back through the
 * delegate call that rewrites the page label. The bound members can be null, so the methods that
 * use them test them first.
 */
#include "QOX/Unit/QOXEvoMateDivListBoard.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Widget/KWPageView.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Unit/QOXEvoMateDivListBoardLoader.h"
#include "QOX/Unit/QOXEvoMateDivListLayer.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

#include <cstdio>

QOXEvoMateDivListBoard* QOXEvoMateDivListBoard::createFromCcbi()
{
    return QOXDialogParts::readLayoutAs<QOXEvoMateDivListBoard>(kLayoutFile, kLoaderName,
                                                                QOXEvoMateDivListBoardLoader::create(), true);
}

void QOXEvoMateDivListBoard::onEnter()
{
    CCBCustomLayer::onEnter();
    if (getCCBAnimationManager() != nullptr) {
        playTimeline(kLoopTimeline);
    }
}

// Claims a name by returning true whatever the binding yields, so a true result does not prove
// that the member is set. Names of other targets are left to other assigners.
bool QOXEvoMateDivListBoard::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == "MateList") {
        MemberBinding::bindAs(_mateList, node, kLoaderName, memberName);
        return true;
    }
    if (memberName == "LeftArrowNode") {
        MemberBinding::bindAs(_leftArrowNode, node, kLoaderName, memberName);
        return true;
    }
    if (memberName == "RightArrowNode") {
        MemberBinding::bindAs(_rightArrowNode, node, kLoaderName, memberName);
        return true;
    }
    if (memberName == "PageLabel") {
        MemberBinding::bindAs(_pageLabel, node, kLoaderName, memberName);
        return true;
    }
    return false;
}

engine::MenuItemHandler QOXEvoMateDivListBoard::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXEvoMateDivListBoard::onResolveControlSelector(engine::Ref* target,
                                                                        const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    if (selectorName == "onPressedButtonOfLeft") {
        // The handler holds a plain pointer to the board, so it must not run after the board is
        // gone.
        return [this](engine::Ref*, int) { onPressedButtonOfLeft(); };
    }
    if (selectorName == "onPressedButtonOfRight") {
        return [this](engine::Ref*, int) { onPressedButtonOfRight(); };
    }
    return {};
}

void QOXEvoMateDivListBoard::onTurningPageView(KWPageView* view)
{
    if (view == nullptr || !_pageLabel) {
        return;
    }
    char text[32];
    // Indices count from 0 and the label from 1: index 0 of 3 pages reads "1/3".
    std::snprintf(text, sizeof text, "%d/%d", view->getCurrentPageIndex() + 1, view->countPages());
    _pageLabel->setString(text);
}

void QOXEvoMateDivListBoard::onTouchPageView(KWPageView*, engine::Touch*, TouchPhase) {}

KWPageView* QOXEvoMateDivListBoard::getOrCreatePageView()
{
    if (!_mateList) {
        return nullptr;
    }
    // The tag is the only record of the view, so changing or reusing it inside MateList would make
    // a second view or miss the first.
    if (auto* found = _mateList->getChildByTag<KWPageView>(kTagPageView)) {
        return found;
    }
    KWPageView* view = KWPageView::create();
    if (view == nullptr) {
        return nullptr;
    }
    // The view takes MateList's size once, when made; a later resize of MateList does not reach
    // it. Drawing and touches are both limited to that same rectangle.
    const engine::Size size = _mateList->getContentSize();
    const engine::Rect whole(0.0f, 0.0f, size.width, size.height);
    view->setContentSize(size);
    view->setDelegate(this);
    view->setClippingFlg(true);
    view->setClippingRect(whole);
    view->setTouchRect(whole);
    view->setTag(kTagPageView);
    _mateList->addChild(view);
    return view;
}

void QOXEvoMateDivListBoard::updateEvoMate(engine::Array* records, engine::Dictionary* counts)
{
    KWPageView* view = getOrCreatePageView();
    if (view == nullptr) {
        return;
    }
    // Old pages go first, so a second call replaces the records instead of adding to them.
    view->removeAllPages();
    const engine::Size size = view->getContentSize();
    if (records != nullptr) {
        for (engine::Ref* object : *records) {
            QOXEvoMateDivListLayer* page = QOXEvoMateDivListLayer::createFromCcbi();
            engine::Layer* holder = engine::Layer::create();
            // A record whose page or holder could not be made is skipped and the later ones move
            // up, so a page's index need not equal its record's index.
            if (page == nullptr || holder == nullptr) {
                continue;
            }
            // An entry that is not a dictionary becomes null here, and its page then shows neither
            // unit nor materials.
            page->updateEvoMate(dynamic_cast<engine::Dictionary*>(object), counts);
            page->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            // With this off, the position places the anchor, so the page's middle lands on the
            // holder's middle.
            page->setIgnoreAnchorPointForPosition(false);
            page->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            holder->setContentSize(size);
            holder->addChild(page);
            view->addPage(holder);
        }
    }
    view->setCurrentPageIndex(0);
    // Called directly so that the label is right at once, without waiting for a page turn.
    onTurningPageView(view);
}

void QOXEvoMateDivListBoard::onPressedButtonOfLeft()
{
    KWPageView* view = getOrCreatePageView();
    // With no pages the wrap below would ask for index -1.
    if (view == nullptr || view->countPages() == 0) {
        return;
    }
    const int current = view->getCurrentPageIndex();
    // From index 0 of 3 pages this goes to 2, and from 2 to 1.
    view->scrollToPageIndex(current > 0 ? current - 1 : view->countPages() - 1, KWPageView::DIRECTION_RIGHT);
}

void QOXEvoMateDivListBoard::onPressedButtonOfRight()
{
    KWPageView* view = getOrCreatePageView();
    if (view == nullptr || view->countPages() == 0) {
        return;
    }
    const int current = view->getCurrentPageIndex();
    // From index 2 of 3 pages, 2 + 1 is not below 3, so it goes to 0.
    view->scrollToPageIndex(current + 1 < view->countPages() ? current + 1 : 0, KWPageView::DIRECTION_LEFT);
}
