/*
 * Turns the reply for one card into a unit, a container of equipment and two slot maps, one for
 * what is worn and one for what has been chosen instead. The maps hold bare pointers to the
 * container's objects, so they are valid only until it is filled again. A choice changes just the
 * second map until applyAfterEquipment() carries it over to the first map, the unit and the
 * equipment; resetAfterEquipment() drops it by copying the other way.
 */
#include "EquipMenu/SetList/QOXEquipmentSetListDataSource.h"

#include "Battle/Result/Base/BattleResultLinks.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/MasterData/EquipmentMasterData.h"
#include "Core/MasterData/UnitMasterData.h"
#include "QOX/Common/QOXDecimalId.h"
#include "QOX/Common/QOXRecordList.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentContainer.h"
#include "QOX/Unit/QOXUnit.h"
#include "UnitMenu/List/QOXUnitListDataSource.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/json/JsonNode.h"
#include "engine/platform/Log.h"

#include <array>
#include <charconv>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "QOXEquipmentSetListDataSource";
// Loading, comparing, applying and resetting as a whole run over these slots only; an entry under
// another number would be stored but passed over by them.
constexpr std::array<int, 3> kSlots = {1, 2, 3};

// The member as an object, or null when the reply holds anything else there.
KWJSON* objectMember(KWJSON* reply, const char* key)
{
    KWJSON* member = reply->getArrayByKey(key);
    return member != nullptr && member->getJsonData() && member->getJsonData()->kind() == engine::JsonNode::Kind::Object
               ? member
               : nullptr;
}

// The reply's neighbour link as a checked path under the server root. A link that is not one
// names no neighbour: its button hides rather than sending the login blob where the text points.
std::string neighbourPath(KWJSON* reply, const char* key)
{
    const std::string text = reply->getStringByKey(key, "");
    if (text.empty()) {
        return "";
    }
    if (std::optional<std::string> path = BattleResultLinks::serverPathOf(text)) {
        return *path;
    }
    // Never the text itself: it may carry a query.
    engine::Log::writef(engine::LogLevel::Warning, kTag, "the reply's %s is not a path on the game server; it is ignored",
                        key);
    return "";
}

// A worn owned id of the card's equipment entry: decimal text (a number arrives as its text);
// anything else names none.
long long wornId(engine::Dictionary* equipped, const char* slot)
{
    long long id = 0;
    if (!QOXDecimalId::fromText(DataConverter::toString(equipped->objectForKey(slot), ""), id, false)) {
        return 0;
    }
    return id;
}

bool decimalKey(const std::string& key, int& out)
{
    const char* end = key.data() + key.size();
    // from_chars() skips no blanks and stops at the first character that does not fit, hence the
    // check for the end. "12" gives 12, while "12a" stops early and is refused, as are an empty
    // key and a number too large for int.
    const auto [stop, error] = std::from_chars(key.data(), end, out);
    return error == std::errc() && stop == end;
}

QOXEquipment* slotOf(const std::map<int, QOXEquipment*>& slots, int slot)
{
    // Looks the slot up without operator[], so that asking adds no entry; a slot never set and a
    // slot set to null both read as empty.
    auto found = slots.find(slot);
    return found == slots.end() ? nullptr : found->second;
}

} // namespace

QOXEquipmentSetListDataSource::QOXEquipmentSetListDataSource() = default;

QOXEquipmentSetListDataSource::~QOXEquipmentSetListDataSource()
{
    // The maps point into the container: empty them before it goes.
    _beforeEquipments.clear();
    _afterEquipments.clear();
    _materialNums.clear();
}

Contents* QOXEquipmentSetListDataSource::contentsToCreation(int id)
{
    return QOXEquipment::create(id);
}

bool QOXEquipmentSetListDataSource::init()
{
    _container = QOXEquipmentContainer::create();
    _unit = QOXUnit::create(1);
    return true;
}

void QOXEquipmentSetListDataSource::setup(KWJSON* reply)
{
    // A null reply leaves the state of the last setup in place.
    if (reply == nullptr) {
        return;
    }
    _backUrl = reply->getStringByKey("back_url", kDefaultBackUrl);
    _prevUrl = neighbourPath(reply, "prev_url");
    _nextUrl = neighbourPath(reply, "next_url");
    _prevUnitId = reply->getIntegerByKey("prev_card_id", 0);
    _nextUnitId = reply->getIntegerByKey("next_card_id", 0);

    engine::Dictionary* card = KWJSON::convertStringDictionary(objectMember(reply, "card"), "", true);
    engine::Dictionary* equipped = DataConverter::toDictionaryObject(card->objectForKey("equipment"));

    // The old equipment goes with the container's new records: nothing may point at it.
    _beforeEquipments.clear();
    _afterEquipments.clear();
    // The order matters from here on: the equipment's status is calculated for the unit's master
    // id, and the worn ids can only be found once the container holds its records.
    setupUnit(card);
    setupEquipments(reply->getArrayByKey("equipments"));
    if (_container) {
        QOXEquipmentContainer::setDedicatedStatus(_container->getEquipments(), _unit ? _unit->getMaster().m_card_id : 0);
    }
    // Without an entry every slot stays empty, in both maps and on the unit.
    setupEquippedData(equipped != nullptr ? equipped : engine::Dictionary::create());

    // An optional part: when the reply has no such object, the extensions set before stay in
    // place.
    if (KWJSON* extensions = objectMember(reply, "extensions")) {
        setExtensions(KWJSON::convertStringDictionary(extensions, "", true));
    }
    if (KWJSON* materialNums = objectMember(reply, "material_nums")) {
        setupMaterialNums(KWJSON::convertStringDictionary(materialNums, "", true));
    }
}

void QOXEquipmentSetListDataSource::setupUnit(engine::Dictionary* card)
{
    if (!_unit) {
        return;
    }
    // assignMasterCardId() has to come before the lookup, which uses the id read back from the
    // unit's master. The calculation comes last, so that it works on the parameters and the table
    // record together.
    _unit->setParameter(card);
    _unit->assignMasterCardId(card);
    UnitMasterData* table = QOXStaticDataCollection::sharedInstance()->getUnitMaster();
    const int masterId = _unit->getMaster().m_card_id;
    engine::Dictionary* record = table != nullptr ? table->getRecordByMasterId(static_cast<long>(masterId)) : nullptr;
    if (record != nullptr) {
        _unit->setMaster(record);
    } else {
        // An unknown id is only logged; the status is still calculated from what the card itself
        // brought.
        engine::Log::writef(engine::LogLevel::Warning, kTag, "unit %d is not in the unit table", masterId);
    }
    _unit->calculationStatus();
}

void QOXEquipmentSetListDataSource::setupEquipments(KWJSON* equipments)
{
    if (!_container) {
        return;
    }
    _container->initEquipmentsWithParameter(getEquipmentParams(equipments), this);
    EquipmentMasterData* table = QOXStaticDataCollection::sharedInstance()->getEquipmentMaster();
    const int unitMasterId = _unit ? _unit->getMaster().m_card_id : 0;
    for (QOXEquipment* equipment : QOXRecordList::records<QOXEquipment>(_container->getEquipments())) {
        equipment->setValid(true);
        // Without a table or a matching record the equipment keeps the master data it was created
        // with, and its status is calculated all the same.
        engine::Dictionary* record =
            table != nullptr ? table->getRecordByMasterId(static_cast<long>(equipment->getMaster().m_eq_id)) : nullptr;
        if (record != nullptr) {
            equipment->setMaster(record);
        }
        equipment->calculationStatus(unitMasterId);
    }
}

void QOXEquipmentSetListDataSource::setupEquippedData(engine::Dictionary* equipped)
{
    if (equipped == nullptr) {
        return;
    }
    for (int slot : kSlots) {
        const std::string key = std::to_string(slot);
        const long long id = wornId(equipped, key.c_str());
        // Zero stands for no equipment and is not looked up. An id that the container does not
        // know also ends as an empty slot.
        QOXEquipment* worn = id != 0 && _container ? _container->getEquipmentByMemberEqId(id) : nullptr;
        if (worn != nullptr) {
            worn->setEquippedStatus(1);
        }
        // Null is written as well, both here and on the unit, so an empty slot clears whatever the
        // unit wore there before.
        _beforeEquipments[slot] = worn;
        if (_unit) {
            _unit->setEquipmentByCategory(worn, slot);
        }
    }
    // Both maps start out equal, so isChangedEquipment() is false until a choice is made.
    _afterEquipments = _beforeEquipments;
}

void QOXEquipmentSetListDataSource::setExtensions(engine::Dictionary* extensions)
{
    _extensions = extensions;
}

QOXEquipment* QOXEquipmentSetListDataSource::getBeforeEquipmentByCategory(int slot) const
{
    return slotOf(_beforeEquipments, slot);
}

QOXEquipment* QOXEquipmentSetListDataSource::getAfterEquipmentByCategory(int slot) const
{
    return slotOf(_afterEquipments, slot);
}

void QOXEquipmentSetListDataSource::setBeforeEquipmentByCategory(int slot, QOXEquipment* equipment)
{
    _beforeEquipments[slot] = equipment;
}

void QOXEquipmentSetListDataSource::setAfterEquipmentByCategory(int slot, QOXEquipment* equipment)
{
    // Only the map changes; the unit and the equipment's own status follow in
    // applyAfterEquipment().
    _afterEquipments[slot] = equipment;
}

bool QOXEquipmentSetListDataSource::isChangedEquipment() const
{
    for (int slot : kSlots) {
        // Compares pointers, not values: taking a piece off and choosing the same object again
        // counts as no change.
        if (getAfterEquipmentByCategory(slot) != getBeforeEquipmentByCategory(slot)) {
            return true;
        }
    }
    return false;
}

void QOXEquipmentSetListDataSource::applyAfterEquipment(int slot)
{
    // Taking off comes before putting on. When the slot is unchanged, both maps name the same
    // piece, which is cleared here and marked as worn again below; in the reverse order it would
    // end up taken off.
    if (QOXEquipment* before = getBeforeEquipmentByCategory(slot)) {
        before->getParameter().m_card_id = 0;
        before->setEquippedStatus(0);
        setBeforeEquipmentByCategory(slot, nullptr);
        if (_unit) {
            _unit->setEquipmentByCategory(nullptr, slot);
        }
    }
    // With A worn and B chosen, A now has card id 0 and status 0. B gets the unit's card id and
    // status 1 and becomes the before entry, so the slot no longer counts as changed. With nothing
    // chosen, the slot simply stays empty.
    if (QOXEquipment* after = getAfterEquipmentByCategory(slot)) {
        after->getParameter().m_card_id = _unit ? _unit->getMaster().m_card_id : 0;
        after->setEquippedStatus(1);
        setBeforeEquipmentByCategory(slot, after);
        if (_unit) {
            _unit->setEquipmentByCategory(after, slot);
        }
    }
}

void QOXEquipmentSetListDataSource::applyAfterEquipment()
{
    for (int slot : kSlots) {
        applyAfterEquipment(slot);
    }
}

void QOXEquipmentSetListDataSource::resetAfterEquipment(int slot)
{
    QOXEquipment* after = getAfterEquipmentByCategory(slot);
    // Status 1 marks a piece as worn, and such a piece keeps it even when the choice is dropped.
    // Any other status falls back to 0.
    if (after != nullptr && after->getEquippedStatus() != 1) {
        after->setEquippedStatus(0);
    }
    // Restores an empty slot too: without a worn piece the choice becomes null.
    setAfterEquipmentByCategory(slot, getBeforeEquipmentByCategory(slot));
}

void QOXEquipmentSetListDataSource::resetAfterEquipment()
{
    for (int slot : kSlots) {
        resetAfterEquipment(slot);
    }
}

void QOXEquipmentSetListDataSource::setMaterialNums(engine::Dictionary* materialNums)
{
    setupMaterialNums(materialNums);
}

void QOXEquipmentSetListDataSource::setupMaterialNums(engine::Dictionary* materialNums)
{
    if (materialNums == nullptr) {
        return;
    }
    // Counts are merged into the map, not swapped for it. If it holds 5 with 1 and 7 with 2, an
    // entry "5" with 3 leaves 5 with 3 and 7 still with 2.
    for (const auto& [key, value] : *materialNums) {
        if (key.empty()) {
            continue;
        }
        int material = 0;
        if (!decimalKey(key, material)) {
            // Read leniently the key would count for another material.
            engine::Log::writef(engine::LogLevel::Warning, kTag, "a material count's key is not a decimal number; it is skipped");
            continue;
        }
        // A value that cannot be read as a number counts as 0, but the material still gets its
        // entry.
        _materialNums[material] = DataConverter::toInt(value, 0);
    }
}

void QOXEquipmentSetListDataSource::setSortCondition(const QOXEquipmentSortCondition& condition)
{
    // Copied field by field into the condition held here, so a field added to the sort condition
    // has to be added here too, or it is silently left behind.
    _sortCondition.setSortPriority(condition.getSortPriority());
    _sortCondition.setDescOrder(condition.isDescOrder());
}

void QOXEquipmentSetListDataSource::setFilterCondition(const QOXEquipmentFilterCondition& condition)
{
    // The same holds for the filter: these four fields are all that is taken over from the
    // caller's condition.
    _filterCondition.setEquippedFilter(condition.getEquippedFilter());
    _filterCondition.setCategoryFilter(condition.getCategoryFilter());
    _filterCondition.setRareFilter(condition.getRareFilter());
    _filterCondition.setDedicatedFilter(condition.getDedicatedFilter());
}

engine::Array* QOXEquipmentSetListDataSource::getEquipmentParams(KWJSON* array)
{
    // The same reading as the unit lists' records: every member of every element as text.
    return QOXUnitListDataSource::getUnitParams(array);
}
