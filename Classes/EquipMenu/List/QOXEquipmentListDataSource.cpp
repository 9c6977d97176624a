#include "EquipMenu/List/QOXEquipmentListDataSource.h"

#include "Core/Json/KWJSON.h"
#include "Core/MasterData/EquipmentMasterData.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentContainer.h"
#include "QOX/Equipment/QOXEquipmentPageParts.h"
#include "UnitMenu/List/QOXUnitListDataSource.h"

#include "engine/base/Array.h"

QOXEquipmentListDataSource::~QOXEquipmentListDataSource() = default;

Contents* QOXEquipmentListDataSource::contentsToCreation(int id)
{
    return QOXEquipment::create(id);
}

bool QOXEquipmentListDataSource::init()
{
    _container = QOXEquipmentContainer::create();
    return _container.get() != nullptr;
}

void QOXEquipmentListDataSource::setup(KWJSON* reply)
{
    if (reply == nullptr || _container.get() == nullptr) {
        return;
    }
    _backUrl = reply->getStringByKey("back_url", kDefaultBackUrl);
    _hasCount = reply->getIntegerByKey("eq_num", 0);
    _allCount = reply->getIntegerByKey("eq_max", 0);
    _container->initEquipmentsWithParameter(getEquipmentParams(reply->getArrayByKey("equipments")), this);
    completeRecords();
    setupSortAndFilter(reply);
}

engine::Array* QOXEquipmentListDataSource::getEquipmentParams(KWJSON* array)
{
    // The same reading as the unit lists' records: every member of every element as text.
    return QOXUnitListDataSource::getUnitParams(array);
}

void QOXEquipmentListDataSource::completeRecords()
{
    engine::Array* records = _container->getEquipments();
    if (records == nullptr) {
        return;
    }
    EquipmentMasterData* table = QOXStaticDataCollection::sharedInstance()->getEquipmentMaster();
    for (engine::Ref* object : *records) {
        auto* equipment = dynamic_cast<QOXEquipment*>(object);
        if (equipment == nullptr) {
            continue;
        }
        equipment->setValid(true);
        engine::Dictionary* master =
            table != nullptr ? table->getRecordByMasterId(static_cast<long>(equipment->getMaster().m_eq_id)) : nullptr;
        if (master != nullptr) {
            equipment->setMaster(master);
        }
        const int wearer = equipment->getEquippedUnitMasterId();
        if (wearer > 0) {
            equipment->setDedicatedStatus(equipment->getDedicatedStatusByCardId(wearer));
        }
        equipment->calculationStatusSeparate();
    }
}

void QOXEquipmentListDataSource::setupSortAndFilter(KWJSON* reply)
{
    _sortCondition.setSortPriority(reply->getIntegerByKey("sort_priority", kDefaultSortPriority));
    _sortCondition.setDescOrder(reply->getIntegerByKey("sort_order", 1) != 0);
    _filterCondition.setRareFilter(reply->getIntegerByKey("filter_rare", 0));
    _filterCondition.setCategoryFilter(reply->getIntegerByKey("filter_category", kDefaultCategory));
    _filterCondition.setEquippedFilter(reply->getIntegerByKey("filter_equipped", 0));
    // The dedicated choice is the page's own: the reply does not carry it.
    sortAndFilter();
}

void QOXEquipmentListDataSource::setSortCondition(const QOXEquipmentSortCondition& condition)
{
    QOXEquipmentPageParts::copyCondition(condition, _sortCondition);
}

void QOXEquipmentListDataSource::setFilterCondition(const QOXEquipmentFilterCondition& condition)
{
    QOXEquipmentPageParts::copyCondition(condition, _filterCondition);
}

void QOXEquipmentListDataSource::sortAndFilter()
{
    if (_container.get() == nullptr) {
        return;
    }
    _container->sortByCondition(_sortCondition);
    _container->filterByCondition(_filterCondition);
}
