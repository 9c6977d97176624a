#include "ManyBattle/MBMapUILayer.h"

MBMapUILayer::~MBMapUILayer() = default;

MBMapUILayer* MBMapUILayer::createFromCcbi() { return nullptr; }
bool MBMapUILayer::init() { return CCBCustomLayer::init(); }
void MBMapUILayer::onEnter() { CCBCustomLayer::onEnter(); }
void MBMapUILayer::onExit() { CCBCustomLayer::onExit(); }
void MBMapUILayer::update(ManyBattleDataSource* /*dataSource*/) {}
void MBMapUILayer::updateTower(ManyBattleDataSource* /*dataSource*/) {}
void MBMapUILayer::updateResetTime(ManyBattleDataSource* /*dataSource*/) {}
void MBMapUILayer::updateDifficultyButton(ManyBattleDataSource* /*dataSource*/) {}
void MBMapUILayer::updateBackgroundAuroraEffect(ManyBattleDataSource* /*dataSource*/) {}
void MBMapUILayer::changeDifficulty(int /*difficulty*/) {}
MBTower* MBMapUILayer::getOrCreateTower() { return nullptr; }
void MBMapUILayer::startLockedAnimationOfFloor(int /*number*/) {}
void MBMapUILayer::updateBG(float /*dt*/) {}
void MBMapUILayer::onTappedFloor(MBFloorData* /*floor*/) {}
bool MBMapUILayer::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) { return false; }
void MBMapUILayer::actionOfBackButton(engine::Ref* /*sender*/) {}
void MBMapUILayer::actionOfRewardButton(engine::Ref* /*sender*/) {}
void MBMapUILayer::actionOfHowtoButton(engine::Ref* /*sender*/) {}
void MBMapUILayer::actionOfExchangeButton(engine::Ref* /*sender*/) {}
void MBMapUILayer::actionOfDifficultyButton(engine::Ref* /*sender*/) {}
bool MBMapUILayer::onAssignMember(engine::Ref* /*target*/, const std::string& /*memberName*/, engine::Node* /*node*/)
{
    return false;
}
engine::MenuItemHandler MBMapUILayer::onResolveMenuItemSelector(engine::Ref* /*target*/, const std::string& /*name*/)
{
    return {};
}
engine::ControlHandler MBMapUILayer::onResolveControlSelector(engine::Ref* /*target*/, const std::string& /*name*/)
{
    return {};
}
void MBMapUILayer::setupTouch() {}
