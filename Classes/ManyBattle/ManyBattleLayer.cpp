#include "ManyBattle/ManyBattleLayer.h"

#include "ManyBattle/ManyBattleDataSource.h"
#include "QOX/Unit/QOXUnit.h"
#include "UnitMenu/List/QOXUnitListDetail.h"
#include "UnitMenu/List/QOXUnitListDetailLayer.h"

#include "engine/base/Dictionary.h"
#include "engine/scene/Node.h"

// The layers, dialogs and replies come with the tower's screens; until then the page holds its
// data source alone.

ManyBattleLayer::~ManyBattleLayer() = default;

bool ManyBattleLayer::init()
{
    if (!QOXPageLayer::init()) {
        return false;
    }
    _dataSource = ManyBattleDataSource::create();
    return _dataSource != nullptr;
}

void ManyBattleLayer::onEnter()
{
    QOXPageLayer::onEnter();
}

void ManyBattleLayer::onExit()
{
    QOXPageLayer::onExit();
}

bool ManyBattleLayer::handleSuccess(HttpConnector* connector)
{
    QOXPageLayer::handleSuccess(connector);
    return true;
}

void ManyBattleLayer::setupHeader(engine::Dictionary* header)
{
    QOXPageLayer::setupHeader(header);
}

void ManyBattleLayer::keyClick(int /*key*/) {}
void ManyBattleLayer::onSelectBack(MBMapUILayer* /*layer*/) {}
void ManyBattleLayer::onSelectReward(MBMapUILayer* /*layer*/) {}
void ManyBattleLayer::onSelectHowto(MBMapUILayer* /*layer*/) {}
void ManyBattleLayer::onSelectExchange(MBMapUILayer* /*layer*/) {}
void ManyBattleLayer::onSelectDifficulty(MBMapUILayer* /*layer*/) {}
void ManyBattleLayer::onTappedFloor(MBFloorData* /*floor*/) {}
void ManyBattleLayer::onSelectBack(MBConfUILayer* /*layer*/) {}
void ManyBattleLayer::onSelectBattle(MBConfUILayer* /*layer*/) {}
void ManyBattleLayer::onSelectDeck(MBConfUILayer* /*layer*/) {}
void ManyBattleLayer::onSelectUnitRanking(MBConfUILayer* /*layer*/) {}
void ManyBattleLayer::tappedDeckSelectionNumber(int /*number*/) {}
void ManyBattleLayer::longTappedDeckSelectionNumber(int /*number*/) {}
void ManyBattleLayer::onSetUnitToLock(QOXUnit* /*unit*/) {}
void ManyBattleLayer::onSetUnitToLeader(QOXUnit* /*unit*/) {}
void ManyBattleLayer::changeDetailUnit(QOXUnit* /*unit*/, int /*direction*/) {}
void ManyBattleLayer::onSetEquipment(QOXUnit* /*unit*/, int /*category*/) {}
void ManyBattleLayer::onJummpToCollection(QOXUnit* /*unit*/) {}
void ManyBattleLayer::onClosedActDialog(QOXRecoveryActDialogObserver::Action /*action*/) {}

MBMapUILayer* ManyBattleLayer::getMapLayer() const
{
    return nullptr;
}

MBConfUILayer* ManyBattleLayer::getConfLayer() const
{
    return nullptr;
}

void ManyBattleLayer::setup(KWJSON* /*json*/) {}
void ManyBattleLayer::switchUILayerToMap() {}
void ManyBattleLayer::switchUILayerToConf() {}

bool ManyBattleLayer::whetherUILayerIsConf() const
{
    return false;
}

void ManyBattleLayer::onCloseRewardDialog(engine::Node* /*node*/) {}
void ManyBattleLayer::setupForDebug() {}

std::string ManyBattleLayer::makeRequestPathOfIndex() const
{
    return kPathIndex;
}

void ManyBattleLayer::jumpToPreviousPage() {}
void ManyBattleLayer::jumpToHowtoPage() {}
void ManyBattleLayer::jumpToExchangePage() {}
void ManyBattleLayer::jumpToPVPExchangePage() {}
void ManyBattleLayer::jumpToShopPage() {}
void ManyBattleLayer::jumpToFreeCoin() {}
void ManyBattleLayer::jumpToDeckPage() {}
void ManyBattleLayer::showDialogOfRewardList() {}
void ManyBattleLayer::showDialogOfActShortage() {}
void ManyBattleLayer::showDialogOfFullPossessionUnit(bool /*unitFull*/, bool /*equipmentFull*/) {}
void ManyBattleLayer::showDialogOfUnitRanking() {}
void ManyBattleLayer::showUnitDetails(QOXUnit* /*unit*/) {}
