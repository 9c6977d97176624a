/*
 * Turns the server's list reply into the state a unit list page works on: a container of units, a
 * selector and a calculator built on that container, a separate container of mix mates, and the
 * evolution mate tables. Control runs from init, which builds the containers, to setup, which
 * fills them from the JSON. The two preselection methods come after that, since they look up units
 * and mates that setup has loaded. The selection count adds up both containers.
 */
#include "UnitMenu/List/QOXUnitListDataSource.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/MasterData/UnitMasterData.h"
#include "QOX/Common/QOXDecimalId.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitContainerCalculator.h"
#include "QOX/Unit/QOXUnitContainerSelector.h"
#include "QOX/Unit/QOXUnitMate.h"
#include "QOX/Unit/QOXUnitMateContainer.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/json/JsonNode.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <limits>

namespace {

constexpr const char* kTag = "QOXUnitListDataSource";

// The integer elements of a JSON array: numbers without a fraction and texts of decimal digits
// (the server writes ids either way). Anything else is left out with a log line.
std::vector<int> integersOf(KWJSON* list, const char* key)
{
    std::vector<int> out;
    if (list == nullptr || !list->getJsonData()) {
        return out;
    }
    const engine::JsonNode* array = list->getJsonData().get();
    for (const engine::JsonNode* item = array->child(); item != nullptr; item = item->next()) {
        long long value = 0;
        bool read = false;
        if (item->kind() == engine::JsonNode::Kind::Number) {
            double number = item->doubleValue();
            // The round trip through an integer detects a fraction: 12.5 becomes 12, which differs
            // from 12.5, so it is left out, while 12.0 is kept as 12.
            read = number == static_cast<double>(static_cast<long long>(number));
            value = static_cast<long long>(number);
        } else if (item->kind() == engine::JsonNode::Kind::String) {
            read = QOXDecimalId::fromText(std::string_view(item->text()), value, true);
        }
        // The value is checked while it is still 64 bits wide, because narrowing first would turn
        // an id too large for int into a different number.
        if (read && value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            out.push_back(static_cast<int>(value));
        } else {
            engine::Log::warning(kTag, std::string("an element of \"") + key + "\" is not an id; it is left out");
        }
    }
    return out;
}

} // namespace

QOXUnitListDataSource::~QOXUnitListDataSource() = default;

// setupOwnedUnits casts the container's elements to QOXUnit without a check, so an override has to
// create a QOXUnit or a class derived from it.
Contents* QOXUnitListDataSource::contentsToCreation(int index)
{
    return QOXUnit::create(index);
}

// The unit container comes first because the selector and the calculator are created on it. The
// result is false if any of the four objects could not be made.
bool QOXUnitListDataSource::init()
{
    _unitContainer = QOXUnitContainer::create();
    if (!_unitContainer) {
        return false;
    }
    _unitSelector = QOXUnitContainerSelector::create(_unitContainer.get());
    _unitCalculator = QOXUnitContainerCalculator::create(_unitContainer.get());
    _mixMateContainer = QOXUnitMateContainer::create();
    return _unitSelector && _unitCalculator && _mixMateContainer;
}

void QOXUnitListDataSource::setup(KWJSON* json)
{
    if (json == nullptr) {
        return;
    }
    _backUrl = json->getStringByKey("back_url", kDefaultBackUrl);
    // The default passed above doesn't replace a back_url that is present but empty, so that case
    // is handled here.
    if (_backUrl.empty()) {
        _backUrl = kDefaultBackUrl;
    }
    _hasCount = json->getIntegerByKey("card_num", 0);
    _allCount = json->getIntegerByKey("card_max", 0);
    // setupPreSelections passes this number to the selector, so it has to be read before units are
    // preselected.
    _multiSelectionCount = json->getIntegerByKey("multi_selection", 0);

    engine::Array* params = getUnitParams(json->getArrayByKey("cards"));
    // The container is filled before setupUnits runs, which then pairs its units with the same
    // params by index.
    _unitContainer->initUnitsWithParameter(params, this);
    setupUnits(params);
    setupEvoMateNums(json->getArrayByKey("evo_mate_num"));
    setupEvoMateCommons(json->getArrayByKey("common_evo_ids"));
    setupMixMateContainer(json->getArrayByKey("mix_mate_num"), json->getArrayByKey("common_mix_ids"));
    // A reply without the key counts as 1, so the same unit stays selectable unless the server
    // sends another value.
    _unitSelector->setSelectableSameUnit(json->getIntegerByKey("selectable_same_unit", 1) == 1);
}

engine::Array* QOXUnitListDataSource::getUnitParams(KWJSON* cardsJson)
{
    engine::Array* params = engine::Array::create();
    if (cardsJson == nullptr) {
        return params;
    }
    for (int i = 0, n = cardsJson->getDataSize(); i < n; ++i) {
        KWJSON* element = cardsJson->getJSONByIndex(i);
        // Nested objects (a unit's worn equipment by slot, its evolution list) stay dictionaries.
        engine::Dictionary* texts = element ? KWJSON::convertStringDictionary(element, "", true) : nullptr;
        // An element that can't be converted still adds an empty dictionary, which keeps the
        // indexes aligned: if the second of three cards fails, the third unit still reads its own
        // entry at index 2.
        params->addObject(texts ? texts : engine::Dictionary::create());
    }
    return params;
}

void QOXUnitListDataSource::setupUnits(engine::Array* params)
{
    setupOwnedUnits(_unitContainer->getUnits(), params);
}

void QOXUnitListDataSource::setupOwnedUnits(engine::Array* units, engine::Array* params)
{
    if (units == nullptr || units->count() == 0) {
        return;
    }
    UnitMasterData* masters = QOXStaticDataCollection::sharedInstance()->getUnitMaster();
    for (std::size_t i = 0; i < units->count(); ++i) {
        auto* unit = static_cast<QOXUnit*>(units->getObjectAtIndex(i));
        unit->setHasStatus(true);
        unit->setValid(true);
        // A unit with no dictionary at its index skips the deck and lock status but still gets its
        // master record and its calculation.
        auto* owned = params && i < params->count() ? dynamic_cast<engine::Dictionary*>(params->getObjectAtIndex(i)) : nullptr;
        if (owned != nullptr) {
            unit->setDeckStatus(owned);
            unit->setLockStatus(owned);
        }
        if (masters != nullptr) {
            if (engine::Dictionary* record = masters->getRecordByMasterId(static_cast<long>(unit->getMaster().m_card_id))) {
                unit->setMaster(record);
            }
        }
        // The calculation comes last, once the master record has been set.
        unit->calculationStatus();
    }
}

void QOXUnitListDataSource::setupEvoMateNums(KWJSON* json)
{
    // Without this key the counts of an earlier reply stay in place, unlike the common ids below,
    // which a null list empties.
    if (json == nullptr) {
        return;
    }
    _evoMateNum = json->convertStringDictionary("", true);
}

void QOXUnitListDataSource::setupEvoMateCommons(KWJSON* json)
{
    _commonEvoIds = integersOf(json, "common_evo_ids");
}

void QOXUnitListDataSource::setupMixMateContainer(KWJSON* numsJson, KWJSON* idsJson)
{
    // Both lists are needed to build the mates; if either is absent, the mate container keeps what
    // it had.
    if (numsJson == nullptr || idsJson == nullptr) {
        return;
    }
    _mixMateContainer->initMates(numsJson->convertStringDictionary("", true), integersOf(idsJson, "common_mix_ids"));
}

int QOXUnitListDataSource::getSelectionNum() const
{
    return _unitSelector->countSelected() + _mixMateContainer->getTotalSelectionNum();
}

int QOXUnitListDataSource::getEvoMateNum(int masterCardId) const
{
    if (!_evoMateNum) {
        return 0;
    }
    // The table is keyed by the card id as decimal text, hence the conversion.
    return DataConverter::toInt(_evoMateNum->objectForKey(std::to_string(masterCardId)), 0);
}

bool QOXUnitListDataSource::isCommonEvoMate(int masterCardId) const
{
    // An empty list means no restriction: every id is then accepted. With ids 5 and 8 listed, 8 is
    // accepted and 6 is not.
    return _commonEvoIds.empty() || std::find(_commonEvoIds.begin(), _commonEvoIds.end(), masterCardId) != _commonEvoIds.end();
}

void QOXUnitListDataSource::setupPreSelections(const std::vector<long long>& memberCardIds)
{
    for (long long memberCardId : memberCardIds) {
        // Ids the container doesn't hold are skipped. The selector works with the unit's own id,
        // so the member card id is translated first.
        if (QOXUnit* unit = _unitContainer->getUnitByMemberCardId(memberCardId)) {
            _unitSelector->selectByID(unit->getId(), _multiSelectionCount, true, true);
        }
    }
}

void QOXUnitListDataSource::setupPreSelectionsOfMixMate(const std::vector<int>& masterCardIds)
{
    for (int masterCardId : masterCardIds) {
        QOXUnitMate* mate = _mixMateContainer->getMateByMCardID(masterCardId);
        // A repeated id selects one more of the same mate, up to the number possessed: with 2
        // possessed and none selected, the ids 7, 7, 7 end at 2 and the third is ignored.
        if (mate != nullptr && mate->getNumOfSelection() < mate->getNumOfPossession()) {
            mate->setNumOfSelection(mate->getNumOfSelection() + 1);
        }
    }
}
