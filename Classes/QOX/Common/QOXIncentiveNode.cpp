#include "QOX/Common/QOXIncentiveNode.h"

#include "Core/Layout/LayoutFileReader.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Widget/PageDots.h"
#include "QOX/Common/QOXEquipmentIncentiveNode.h"
#include "QOX/Common/QOXIncentiveContentsNode.h"
#include "QOX/Common/QOXIncentiveNodeLoader.h"
#include "QOX/Common/QOXUnitIncentiveNode.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseSineOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace {

constexpr const char* kTag = "QOXIncentiveNode";

} // namespace

QOXIncentiveNode* QOXIncentiveNode::createFromCcbi()
{
    return LayoutFileReader::readAs<QOXIncentiveNode>(kLayoutFile, kLoaderName, QOXIncentiveNodeLoader::create(), kTag,
                                                      "no reward scroll from ");
}

QOXIncentiveNode::~QOXIncentiveNode()
{
    if (_scrollView && _scrollView->getDelegate() == this) {
        _scrollView->setDelegate(nullptr);
    }
}

bool QOXIncentiveNode::init()
{
    return engine::Node::init();
}

bool QOXIncentiveNode::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == "SwitchMenu") {
        MemberBinding::bindOrClear(_switchMenu, node, kTag, memberName);
        return true;
    }
    if (memberName == "ScrollView") {
        MemberBinding::bindOrClear(_scrollView, node, kTag, memberName);
        return true;
    }
    return false;
}

engine::MenuItemHandler QOXIncentiveNode::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXIncentiveNode::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    if (selectorName == "actionOfPrevButton") {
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

void QOXIncentiveNode::onEnter()
{
    engine::Node::onEnter();
    if (!_scrollView) {
        engine::Log::warning(kTag, "no \"ScrollView\" in the layout");
        return;
    }
    _scrollView->setDelegate(this);
    // Building the strip again would drop the pages already shown.
    if (_scrollContainer) {
        return;
    }
    _scrollContainer = engine::Node::create();
    _incentiveNode = engine::Node::create();
    _scrollView->setContainer(_scrollContainer.get());
    const engine::Vec2& place = _scrollView->getPosition();
    _incentiveNode->setPosition(engine::Vec2(-place.x, -place.y));
    _scrollContainer->addChild(_incentiveNode.get());
}

// ---- pages ------------------------------------------------------------------------------------

bool QOXIncentiveNode::addIncentive(const Config& config, int index)
{
    QOXIncentiveContentsNode* page = nullptr;
    if (dynamic_cast<QOXUnit*>(config.contents.get()) != nullptr) {
        page = QOXUnitIncentiveNode::createFromCcbi();
    } else if (dynamic_cast<QOXEquipment*>(config.contents.get()) != nullptr) {
        page = QOXEquipmentIncentiveNode::createFromCcbi();
    }
    if (page == nullptr) {
        return false;
    }
    // On the stage first: a unit page makes its command buttons when it enters.
    _incentiveNode->addChild(page);
    page->update(config);
    page->setPosition(engine::Vec2(kPageWidth * static_cast<float>(index), 0.0f));
    return true;
}

void QOXIncentiveNode::addDots(int count)
{
    PageDots::fill(_switchMenu.get(), count, {kDotImage, kDotSelectedImage, kDotSpacing, kDotScale},
                   [this](engine::Ref* sender) { actionOfMenuItem(sender); });
}

void QOXIncentiveNode::update(const std::vector<Config>& rewards)
{
    if (!_incentiveNode || !_scrollView || !_switchMenu) {
        engine::Log::warning(kTag, "rewards given before the scroll was built");
        return;
    }
    // A slide still under way would land on a page of the list replaced.
    _scrollContainer->stopAllActions();
    _incentiveNode->removeAllChildren();
    _switchMenu->removeAllChildren();
    _switchMenu->setPosition(engine::Vec2::ZERO);
    std::vector<const Config*> shown;
    for (const Config& config : rewards) {
        if (addIncentive(config, static_cast<int>(shown.size()) + 1)) {
            shown.push_back(&config);
        }
    }
    const int count = static_cast<int>(shown.size());
    if (count == 0) {
        return;
    }
    addDots(count);
    if (count < 2) {
        _scrollContainer->setPositionX(-kPageWidth);
        setScrollTouchEnabled(false);
        _switchMenu->setEnabled(false);
    } else {
        addIncentive(*shown.back(), 0);
        addIncentive(*shown.front(), count + 1);
        const engine::Size strip(kPageWidth * static_cast<float>(count + 2), _scrollView->getViewSize().height);
        _scrollContainer->setContentSize(strip);
        _scrollView->setContentSize(strip);
        _scrollView->setContentOffset(engine::Vec2(-kPageWidth, 0.0f), false);
        // A list shown before (one reward, or a wrap under way) may have left them off.
        setScrollTouchEnabled(true);
        _switchMenu->setEnabled(true);
    }
    slideIncentive(1);
}

int QOXIncentiveNode::getLastIncentiveIndex() const
{
    return _incentiveNode ? static_cast<int>(_incentiveNode->getChildrenCount()) - 1 : -1;
}

int QOXIncentiveNode::getLastMenuItemIndex() const
{
    return _switchMenu ? static_cast<int>(_switchMenu->getChildrenCount()) - 1 : -1;
}

void QOXIncentiveNode::setScrollTouchEnabled(bool enabled)
{
    if (_scrollView && _scrollView->isTouchEnabled() != enabled) {
        _scrollView->setTouchEnabled(enabled);
    }
}

// ---- page turns -------------------------------------------------------------------------------

void QOXIncentiveNode::slideIncentive(int index)
{
    if (!_scrollView || !_scrollContainer) {
        return;
    }
    const int last = getLastIncentiveIndex();
    // While a wrap is under way (or with one page) the strip stands on a copy or must not move.
    if (!_scrollView->isTouchEnabled() && (_currentIndex == 0 || _currentIndex == last)) {
        return;
    }
    _currentIndex = index;
    _scrollContainer->stopAllActions();
    const engine::Vec2 target(-kPageWidth * static_cast<float>(index), _scrollContainer->getPositionY());
    engine::ActionInterval* move = engine::EaseSineOut::create(engine::MoveTo::create(kSlideSeconds, target));
    int dot = index - 1;
    if (index == 0 || index == last) {
        // On a copy: once there, the strip jumps to the real page it copies.
        const bool back = index == 0;
        engine::CallFunc* jump = back ? engine::CallFunc::create([this] { resetIncentiveForBack(); })
                                      : engine::CallFunc::create([this] { resetIncentiveForFront(); });
        _scrollContainer->runAction(engine::Sequence::create(move, jump));
        setScrollTouchEnabled(false);
        dot = back ? getLastMenuItemIndex() : 0;
    } else {
        _scrollContainer->runAction(move);
    }
    updateMenuSelectStatus(dot);
}

void QOXIncentiveNode::slideIncentivePrev()
{
    slideIncentive(std::max(_currentIndex - 1, 0));
}

void QOXIncentiveNode::slideIncentiveNext()
{
    slideIncentive(std::min(_currentIndex + 1, getLastIncentiveIndex()));
}

void QOXIncentiveNode::resetIncentiveForFront()
{
    _currentIndex = 1;
    _scrollView->setContentOffset(engine::Vec2(-kPageWidth, 0.0f), false);
    setScrollTouchEnabled(true);
}

void QOXIncentiveNode::resetIncentiveForBack()
{
    _currentIndex = getLastIncentiveIndex() - 1;
    _scrollView->setContentOffset(engine::Vec2(-kPageWidth * static_cast<float>(_currentIndex), 0.0f), false);
    setScrollTouchEnabled(true);
}

void QOXIncentiveNode::updateMenuSelectStatus(int dot)
{
    PageDots::select(_switchMenu.get(), dot);
}

void QOXIncentiveNode::actionOfPrevButton(engine::Ref*, engine::Control::EventType)
{
    slideIncentivePrev();
}

void QOXIncentiveNode::actionOfNextButton(engine::Ref*, engine::Control::EventType)
{
    slideIncentiveNext();
}

void QOXIncentiveNode::actionOfMenuItem(engine::Ref* sender)
{
    if (auto* dot = dynamic_cast<engine::Node*>(sender)) {
        slideIncentive(dot->getTag());
    }
}

// ---- drags ------------------------------------------------------------------------------------

void QOXIncentiveNode::scrollViewDidScroll(engine::ScrollView* view)
{
    if (view == nullptr || view != _scrollView.get()) {
        return;
    }
    _swipe.onScrolled(view, {[this] { slideIncentivePrev(); }, [this] { slideIncentiveNext(); },
                             [this] { slideIncentive(_currentIndex); }});
}

void QOXIncentiveNode::scrollViewDidZoom(engine::ScrollView*)
{
}
