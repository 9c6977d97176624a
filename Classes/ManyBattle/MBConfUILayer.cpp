/*
 * Shows a floor's confirmation as a title over a scroll view and relays what the scrolled content
 * hears to one observer. Reading the layout binds the title and the scroll view through
 * onAssignMember. onEnter then makes this layer the content's observer and fits the view, and
 * update fills the title and the content from the data source. The content is reached through the
 * scroll view each time, so without a bound scroll view the title can still be set while the steps
 * on the content are skipped.
 */
#include "ManyBattle/MBConfUILayer.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Layout/SelectorTable.h"
#include "Core/Widget/KWScrollViewLoader.h"
#include "Core/Widget/NodeUtils.h"
#include "ManyBattle/MBConfContainerLayer.h"
#include "ManyBattle/MBConfContainerLayerLoader.h"
#include "ManyBattle/MBConfUILayerLoader.h"
#include "ManyBattle/MBConfUILayerObserver.h"
#include "ManyBattle/MBFloorData.h"
#include "ManyBattle/MBFloorsData.h"
#include "ManyBattle/ManyBattleDataSource.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/PageMenu/QOXBaseScene.h"

#include <algorithm>
#include <map>

namespace {

constexpr const char* kTag = "MBConfUILayer";
constexpr const char* kScrollTouchAnchorName = "ScrollTouchAnchor";

// One table serves both resolvers below, so a selector added here works for menu items and for
// controls alike. It is built on the first call and shared by every instance.
const SelectorTable::Table<MBConfUILayer>& buttons()
{
    static const SelectorTable::Table<MBConfUILayer> table = {
        {"actionOfBackButton", &MBConfUILayer::actionOfBackButton},
    };
    return table;
}

} // namespace

MBConfUILayer::~MBConfUILayer() = default;

MBConfUILayer* MBConfUILayer::createFromCcbi()
{
    // The scroll view and the content sit inside this layout under their class names, so their
    // loaders are handed over together with the root's.
    return QOXDialogParts::readLayoutAs<MBConfUILayer>(kLayoutFile, kLoaderName, MBConfUILayerLoader::create(), true,
                                                       {{MBConfContainerLayer::kLoaderName,
                                                         MBConfContainerLayerLoader::create()},
                                                        {"KWScrollView", KWScrollViewLoader::create()}});
}

bool MBConfUILayer::init()
{
    return CCBCustomLayer::init();
}

void MBConfUILayer::onEnter()
{
    CCBCustomLayer::onEnter();
    if (MBConfContainerLayer* container = getContainerLayer()) {
        container->setObserver(this);
    }
    setupScrollView();
}

// Looked up anew on each call instead of being stored, so it follows whatever the scroll view
// holds. It is null without a scroll view or when the content is of another class, and callers
// must check.
MBConfContainerLayer* MBConfUILayer::getContainerLayer() const
{
    return _mainScrollView ? dynamic_cast<MBConfContainerLayer*>(_mainScrollView->getContainer()) : nullptr;
}

void MBConfUILayer::update(ManyBattleDataSource* dataSource)
{
    if (dataSource == nullptr) {
        return;
    }
    MBFloorsData* floors = dataSource->getFloors();
    // Without floors or a selected floor the title keeps its former text, while the content is
    // still updated below.
    if (MBFloorData* floor = floors != nullptr ? floors->getSelectedFloor() : nullptr) {
        NodeUtils::setStringIfAny(_titleLabel.get(), floor->getFloorName());
    }
    if (MBConfContainerLayer* container = getContainerLayer()) {
        container->update(dataSource);
    }
    scrollToTop();
}

void MBConfUILayer::scrollToTop()
{
    if (_mainScrollView) {
        // The offset places the content's bottom edge, so its lowest value shows the top. With a
        // view 600 high and a content of 900 it is -300, which puts the content's top at 600, the
        // view's top.
        _mainScrollView->setContentOffset(_mainScrollView->minContainerOffset(), false);
    }
}

void MBConfUILayer::setupScrollView()
{
    if (!_mainScrollView) {
        return;
    }
    engine::Rect space = QOXBaseScene::getSpaceExceptForFooter();
    space.size.height += kViewExtraHeight;
    _mainScrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
    _mainScrollView->setBounceable(false);
    _mainScrollView->setPositionY(space.origin.y);
    _mainScrollView->setViewSize(space.size);
    engine::Node* content = _mainScrollView->getContainer();
    if (content == nullptr) {
        return;
    }
    // A view of 700 with a content of 900 gives -200, and the content scrolls. A content of 600
    // leaves 100 and its lower block drops by 100; one of 400 leaves 300, but the drop stops at
    // 140.
    const float spare = space.size.height - content->getContentSize().height;
    if (spare < 0.0f) {
        // The content scrolls: it starts at its top, and the view hears touches in the turn of
        // this layer's top rather than its own place among the content's buttons.
        _mainScrollView->setContentOffset(_mainScrollView->minContainerOffset(), false);
        // Found by name first, so entering again reuses the one anchor instead of adding another.
        engine::Node* anchor = getChildByName(kScrollTouchAnchorName);
        if (anchor == nullptr && (anchor = engine::Node::create()) != nullptr) {
            anchor->setName(kScrollTouchAnchorName);
            addChild(anchor);
        }
        if (anchor != nullptr) {
            _mainScrollView->replaceAssociatedNodeOfTouchListener(anchor);
        }
        // The view now hears touches ahead of the content's buttons, so it must let them pass or
        // the buttons would get none.
        _mainScrollView->setSwallowTouches(false);
        return;
    }
    auto* container = dynamic_cast<MBConfContainerLayer*>(content);
    if (engine::Node* bottom = container != nullptr ? container->getCcbBottomContent() : nullptr) {
        // Measured from where the layout put it, so entering again does not move it twice.
        if (!_bottomContentBaseY) {
            // With a base of 300 and 100 to spare, each entry sets 200. Reading the current
            // position every time would give 200 and then 100.
            _bottomContentBaseY = bottom->getPositionY();
        }
        bottom->setPositionY(*_bottomContentBaseY - std::min(spare, kMaxBottomContentMove));
    }
}

void MBConfUILayer::onSelectBack()
{
    if (_observer != nullptr) {
        _observer->onSelectBack(this);
    }
}

void MBConfUILayer::onSelectBattle()
{
    if (_observer != nullptr) {
        _observer->onSelectBattle(this);
    }
}

void MBConfUILayer::onSelectDeck()
{
    if (_observer != nullptr) {
        _observer->onSelectDeck(this);
    }
}

void MBConfUILayer::onSelectUnitRanking()
{
    if (_observer != nullptr) {
        _observer->onSelectUnitRanking(this);
    }
}

// The slot number goes on unchanged and unchecked, and this layer is not passed along as it is for
// the buttons.
void MBConfUILayer::tappedDeckSelectionNumber(int number)
{
    if (_observer != nullptr) {
        _observer->tappedDeckSelectionNumber(number);
    }
}

void MBConfUILayer::longTappedDeckSelectionNumber(int number)
{
    if (_observer != nullptr) {
        _observer->longTappedDeckSelectionNumber(number);
    }
}

void MBConfUILayer::actionOfBackButton(engine::Ref* /*sender*/)
{
    // The layer's own back button takes the same path as the content's, so the observer gets one
    // kind of call for both.
    onSelectBack();
}

bool MBConfUILayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Members meant for another target are refused here, so they cannot land in this layer's
    // fields.
    if (target != this) {
        return false;
    }
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {{"TitleLabel", &_titleLabel}};
    const std::map<std::string, engine::RefPtr<KWScrollView>*> views = {{"MainScrollView", &_mainScrollView}};
    return MemberBinding::bindListed(memberName, node, kTag, labels, views);
}

engine::MenuItemHandler MBConfUILayer::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                 const std::string& selectorName)
{
    return SelectorTable::menuItem(this, buttons(), selectorName);
}

engine::ControlHandler MBConfUILayer::onResolveControlSelector(engine::Ref* /*target*/,
                                                               const std::string& selectorName)
{
    return SelectorTable::control(this, buttons(), selectorName);
}
