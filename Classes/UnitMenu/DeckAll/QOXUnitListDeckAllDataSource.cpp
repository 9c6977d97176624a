/*
 * Reads the party-building reply and tells whether the party on screen still equals the one the
 * server holds. Two records are compared: the live party, kept as selection numbers on the units
 * themselves, and a private map from slot to member card id, the stored party. setup fills both
 * from the same entries. From then on the selection changes alone, until revertToBeforeOfDeckSets
 * writes the map back into the units or updateDeckSetsOfBeforeChange copies the units into the
 * map.
 */
#include "UnitMenu/DeckAll/QOXUnitListDeckAllDataSource.h"

#include "Core/Json/KWJSON.h"
#include "QOX/Common/QOXDecimalId.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitContainerSelector.h"

#include "engine/base/Array.h"
#include "engine/platform/Log.h"

#include <limits>
#include <set>
#include <vector>

namespace {

constexpr const char* kTag = "QOXUnitListDeckAllDataSource";

} // namespace

QOXUnitListDeckAllDataSource::~QOXUnitListDeckAllDataSource() = default;

// The base reads first because the party entries are matched against the units of this list. A
// null reply returns early and leaves the earlier values untouched.
void QOXUnitListDeckAllDataSource::setup(KWJSON* json)
{
    if (json == nullptr) {
        return;
    }
    QOXUnitListDataSource::setup(json);
    _deckNumber = json->getIntegerByKey("deck_no", 1);
    _maxCost = json->getIntegerByKey("max_cost", 0);
    _deckSetUrl = json->getStringByKey("deck_set_url", kDefaultDeckSetUrl);
    _recommendUrl = json->getStringByKey("url_recommend", kDefaultRecommendUrl);
    _recommendOpen = json->getIntegerByKey("recommend_open", 0);
    setupWithPartySets(json->getArrayByKey("deck_sets"));
    setDeckStatusOut();
}

// The map is emptied before the null checks, so a reply without "deck_sets" leaves an empty stored
// party, not the previous one.
void QOXUnitListDeckAllDataSource::setupWithPartySets(KWJSON* json)
{
    _deckSetsOfBeforeChange.clear();
    QOXUnitContainer* container = getUnitContainer();
    if (json == nullptr || container == nullptr) {
        return;
    }
    std::vector<std::string> keys;
    json->getAllKeys(keys);
    std::set<long long> placed;
    for (const std::string& key : keys) {
        long long slot = 0;
        long long memberCardId = 0;
        // A slot below 1 would read as "not in the party" and a unit in two slots would leave the
        // stored party unmatched for good; both are left out rather than kept half-applied.
        if (!QOXDecimalId::fromText(key, slot, false) || slot < 1 || slot > std::numeric_limits<int>::max()) {
            engine::Log::warning(kTag, "a \"deck_sets\" slot \"" + key + "\" is not a slot of this party; it is left out");
            continue;
        }
        if (!QOXDecimalId::fromText(json->getStringByKey(key.c_str(), ""), memberCardId, false)) {
            engine::Log::warning(kTag, "the \"deck_sets\" entry of slot " + key + " is not a unit id; it is left out");
            continue;
        }
        QOXUnit* unit = container->getUnitByMemberCardId(memberCardId);
        if (unit == nullptr) {
            continue;
        }
        // insert reports false for an id already seen: with 2 -> 1001 read before 4 -> 1001, the
        // unit keeps slot 2 and slot 4 is skipped.
        if (!placed.insert(memberCardId).second) {
            engine::Log::warning(kTag, "a \"deck_sets\" unit sits in two slots; slot " + key + " is left out");
            continue;
        }
        unit->setSelectionNumber(static_cast<int>(slot));
        _deckSetsOfBeforeChange[static_cast<int>(slot)] = memberCardId;
    }
}

void QOXUnitListDeckAllDataSource::setDeckStatusOut()
{
    QOXUnitContainer* container = getUnitContainer();
    engine::Array* units = container ? container->getUnits() : nullptr;
    if (units == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < units->count(); ++i) {
        static_cast<QOXUnit*>(units->getObjectAtIndex(i))->setDeckStatus(0);
    }
}

bool QOXUnitListDeckAllDataSource::isChangedDeckSets() const
{
    if (getUnitContainer() == nullptr || getUnitSelector() == nullptr) {
        return false;
    }
    const std::vector<QOXUnit*> selected = getUnitSelector()->getSelectedAtList();
    // The sizes must be compared because the loop only looks from the selected units to the map.
    // With {1: 10, 2: 20} stored and only unit 10 left in slot 1, the loop alone would find no
    // difference.
    if (selected.size() != _deckSetsOfBeforeChange.size()) {
        return true;
    }
    for (const QOXUnit* unit : selected) {
        auto stored = _deckSetsOfBeforeChange.find(unit->getSelectionNumber());
        if (stored == _deckSetsOfBeforeChange.end() || stored->second != unit->getParameter().t_member_card_id) {
            return true;
        }
    }
    return false;
}

void QOXUnitListDeckAllDataSource::revertToBeforeOfDeckSets()
{
    QOXUnitContainer* container = getUnitContainer();
    QOXUnitContainerSelector* selector = getUnitSelector();
    if (container == nullptr || selector == nullptr) {
        return;
    }
    // Without this, units picked since the last save would stay in the party beside the restored
    // ones.
    selector->unselect();
    for (const auto& [slot, memberCardId] : _deckSetsOfBeforeChange) {
        if (QOXUnit* unit = container->getUnitByMemberCardId(memberCardId)) {
            selector->selectByNumber(unit->getId(), slot, getMultiSelectionCount(), false);
        }
    }
}

// Afterwards isChangedDeckSets answers false until the selection moves again.
void QOXUnitListDeckAllDataSource::updateDeckSetsOfBeforeChange()
{
    _deckSetsOfBeforeChange.clear();
    if (getUnitSelector() == nullptr) {
        return;
    }
    for (const QOXUnit* unit : getUnitSelector()->getSelectedAtList()) {
        _deckSetsOfBeforeChange[unit->getSelectionNumber()] = unit->getParameter().t_member_card_id;
    }
}
