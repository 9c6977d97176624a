#include "UnitMenu/Deck/QOXDeck.h"

#include "Core/Json/DataConverter.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitHelper.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <cstdlib>

QOXDeck* QOXDeck::create()
{
    return engine::createWithInit<QOXDeck>();
}

QOXDeck::~QOXDeck() = default;

bool QOXDeck::isManyBattleNumber(int deckNumber)
{
    return deckNumber == 0;
}

void QOXDeck::setup(engine::Dictionary* party)
{
    if (party == nullptr) {
        return;
    }
    _deckNumber = DataConverter::toInt(party->objectForKey("deck_no"), 0);
    _cost = DataConverter::toInt(party->objectForKey("cost"), 0);
    _homeFlag = DataConverter::toInt(party->objectForKey("home_flg"), 0);
    _defenseFlag = DataConverter::toInt(party->objectForKey("defense_flg"), 0);
    _friendBenchFlag = DataConverter::toInt(party->objectForKey("friend_bench_flg"), 0);
    _maxUnitNum = DataConverter::toInt(party->objectForKey("max_unit"), 0);
    _urlOfOrderChange = DataConverter::toString(party->objectForKey("url_order_change"), "");
    _urlOfDispChange = DataConverter::toString(party->objectForKey("url_disp_change"), "");
    if (_urlOfOrderChange.empty()) {
        _urlOfOrderChange = kDefaultUrlOfOrderChange;
    }
    if (_urlOfDispChange.empty()) {
        _urlOfDispChange = kDefaultUrlOfDispChange;
    }
    if (_maxUnitNum < 1) {
        _maxUnitNum = kDefaultMaxUnitNum;
    }

    engine::Dictionary* units = DataConverter::toDictionaryObject(party->objectForKey("units"));
    if (units == nullptr) {
        return;
    }
    // The index counts the unit entries only, so a stray value does not shift the units' ids.
    int index = 0;
    for (const auto& [key, value] : *units) {
        engine::Dictionary* owned = DataConverter::toDictionaryObject(value);
        if (owned == nullptr) {
            continue;
        }
        ++index;
        QOXUnit* unit = QOXUnitHelper::createUnit(owned, index);
        unit->setHasStatus(true);
        unit->setValid(true);
        unit->setDeckStatus(owned);
        unit->setLockStatus(owned);
        unit->setEquipmentDedicatedStatus(unit->getMaster().m_card_id);
        // A unit without a member card id is no owned unit: it could be neither saved nor shown.
        if (unit->getParameter().t_member_card_id != 0) {
            setUnit(std::atoi(key.c_str()), unit);
        }
    }
}

void QOXDeck::setUnit(int slot, QOXUnit* unit)
{
    if (unit == nullptr) {
        _units.erase(slot);
        return;
    }
    _units[slot] = unit;
}

QOXUnit* QOXDeck::getUnit(int slot) const
{
    auto found = _units.find(slot);
    return found == _units.end() ? nullptr : found->second.get();
}

int QOXDeck::getDeckInNumber(const QOXUnit* unit) const
{
    if (unit == nullptr) {
        return 0;
    }
    for (const auto& [slot, held] : _units) {
        if (held.get() == unit) {
            return slot;
        }
    }
    return 0;
}

int QOXDeck::getTotalCost() const
{
    int total = 0;
    for (const auto& [slot, unit] : _units) {
        total += unit->getParameter().cost;
    }
    return total;
}

engine::Dictionary* QOXDeck::getLeaderSkill() const
{
    QOXUnit* leader = getLeaderUnit();
    return leader ? QOXUnitHelper::getSkill(leader) : nullptr;
}

void QOXDeck::updateLeader(long long memberCardId)
{
    for (const auto& [slot, unit] : _units) {
        unit->setLeaderStatus(unit->getParameter().t_member_card_id == memberCardId);
    }
}

void QOXDeck::updateLockStatus(long long memberCardId, bool locked)
{
    for (const auto& [slot, unit] : _units) {
        if (unit->getParameter().t_member_card_id == memberCardId) {
            unit->setLockStatus(locked);
        }
    }
}

void QOXDeck::changeOrderOfDeckOfUnit(int slotA, int slotB)
{
    // Held here so that neither unit is freed between taking it out and putting it back.
    engine::RefPtr<QOXUnit> unitA = getUnit(slotA);
    engine::RefPtr<QOXUnit> unitB = getUnit(slotB);
    setUnit(slotA, unitB.get());
    setUnit(slotB, unitA.get());
}

std::string QOXDeck::getRequestParameterOfUnitSet() const
{
    std::string parameter = "deck_no=" + std::to_string(_deckNumber);
    for (const auto& [slot, unit] : _units) {
        parameter += "&deck" + std::to_string(slot) + "=" + std::to_string(unit->getParameter().t_member_card_id);
    }
    return parameter;
}

QOXUnit* QOXDeck::searchUnit(const QOXUnit* unit, int direction) const
{
    const int start = getDeckInNumber(unit);
    if (start == 0 || direction == 0) {
        return nullptr;
    }
    // A step of one from a slot inside 1..slot count comes back to its start after looking at
    // every other slot once. A unit the server put outside that range, or a longer step, may never
    // land on the start again, so the walk also ends once it has looked at as many slots as the
    // party has.
    int looked = 0;
    int slot = start + direction;
    while (slot != start && looked < _maxUnitNum) {
        if (slot > _maxUnitNum) {
            slot = 1;
        } else if (slot < 1) {
            slot = _maxUnitNum;
        } else if (QOXUnit* found = getUnit(slot)) {
            return found;
        } else {
            ++looked;
            slot += direction;
        }
    }
    return nullptr;
}
