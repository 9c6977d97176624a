#include "ManyBattle/MBRewardDialog.h"

MBRewardDialog::~MBRewardDialog() = default;

MBRewardDialog* MBRewardDialog::createFromCcbi(ManyBattleDataSource*, CloseCallback)
{
    return nullptr;
}

bool MBRewardDialog::init()
{
    return CCBCustomLayer::init();
}

void MBRewardDialog::onEnter()
{
    CCBCustomLayer::onEnter();
}

void MBRewardDialog::onExit()
{
    CCBCustomLayer::onExit();
}

bool MBRewardDialog::onAssignMember(engine::Ref*, const std::string&, engine::Node*)
{
    return false;
}

engine::MenuItemHandler MBRewardDialog::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler MBRewardDialog::onResolveControlSelector(engine::Ref*, const std::string&)
{
    return {};
}

void MBRewardDialog::keyClick(int) {}
void MBRewardDialog::scrollViewDidScroll(engine::ScrollView*) {}
void MBRewardDialog::scrollViewDidZoom(engine::ScrollView*) {}
void MBRewardDialog::actionOfMBExchangeButton(engine::Ref*) {}
void MBRewardDialog::actionOfPVPExchangeButton(engine::Ref*) {}
void MBRewardDialog::actionOfCloseButton(engine::Ref*) {}
void MBRewardDialog::close() {}
void MBRewardDialog::initTouch() {}
void MBRewardDialog::addHandleLayerObserver() {}
void MBRewardDialog::removeHandleLayerObserver() {}
void MBRewardDialog::extendWindowSize(float) {}
void MBRewardDialog::setupContent() {}
engine::Vec2 MBRewardDialog::calclateOffsetPercentage(const engine::Vec2&, const engine::Vec2&, const engine::Vec2&)
{
    return engine::Vec2::ZERO;
}
void MBRewardDialog::updateScrolledOfNavigator(engine::ScrollView*) {}
bool MBRewardDialog::isOnWindow(const engine::Touch*) const
{
    return false;
}
void MBRewardDialog::selectAndClose(int) {}
