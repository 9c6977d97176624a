/*
 * Slides a strip of help pages sideways in a scroll view and wraps round at both ends. onEnter
 * builds the strip and reads the page width, so it has to run before addScrollItem lays out pages,
 * copies and dots. Buttons, dots and swipes end in slideIncentive, which queues a move on _actions
 * for update to step. A move onto an end copy closes with a reset to the real page. Until that
 * reset, touch is off on the scroll view, and this flag together with _currentPosition blocks
 * further slides.
 */
#include "Battle/Menu/Help/BattleHelpScrollNode.h"

#include "Battle/Menu/Help/BattleHelpScrollNodeLoader.h"
#include "Battle/Menu/Help/ScrollItem.h"
#include "Core/Widget/PageDots.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseSineOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace {

constexpr const char* kTag = "BattleHelpScrollNode";

} // namespace

BattleHelpScrollNode* BattleHelpScrollNode::createFromCcbi()
{
    BattleHelpScrollNodeLoader* loader = BattleHelpScrollNodeLoader::create();
    ResourcesManager* resources = ResourcesManager::sharedManager();
    engine::Node* root =
        resources != nullptr && loader != nullptr ? resources->loadCcbi(kLayoutFile, kLoaderName, loader) : nullptr;
    auto* node = dynamic_cast<BattleHelpScrollNode*>(root);
    if (node == nullptr) {
        engine::Log::warning(kTag, std::string("no help carousel from ") + kLayoutFile);
        return nullptr;
    }
    return node;
}

BattleHelpScrollNode::~BattleHelpScrollNode()
{
    for (const engine::RefPtr<engine::Action>& action : _actions) {
        action->setTarget(nullptr);
    }
    _actions.clear();
    if (_scrollView) {
        // The view may outlive this node and would otherwise call a delegate that is gone.
        _scrollView->setDelegate(nullptr);
    }
}

bool BattleHelpScrollNode::init()
{
    return engine::Node::init();
}

// ---- bindings ---------------------------------------------------------------------------------

bool BattleHelpScrollNode::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == "SwitchMenu") {
        // A node of the wrong type casts to null, so the member stays empty and the name is
        // reported as not bound.
        setSwitchMenu(dynamic_cast<engine::Menu*>(node));
        return _switchMenu != nullptr;
    }
    if (memberName == "ScrollView") {
        setScrollView(dynamic_cast<engine::ScrollView*>(node));
        return _scrollView != nullptr;
    }
    if (memberName == "ButtonNode") {
        setButtonNode(node);
        return node != nullptr;
    }
    return false;
}

engine::MenuItemHandler BattleHelpScrollNode::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler BattleHelpScrollNode::onResolveControlSelector(engine::Ref* target,
                                                                      const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    if (selectorName == "actionOfPrevButton") {
        // The handlers hold a bare this, so the control they are given to must not call them once
        // the node is gone.
        return [this](engine::Ref* sender, int event) {
            actionOfPrevButton(sender, static_cast<engine::Control::EventType>(event));
        };
    }
    if (selectorName == "actionOfNextButton") {
        return [this](engine::Ref* sender, int event) {
            actionOfNextButton(sender, static_cast<engine::Control::EventType>(event));
        };
    }
    return {};
}

void BattleHelpScrollNode::setSwitchMenu(engine::Menu* menu)
{
    _switchMenu = menu;
}

void BattleHelpScrollNode::setScrollView(engine::ScrollView* view)
{
    _scrollView = view;
}

void BattleHelpScrollNode::setButtonNode(engine::Node* node)
{
    _buttonNode = node;
}

// ---- life -------------------------------------------------------------------------------------

void BattleHelpScrollNode::onEnter()
{
    engine::Node::onEnter();
    if (!_scrollView) {
        engine::Log::warning(kTag, "no scroll view in the layout");
        return;
    }
    // Set at every entry because onExit takes it away.
    _scrollView->setDelegate(this);
    // A second entry keeps the strip it built on the first.
    if (!_scrollContainer) {
        _scrollContainer = engine::Node::create();
        _incentiveNode = engine::Node::create();
        if (!_scrollContainer || !_incentiveNode) {
            return;
        }
        _scrollView->setContainer(_scrollContainer.get());
        const engine::Vec2& place = _scrollView->getPosition();
        // Cancels the view's own position: a view at (20, 30) puts the page holder at (-20, -30)
        // in the container.
        _incentiveNode->setPosition(engine::Vec2(-place.x, -place.y));
        _scrollContainer->addChild(_incentiveNode.get());
    }
    // Page positions and slide targets are multiples of this width, so pages added before it is
    // first read would all land at x 0.
    _pageWidth = _scrollView->getViewSize().width;
    scheduleUpdate();
}

void BattleHelpScrollNode::onExit()
{
    // Only the stepping stops: a slide still in _actions goes on after the next entry, unless a
    // new one replaces it.
    unscheduleUpdate();
    if (_scrollView) {
        _scrollView->setDelegate(nullptr);
    }
    engine::Node::onExit();
}

void BattleHelpScrollNode::update(float)
{
    // The slides run on the frame's own time, not on the battle's scaled time (a paused battle
    // scales it to nothing), and never on wall-clock differences, which a clock change would turn
    // into a jump or a run backwards. A stalled frame moves the slides by a short step only.
    const float elapsed = engine::Director::getInstance()->getDeltaTime();
    // A stall of 0.5 s counts as 0.1 s, so a 0.4 s slide advances by a quarter of its time.
    stepActions(std::clamp(elapsed, 0.0f, kMaxStepSeconds));
}

void BattleHelpScrollNode::stepActions(float seconds)
{
    // Backwards, so that an action removed or added by a step does not disturb the walk.
    for (std::size_t i = _actions.size(); i-- > 0;) {
        if (i >= _actions.size()) {
            continue;
        }
        // The local reference keeps the action alive if its own step takes it off the list.
        engine::RefPtr<engine::Action> action = _actions[i];
        if (action->isDone()) {
            removeAction(action.get());
            continue;
        }
        action->step(seconds);
    }
}

void BattleHelpScrollNode::addAction(engine::Action* action, engine::Node* target)
{
    if (action == nullptr || target == nullptr) {
        return;
    }
    _actions.emplace_back(action);
    action->startWithTarget(target);
    action->step(0.0f);
}

void BattleHelpScrollNode::removeAction(engine::Action* action)
{
    auto found = std::find_if(_actions.begin(), _actions.end(),
                              [action](const engine::RefPtr<engine::Action>& kept) { return kept.get() == action; });
    if (found == _actions.end()) {
        return;
    }
    (*found)->setTarget(nullptr);
    // The list may hold the last reference, so the pointer passed in must not be used after this.
    _actions.erase(found);
}

// ---- pages ------------------------------------------------------------------------------------

void BattleHelpScrollNode::addItem(ScrollItem* item, int position)
{
    if (item == nullptr || !_incentiveNode) {
        return;
    }
    item->setPosition(engine::Vec2(_pageWidth * static_cast<float>(position), 0.0f));
    _incentiveNode->addChild(item);
}

void BattleHelpScrollNode::addScrollItem(const std::vector<ScrollItem*>& items)
{
    if (!_incentiveNode || !_scrollView || !_switchMenu) {
        engine::Log::warning(kTag, "pages added before the carousel was built");
        return;
    }
    // Cleared before the count is checked, so an empty list leaves no old pages or dots behind.
    _incentiveNode->removeAllChildren();
    _switchMenu->removeAllChildren();
    _switchMenu->setPosition(engine::Vec2::ZERO);
    const int count = static_cast<int>(items.size());
    if (count == 0) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        addItem(items[static_cast<std::size_t>(i)], i + 1);
    }
    PageDots::fill(_switchMenu.get(), count, {kDotImage, kDotSelectedImage, kDotSpacing, kDotScale},
                   [this](engine::Ref* sender) { actionOfMenuItem(sender); });

    const float height = _scrollView->getViewSize().height;
    if (count < 2) {
        // The single page stands at position 1, so the strip is moved there by hand. On a fresh
        // node slideIncentive below returns at its guard, as touch is off and both
        // _currentPosition and the last index are 0.
        _scrollContainer->setPositionX(-_pageWidth);
        setScrollTouchEnabled(false);
        _switchMenu->setEnabled(false);
        if (_buttonNode) {
            _buttonNode->setVisible(false);
        }
    } else {
        // Three pages A, B, C of width 600 make the strip C A B C A at x 0, 600, 1200, 1800 and
        // 2400, 3000 wide in all.
        addItem(items.back()->cloneLayer(), 0);
        addItem(items.front()->cloneLayer(), count + 1);
        const engine::Size strip(_pageWidth * static_cast<float>(count + 2), height);
        _scrollContainer->setContentSize(strip);
        _scrollView->setContentSize(strip);
        _scrollView->setContentOffset(engine::Vec2(-_pageWidth, 0.0f), false);
        // Touch goes on before the closing slide: with it off and _currentPosition still 0,
        // slideIncentive would refuse to move.
        setScrollTouchEnabled(true);
        _switchMenu->setEnabled(true);
        if (_buttonNode) {
            _buttonNode->setVisible(true);
        }
    }
    // Has to come after the copies, since the last index is taken from the child count: two pages
    // without copies would make position 1 the last and start a wrap.
    slideIncentive(1);
}

void BattleHelpScrollNode::setScrollTouchEnabled(bool enabled)
{
    if (_scrollView && _scrollView->isTouchEnabled() != enabled) {
        _scrollView->setTouchEnabled(enabled);
    }
}

int BattleHelpScrollNode::getLastIncentiveIndex() const
{
    return _incentiveNode ? static_cast<int>(_incentiveNode->getChildrenCount()) - 1 : -1;
}

int BattleHelpScrollNode::getLastMenuItemIndex() const
{
    return _switchMenu ? static_cast<int>(_switchMenu->getChildrenCount()) - 1 : -1;
}

// ---- slides -----------------------------------------------------------------------------------

void BattleHelpScrollNode::slideIncentive(int position)
{
    if (!_scrollView || !_scrollContainer) {
        return;
    }
    const int last = getLastIncentiveIndex();
    // While a wrap-around jump is pending (or there is one page) the strip stands on a copy or
    // must not move: nothing may start another slide from there.
    if (!_scrollView->isTouchEnabled() && (_currentPosition == 0 || _currentPosition == last)) {
        return;
    }
    // Taken at the start of the slide, not at its end, so two quick presses of next from page 1
    // aim at 2 and then 3.
    _currentPosition = position;
    // This ends what the engine runs on the container; the loop below ends the slides on this
    // node's own list.
    _scrollContainer->stopAllActions();
    // Moves add up on a node: a slide still running would carry the strip past this one's page.
    for (std::size_t i = _actions.size(); i-- > 0;) {
        if (_actions[i]->getTarget() == _scrollContainer.get()) {
            removeAction(_actions[i].get());
        }
    }
    const engine::Vec2 target(-_pageWidth * static_cast<float>(position), _scrollContainer->getPositionY());
    engine::ActionInterval* move = engine::EaseSineOut::create(engine::MoveTo::create(kSlideSeconds, target));
    if (move == nullptr) {
        return;
    }
    if (position == 0) {
        addAction(engine::Sequence::create(move, engine::CallFunc::create([this]() { resetIncentiveForBack(); })),
                  _scrollContainer.get());
        // Touch off marks the wrap as pending until the reset turns it on; the dot of the real
        // page is selected at once.
        setScrollTouchEnabled(false);
        updateMenuSelectStatus(getLastMenuItemIndex());
        return;
    }
    if (position == last) {
        addAction(engine::Sequence::create(move, engine::CallFunc::create([this]() { resetIncentiveForFront(); })),
                  _scrollContainer.get());
        setScrollTouchEnabled(false);
        updateMenuSelectStatus(0);
        return;
    }
    addAction(move, _scrollContainer.get());
    updateMenuSelectStatus(position - 1);
}

void BattleHelpScrollNode::slideIncentivePrev()
{
    slideIncentive(std::max(_currentPosition - 1, 0));
}

void BattleHelpScrollNode::slideIncentiveNext()
{
    slideIncentive(std::min(_currentPosition + 1, getLastIncentiveIndex()));
}

void BattleHelpScrollNode::resetIncentiveForFront()
{
    _currentPosition = 1;
    _scrollView->setContentOffset(engine::Vec2(-_pageWidth, 0.0f), false);
    // Comes last: it lifts the guard in slideIncentive once the strip stands on a real page again.
    setScrollTouchEnabled(true);
}

void BattleHelpScrollNode::resetIncentiveForBack()
{
    const int last = getLastIncentiveIndex();
    // Three pages give last = 4, so the strip jumps from x 0 to position 3 at x -1800.
    _currentPosition = last - 1;
    _scrollView->setContentOffset(engine::Vec2(-_pageWidth * static_cast<float>(last - 1), 0.0f), false);
    setScrollTouchEnabled(true);
}

void BattleHelpScrollNode::updateMenuSelectStatus(int dot)
{
    // Dots count from 0 while real pages count from 1, so slideIncentive passes the position less
    // one.
    PageDots::select(_switchMenu.get(), dot);
}

void BattleHelpScrollNode::actionOfPrevButton(engine::Ref*, engine::Control::EventType)
{
    slideIncentivePrev();
}

void BattleHelpScrollNode::actionOfNextButton(engine::Ref*, engine::Control::EventType)
{
    slideIncentiveNext();
}

void BattleHelpScrollNode::actionOfMenuItem(engine::Ref* sender)
{
    auto* dot = dynamic_cast<engine::Node*>(sender);
    if (dot == nullptr) {
        return;
    }
    // The tag is used as a strip position without a change, so it has to be 1 for the first page;
    // 0 would slide to the copy of the last.
    slideIncentive(dot->getTag());
}

// ---- swipes -----------------------------------------------------------------------------------

void BattleHelpScrollNode::scrollViewDidScroll(engine::ScrollView* view)
{
    if (view == nullptr || view != _scrollView.get()) {
        return;
    }
    // The third callback slides to _currentPosition again, which brings a dragged strip back onto
    // its page.
    _swipe.onScrolled(view, {[this] { slideIncentivePrev(); }, [this] { slideIncentiveNext(); },
                             [this] { slideIncentive(_currentPosition); }});
}

void BattleHelpScrollNode::scrollViewDidZoom(engine::ScrollView*)
{
}
