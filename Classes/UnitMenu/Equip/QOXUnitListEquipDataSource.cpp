/*
 * Turns the two kinds of server reply into the state the page reads. The list reply goes through
 * setup, where the order counts: the base class fills the units, then the equipment is built, then
 * the wearer is looked up among the units, and last the dedicated units are marked. A set or unset
 * reply goes through setupInResultData, which pairs the unit it describes with the listed one of
 * the same member card id. Equipment and result units are held by counted references.
 */
#include "UnitMenu/Equip/QOXUnitListEquipDataSource.h"

#include "Core/Json/KWJSON.h"
#include "Core/MasterData/EquipmentMasterData.h"
#include "QOX/Common/QOXDecimalId.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitHelper.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/json/JsonNode.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kTag = "QOXUnitListEquipDataSource";

// The member as an object, or null when the reply holds anything else there.
KWJSON* objectMember(KWJSON* json, const char* key)
{
    KWJSON* member = json != nullptr ? json->getArrayByKey(key) : nullptr;
    return member != nullptr && member->getJsonData() && member->getJsonData()->kind() == engine::JsonNode::Kind::Object
               ? member
               : nullptr;
}

} // namespace

QOXUnitListEquipDataSource::~QOXUnitListEquipDataSource() = default;

void QOXUnitListEquipDataSource::setup(KWJSON* json)
{
    // A null reply changes nothing, so an earlier equipment and wearer stay in place.
    if (json == nullptr) {
        return;
    }
    QOXUnitListDataSource::setup(json);
    setupEquipment(objectMember(json, kEquipmentKey));
    setupEquipedUnit(json);
    setupDedicatedUnit();
}

void QOXUnitListEquipDataSource::setupEquipment(KWJSON* object)
{
    // Dropped first, so that each early return below leaves no equipment instead of the previous
    // one.
    _equipment.reset();
    engine::Dictionary* owned = object != nullptr ? KWJSON::convertStringDictionary(object, "", true) : nullptr;
    if (owned == nullptr) {
        return;
    }
    QOXEquipment* equipment = QOXEquipment::create(1);
    if (equipment == nullptr) {
        return;
    }
    // The table lookup takes its key, m_eq_id, from the equipment itself, so the owned record has
    // to be applied before it.
    equipment->setParameter(owned);
    equipment->assignMasterEquipmentId(owned);
    EquipmentMasterData* table = QOXStaticDataCollection::sharedInstance()->getEquipmentMaster();
    engine::Dictionary* record =
        table != nullptr ? table->getRecordByMasterId(static_cast<long>(equipment->getMaster().m_eq_id)) : nullptr;
    // An equipment without a master record is still kept, and its stats are still calculated.
    if (record != nullptr) {
        equipment->setMaster(record);
    } else {
        engine::Log::warning(kTag, "the equipment's master record is not in the equipment table");
    }
    equipment->calculationStatusSeparate();
    _equipment = equipment;
}

void QOXUnitListEquipDataSource::setupEquipedUnit(KWJSON* json)
{
    _equipedCardId = 0;
    if (json == nullptr) {
        return;
    }
    long long id = 0;
    // The id was set to 0 above, so text that does not parse leaves 0, which getEquipedUnit takes
    // as no wearer.
    if (QOXDecimalId::fromText(json->getStringByKey(kEquipedCardIdKey, ""), id, false)) {
        _equipedCardId = id;
    }
    QOXUnit* wearer = getEquipedUnit();
    if (wearer == nullptr) {
        return;
    }
    wearer->setEquipTarget(true);
    // The wearer is found by its member card id, but the dedicated status is asked for by its
    // master card id.
    if (_equipment) {
        _equipment->setDedicatedStatus(_equipment->getDedicatedStatusByCardId(wearer->getMaster().m_card_id));
    }
}

void QOXUnitListEquipDataSource::setupDedicatedUnit()
{
    QOXUnitContainer* container = getUnitContainer();
    if (!_equipment || !_equipment->isDedicated() || container == nullptr || container->getUnits() == nullptr) {
        return;
    }
    for (engine::Ref* object : *container->getUnits()) {
        auto* unit = static_cast<QOXUnit*>(object);
        if (_equipment->getDedicatedStatusByCardId(unit->getMaster().m_card_id) == 1) {
            unit->setDedicatedTarget(true);
        }
    }
}

QOXUnit* QOXUnitListEquipDataSource::getEquipedUnit() const
{
    QOXUnitContainer* container = getUnitContainer();
    return container != nullptr && _equipedCardId != 0 ? container->getUnitByMemberCardId(_equipedCardId) : nullptr;
}

void QOXUnitListEquipDataSource::setupInResultData(KWJSON* json)
{
    if (json == nullptr) {
        return;
    }
    _showResult = json->getIntegerByKey("show_result", 0);
    // Both units go before the reply is read, so one without a usable "after" object leaves
    // neither, though its show_result still counts.
    _afterUnit.reset();
    _beforeUnit.reset();
    KWJSON* after = objectMember(json, "after");
    engine::Dictionary* owned = after != nullptr ? KWJSON::convertStringDictionary(after, "", true) : nullptr;
    if (owned != nullptr) {
        if (QOXUnit* unit = QOXUnitHelper::createUnit(owned, 1)) {
            unit->setHasStatus(true);
            _afterUnit = unit;
        }
    }
    if (!_afterUnit) {
        return;
    }
    QOXUnitContainer* container = getUnitContainer();
    const long long memberCardId = _afterUnit->getParameter().t_member_card_id;
    _beforeUnit = container != nullptr && memberCardId != 0 ? container->getUnitByMemberCardId(memberCardId) : nullptr;
}
