/*
 * Lists the floor rewards in a scroll view and stretches the window around it. createFromCcbi
 * stores the data source and callback before the dialog goes on stage, since the first onEnter
 * reads the source to build the rows. Scroll events then come back through the delegate and move
 * the indicator. An exchange button records its action and runs the page's callback, while the
 * close button and back key go straight to close.
 */
#include "ManyBattle/MBRewardDialog.h"

#include "Core/Layout/MemberBinding.h"
#include "Maintenance/KeyEventHandleSupport.h"
#include "ManyBattle/MBFloorData.h"
#include "ManyBattle/MBFloorsData.h"
#include "ManyBattle/MBRewardDialogLoader.h"
#include "ManyBattle/MBRewardNode.h"
#include "ManyBattle/ManyBattleDataSource.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/platform/Log.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

MBRewardDialog::~MBRewardDialog() = default;

MBRewardDialog* MBRewardDialog::createFromCcbi(ManyBattleDataSource* dataSource, CloseCallback callback)
{
    auto* dialog =
        QOXDialogParts::readLayoutAs<MBRewardDialog>(kLayoutFile, kLoaderName, MBRewardDialogLoader::create(), false);
    // Set only after the layout has been read, so nothing that runs during loading can use them;
    // the list waits for onEnter.
    if (dialog != nullptr) {
        dialog->_dataSource = dataSource;
        dialog->_closeCallback = std::move(callback);
    }
    return dialog;
}

bool MBRewardDialog::init()
{
    return CCBCustomLayer::init();
}

void MBRewardDialog::onEnter()
{
    CCBCustomLayer::onEnter();
    initTouch();
    addHandleLayerObserver();
    // Listening starts anew on each entry to match onExit, but the content is built just once.
    setupContent();
}

void MBRewardDialog::onExit()
{
    CCBCustomLayer::onExit();
    removeHandleLayerObserver();
    QOXDialogParts::stopListening(this);
}

bool MBRewardDialog::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // Built per call, as the values point into this dialog's own fields.
    const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {
        {"UpperNode", &_upperNode}, {"LowerNode", &_lowerNode}, {"ContentNode", &_contentNode}};
    const std::map<std::string, engine::RefPtr<engine::Scale9Sprite>*> frames = {
        {"WindowScaleSprite", &_windowScaleSprite}};
    return MemberBinding::bindListed(memberName, node, kLoaderName, nodes, frames);
}

engine::MenuItemHandler MBRewardDialog::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                  const std::string& /*selectorName*/)
{
    // The dialog offers its actions to controls only, so a menu item gets an empty handler.
    return {};
}

engine::ControlHandler MBRewardDialog::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    if (selectorName == "actionOfMBExchangeButton") {
        return [this](engine::Ref* sender, int) { actionOfMBExchangeButton(sender); };
    }
    if (selectorName == "actionOfPVPExchangeButton") {
        return [this](engine::Ref* sender, int) { actionOfPVPExchangeButton(sender); };
    }
    if (selectorName == "actionOfCloseButton") {
        return [this](engine::Ref* sender, int) { actionOfCloseButton(sender); };
    }
    // Unknown names get an empty handler too. The control event number is dropped by the handlers
    // above, as the actions need only the sender.
    return {};
}

void MBRewardDialog::keyClick(int key)
{
    // Closes without the click sound that the close button plays.
    if (key == KEY_BACK) {
        close();
    }
}

void MBRewardDialog::scrollViewDidScroll(engine::ScrollView* view)
{
    updateScrolledOfNavigator(view);
}

void MBRewardDialog::scrollViewDidZoom(engine::ScrollView* /*view*/)
{
}

void MBRewardDialog::actionOfMBExchangeButton(engine::Ref* /*sender*/)
{
    selectAndClose(kSelectExchange);
}

void MBRewardDialog::actionOfPVPExchangeButton(engine::Ref* /*sender*/)
{
    selectAndClose(kSelectPVPExchange);
}

void MBRewardDialog::actionOfCloseButton(engine::Ref* /*sender*/)
{
    QOXPageLayer::playSEClick();
    close();
}

void MBRewardDialog::selectAndClose(int action)
{
    // The page's callback dismisses the modal layer that holds the dialog, which lets go of it:
    // the dialog stays alive to the end of this call. Once the callback has taken it off the
    // stage, closing again would dismiss whatever modal layer lay below.
    engine::RefPtr<MBRewardDialog> self(this);
    // Stored before the callback runs: the callback receives only the dialog and can learn which
    // button was pressed from getSelectAction.
    _selectAction = action;
    if (_closeCallback) {
        _closeCallback(this);
    }
    if (isRunning()) {
        close();
    }
}

void MBRewardDialog::close()
{
    // The call does not say which dialog is meant, so callers have to be sure that this one is
    // still showing.
    QOXDialogParts::dismissRunningModal();
}

void MBRewardDialog::initTouch()
{
    // The frame is looked at on each touch, not measured here, so the accepted area follows the
    // window when setupContent enlarges it later in onEnter.
    QOXDialogParts::listenForTouches(this, [this](const engine::Touch* touch) { return isOnWindow(touch); });
}

bool MBRewardDialog::isOnWindow(const engine::Touch* touch) const
{
    return QOXDialogParts::isOnNode(_windowScaleSprite.get(), touch);
}

void MBRewardDialog::addHandleLayerObserver()
{
    KeyEventHandleSupport::observeRunningScene(this);
}

void MBRewardDialog::removeHandleLayerObserver()
{
    KeyEventHandleSupport::stopObserving(this, this);
}

void MBRewardDialog::extendWindowSize(float h)
{
    // Growth is relative to the present size, so repeated calls add up. For h = 450 a frame 200
    // high becomes 650, and the upper and lower nodes move 225 each way, which keeps their
    // distance to the edges of a frame that grows evenly about its middle.
    if (_windowScaleSprite) {
        const engine::Size size = _windowScaleSprite->getPreferredSize();
        _windowScaleSprite->setPreferredSize(engine::Size(size.width, size.height + h));
    }
    if (_upperNode) {
        _upperNode->setPositionY(_upperNode->getPositionY() + h / 2.0f);
    }
    if (_lowerNode) {
        _lowerNode->setPositionY(_lowerNode->getPositionY() - h / 2.0f);
    }
}

void MBRewardDialog::setupContent()
{
    // Entering again (the dialog moved) keeps the list and the window as they are.
    if (_contentBuilt) {
        return;
    }
    if (!_windowScaleSprite || !_contentNode) {
        engine::Log::warning(kLoaderName, "the layout has no window frame or content node; no reward is listed");
        return;
    }
    // From here on there is no second attempt, even if the scroll view cannot be made. A missing
    // frame or content node, by contrast, is checked again on the next entry.
    _contentBuilt = true;
    const float width = _windowScaleSprite->getContentSize().width;
    const float maxListHeight = getContentSize().height - kListHeightMargin;

    engine::Node* container = engine::Node::create();
    MBFloorsData* floors = _dataSource != nullptr ? _dataSource->getFloors() : nullptr;
    int rows = 0;
    if (floors != nullptr) {
        for (int number : _dataSource->getRewardFloorNumbers()) {
            MBFloorData* floor = floors->getFloorByNumber(number);
            MBRewardNode* row = floor != nullptr ? MBRewardNode::create() : nullptr;
            if (row == nullptr) {
                // A number without a floor is passed over before rows is raised, so the next row
                // closes up and leaves no gap.
                continue;
            }
            row->setup(floor);
            // Rows are placed by their centres: the first at 75, the second at 225, the third at
            // 375.
            row->setPosition(engine::Vec2(width / 2.0f, (static_cast<float>(rows) + 0.5f) * kRowHeight));
            container->addChild(row);
            ++rows;
        }
    }
    const engine::Size contentSize(width, static_cast<float>(rows) * kRowHeight);
    // In a dialog 960 high the list may take 660. Three rows need 450 and fit; six need 900 and
    // are cut to 660. The inner max keeps the height at 0 instead of negative when the dialog is
    // lower than the margin.
    const engine::Size viewSize(width, std::min(contentSize.height, std::max(maxListHeight, 0.0f)));

    engine::ScrollView* view = engine::ScrollView::create(viewSize, container);
    if (view == nullptr) {
        engine::Log::warning(kLoaderName, "the scroll view cannot be made; no reward is listed");
        return;
    }
    view->setDelegate(this);
    // The content size comes before the offset, because the smallest offset depends on how far the
    // content exceeds the view.
    view->setContentSize(contentSize);
    view->setContentOffset(view->minContainerOffset());
    // Shifts the view left by half its width to centre it on the content node: 600 wide, it spans
    // -300 to 300.
    view->setPositionX(-viewSize.width / 2.0f);
    view->setDirection(engine::ScrollView::Direction::VERTICAL);
    view->setBounceable(false);
    _contentNode->addChild(view);
    _scrollView = view;

    // Bouncing and the indicator come only with content taller than the view; three rows of 450 in
    // a view of 450 get neither.
    if (contentSize.height > viewSize.height) {
        view->setBounceable(true);
        ScrollNavigator* navigator = ScrollNavigator::createForContent(viewSize.height, engine::Vec2(0.6f, 1.0f),
                                                                       std::fabs(container->getContentSize().height));
        if (navigator != nullptr) {
            navigator->setPosition(engine::Vec2(width / 2.0f - kNavigatorInset, 0.0f));
            _contentNode->addChild(navigator);
            _scrollNavigator = navigator;
            // Places the indicator for the opening offset at once; otherwise it would wait for the
            // first scroll event.
            updateScrolledOfNavigator(view);
        }
    }
    // The window grows by the visible height, not the content's: six rows add 660, not 900. With
    // no rows it grows by 0 and keeps its layout size.
    extendWindowSize(viewSize.height);
}

engine::Vec2 MBRewardDialog::calclateOffsetPercentage(const engine::Vec2& offset, const engine::Vec2& min,
                                                      const engine::Vec2& max)
{
    // With a minimum of -240 and a maximum of 0, an offset of -60 gives 0.25, and the minimum
    // itself gives 1.
    return ScrollNavigator::offsetRatio(offset, min, max);
}

void MBRewardDialog::updateScrolledOfNavigator(engine::ScrollView* view)
{
    // Scroll events can arrive before the indicator exists, or when the list is too short to have
    // one; they are ignored. Only the vertical ratio is used.
    if (_scrollNavigator && view != nullptr) {
        const engine::Vec2 ratio =
            calclateOffsetPercentage(view->getContentOffset(), view->minContainerOffset(), view->maxContainerOffset());
        _scrollNavigator->updateScrolled(ratio.y);
    }
}
