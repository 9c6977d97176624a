#include "ManyBattle/MBUnitRankingDialog.h"

#include "engine/ui/ScrollView.h"

MBUnitRankingDialog::~MBUnitRankingDialog() = default;

MBUnitRankingDialog* MBUnitRankingDialog::createFromCcbi()
{
    return nullptr;
}

bool MBUnitRankingDialog::init()
{
    return QOXDialog::init();
}

void MBUnitRankingDialog::onEnter()
{
    QOXDialog::onEnter();
}

bool MBUnitRankingDialog::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    return QOXDialog::onAssignMember(target, memberName, node);
}

engine::MenuItemHandler MBUnitRankingDialog::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler MBUnitRankingDialog::onResolveControlSelector(engine::Ref*, const std::string&)
{
    return {};
}

void MBUnitRankingDialog::setup(ManyBattleDataSource*, const std::map<int, std::int64_t>&, int) {}
void MBUnitRankingDialog::startConnectionByRankingData() {}
std::int64_t MBUnitRankingDialog::getSelectedFloorID() const
{
    return 0;
}
void MBUnitRankingDialog::handleEvent(engine::EventCustom*) {}
void MBUnitRankingDialog::handleRanking(MBUnitRankingData*) {}
void MBUnitRankingDialog::updateEnemy() {}
void MBUnitRankingDialog::updateFloorNumber(MBFloorData*) {}
void MBUnitRankingDialog::updateBoss(MBFloorEnemyData*) {}
void MBUnitRankingDialog::updateClearMark(MBFloorData*) {}
void MBUnitRankingDialog::updateRankingUnitList(MBUnitRankingData*) {}
void MBUnitRankingDialog::setupDropDown() {}
DropDown* MBUnitRankingDialog::getOrCreateDropDown()
{
    return nullptr;
}
void MBUnitRankingDialog::pickupRankingUnit(QOXRankingUnitData*) {}
void MBUnitRankingDialog::openUnitDetail(QOXUnit*) {}
void MBUnitRankingDialog::closeUnitDetail() {}
void MBUnitRankingDialog::close(QOXUnitCollectionDetailLayer*) {}
void MBUnitRankingDialog::showPicture(QOXUnitCollectionDetailLayer*) {}
void MBUnitRankingDialog::playMotion(QOXUnitCollectionDetailLayer*) {}
void MBUnitRankingDialog::changeUnit(QOXUnitCollectionDetailLayer*, int) {}
void MBUnitRankingDialog::tappedSwallowTouchLayer(KWSwallowTouchLayerOfTesselBuilder*) {}
void MBUnitRankingDialog::selectedDropMenuItem(const DropCellData&) {}
void MBUnitRankingDialog::actionOfCloseButton(engine::Ref*) {}
MBFloorData* MBUnitRankingDialog::findFloor(std::int64_t) const
{
    return nullptr;
}
