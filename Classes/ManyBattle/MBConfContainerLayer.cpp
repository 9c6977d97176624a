#include "ManyBattle/MBConfContainerLayer.h"

#include "QOX/Unit/QOXUnitIcon.h"

MBConfContainerLayer::IconEventHandler* MBConfContainerLayer::IconEventHandler::create(MBConfContainerLayer* container)
{
    auto* handler = new IconEventHandler();
    handler->_container = container;
    handler->autorelease();
    return handler;
}
QOXUnitIcon* MBConfContainerLayer::IconEventHandler::unitIconToCreation() { return QOXUnitIcon::create(); }
void MBConfContainerLayer::IconEventHandler::tappedIcon(QOXUnitIcon* /*icon*/) {}
void MBConfContainerLayer::IconEventHandler::longTappedIcon(QOXUnitIcon* /*icon*/) {}

MBConfContainerLayer::~MBConfContainerLayer() = default;
MBConfContainerLayer* MBConfContainerLayer::createFromCcbi() { return nullptr; }
bool MBConfContainerLayer::init() { return CCBCustomLayer::init(); }
void MBConfContainerLayer::onEnter() { CCBCustomLayer::onEnter(); }
void MBConfContainerLayer::update(ManyBattleDataSource* /*dataSource*/) {}
void MBConfContainerLayer::updateFloorNumber(MBFloorData* /*floor*/) {}
void MBConfContainerLayer::updateReward(MBFloorData* /*floor*/) {}
void MBConfContainerLayer::updateBoss(MBFloorEnemyData* /*boss*/) {}
void MBConfContainerLayer::updateClearMark(MBFloorData* /*floor*/) {}
void MBConfContainerLayer::updateAct(MBFloorData* /*floor*/) {}
void MBConfContainerLayer::updateDeck(QOXDeck* /*deck*/) {}
void MBConfContainerLayer::updateBattleButton(ManyBattleDataSource* /*dataSource*/) {}
void MBConfContainerLayer::updateRankingButton(ManyBattleDataSource* /*dataSource*/) {}
void MBConfContainerLayer::setUnit(int /*slot*/, QOXUnit* /*unit*/) {}
void MBConfContainerLayer::removeUnit(int /*slot*/) {}
void MBConfContainerLayer::addIconToMenuItem(int /*slot*/, QOXUnitIcon* /*icon*/) {}
void MBConfContainerLayer::removeIconFromMenuItem(int /*slot*/) {}
QOXUnitIcon* MBConfContainerLayer::getIconFromMenuItem(int /*slot*/) const { return nullptr; }
engine::MenuItemImage* MBConfContainerLayer::getMenuItem(int /*slot*/) const { return nullptr; }
int MBConfContainerLayer::findNumberInDeck(const QOXUnitIcon* /*icon*/) const { return -1; }
void MBConfContainerLayer::tappedIconOfDeck(QOXUnitIcon* /*icon*/) {}
void MBConfContainerLayer::longTappedIconOfDeck(QOXUnitIcon* /*icon*/) {}
void MBConfContainerLayer::updateActionPointGroup(float /*dt*/) {}
void MBConfContainerLayer::setupActInfo() {}
void MBConfContainerLayer::actionOfBackButton(engine::Ref* /*sender*/) {}
void MBConfContainerLayer::actionOfBattleButton(engine::Ref* /*sender*/) {}
void MBConfContainerLayer::actionOfDeckButton(engine::Ref* /*sender*/) {}
void MBConfContainerLayer::actionOfRankingButton(engine::Ref* /*sender*/) {}
bool MBConfContainerLayer::onAssignMember(engine::Ref* /*target*/, const std::string& /*memberName*/,
                                          engine::Node* /*node*/)
{
    return false;
}
engine::MenuItemHandler MBConfContainerLayer::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                        const std::string& /*name*/)
{
    return {};
}
engine::ControlHandler MBConfContainerLayer::onResolveControlSelector(engine::Ref* /*target*/,
                                                                      const std::string& /*name*/)
{
    return {};
}
void MBConfContainerLayer::replaceParent() {}
