#include "ManyBattle/MBConfUILayer.h"

#include "ManyBattle/MBConfContainerLayer.h"

MBConfUILayer::~MBConfUILayer() = default;

MBConfUILayer* MBConfUILayer::createFromCcbi() { return nullptr; }
bool MBConfUILayer::init() { return CCBCustomLayer::init(); }
void MBConfUILayer::onEnter() { CCBCustomLayer::onEnter(); }
void MBConfUILayer::update(ManyBattleDataSource* /*dataSource*/) {}
MBConfContainerLayer* MBConfUILayer::getContainerLayer() const { return nullptr; }
void MBConfUILayer::scrollToTop() {}
void MBConfUILayer::setupScrollView() {}
void MBConfUILayer::onSelectBack() {}
void MBConfUILayer::onSelectBattle() {}
void MBConfUILayer::onSelectDeck() {}
void MBConfUILayer::onSelectUnitRanking() {}
void MBConfUILayer::tappedDeckSelectionNumber(int /*number*/) {}
void MBConfUILayer::longTappedDeckSelectionNumber(int /*number*/) {}
void MBConfUILayer::actionOfBackButton(engine::Ref* /*sender*/) {}
bool MBConfUILayer::onAssignMember(engine::Ref* /*target*/, const std::string& /*memberName*/, engine::Node* /*node*/)
{
    return false;
}
engine::MenuItemHandler MBConfUILayer::onResolveMenuItemSelector(engine::Ref* /*target*/, const std::string& /*name*/)
{
    return {};
}
engine::ControlHandler MBConfUILayer::onResolveControlSelector(engine::Ref* /*target*/, const std::string& /*name*/)
{
    return {};
}
