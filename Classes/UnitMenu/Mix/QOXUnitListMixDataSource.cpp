/*
 * Answers what a training would give and cost. setup() fills lookup tables for experience and
 * coins from the JSON and a level table from a plist; the calc methods look up each selected unit
 * and mate there and add up. With limit break integration on, the cost is not summed on demand:
 * initLimitBreak() must run after the selection changes, as it stores the cost and the new level
 * cap that the getters then return. Separately, ids carried in by a page link are kept only to be
 * written out again as URL parameters.
 */
#include "UnitMenu/Mix/QOXUnitListMixDataSource.h"

#include "Connection/Url.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitContainerSelector.h"
#include "QOX/Unit/QOXUnitHelper.h"
#include "QOX/Unit/QOXUnitMate.h"
#include "QOX/Unit/QOXUnitMateContainer.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A copy of the base unit at this rarity raises the cap by kSameUnitStep, any other normal unit
// of it by kOtherUnitStep, never above the master's highest cap.
constexpr int kLimitBreakRarity = 5;
// Levels added to the cap per unit used up; initLimitBreak() applies them.
constexpr int kSameUnitStep = 5;
constexpr int kOtherUnitStep = 2;

// Replaces the whole table, so entries of an earlier reply do not linger. JSON keys are texts and
// are converted to numbers; if two convert to the same number, the one read last wins.
template <typename Key, typename Convert> void readTable(KWJSON* view, std::map<Key, int>& table, Convert convert)
{
    table.clear();
    std::vector<std::string> keys;
    view->getAllKeys(keys);
    for (const std::string& key : keys) {
        engine::RefPtr<engine::String> text(engine::String::create(key));
        table[convert(text.get())] = view->getIntegerByKey(key.c_str(), 0);
    }
}

template <typename Key> int valueOr(const std::map<Key, int>& table, Key key, int def)
{
    auto found = table.find(key);
    return found == table.end() ? def : found->second;
}

// Gives a plain list that is empty when there is no selector or selection, so callers can loop
// without checks.
std::vector<QOXUnit*> selectedUnits(const QOXUnitContainerSelector* selector)
{
    std::vector<QOXUnit*> out;
    if (selector == nullptr) {
        return out;
    }
    if (engine::Array* selected = selector->getSelected()) {
        for (engine::Ref* item : *selected) {
            if (auto* unit = dynamic_cast<QOXUnit*>(item)) {
                out.push_back(unit);
            }
        }
    }
    return out;
}

} // namespace

QOXUnitListMixDataSource::~QOXUnitListMixDataSource() = default;

bool QOXUnitListMixDataSource::init()
{
    return QOXUnitListDataSource::init();
}

void QOXUnitListMixDataSource::setup(KWJSON* json)
{
    // The base goes first, because setupMateExps() further down writes into the units of the
    // container that the base class provides.
    QOXUnitListDataSource::setup(json);
    if (json == nullptr) {
        return;
    }
    _baseSetUrl = json->getStringByKey("base_set_url", kDefaultBaseSetUrl);
    _mateSetUrl = json->getStringByKey("mate_set_url", kDefaultMateSetUrl);
    // Coins for one unit of material: the fallback for units missing from the points table and the
    // flat price of each selected mate.
    _pointOne = json->getIntegerByKey("point_one", 0);
    _limitBreakIntegration = json->getIntegerByKey("limit_break_integration", 0) != 0;
    // Coins for each level the cap is raised.
    _pointOneMaxLevel = json->getIntegerByKey("point_one_max_level", 0);
    _mateSeparate = json->getIntegerByKey("mate_separate", 0);
    _resetSelectionMode = json->getIntegerByKey("reset_selection_mode", 1);
    setupBaseUnit(json->getArrayByKey("base"));
    if (_baseUnit) {
        // A starting value only; initLimitBreak() overwrites it with the cap the selection really
        // reaches.
        _levelCapAfterLimitBreak = _baseUnit->getMaster().lv_max;
    }
    // Each of these sections returns at once when its array is absent, leaving the table from the
    // previous setup in place.
    setupSkillSames(json->getArrayByKey("same_skills"));
    setupMateExps(json->getArrayByKey("exps"));
    setupMixMateExps(json->getArrayByKey("mix_exps"));
    setupMatePoints(json->getArrayByKey("points"));
    readLevelExpsFromPlist();
}

void QOXUnitListMixDataSource::setupBaseUnit(KWJSON* view)
{
    if (view == nullptr) {
        return;
    }
    engine::Dictionary* owned = KWJSON::convertStringDictionary(view, "", true);
    _baseUnit = QOXUnitHelper::createUnit(owned, 1);
}

void QOXUnitListMixDataSource::setupSkillSames(KWJSON* view)
{
    if (view == nullptr) {
        return;
    }
    _skillSames.clear();
    for (int i = 0, n = view->getDataSize(); i < n; ++i) {
        _skillSames.push_back(DataConverter::toLongLong(view->getStringObjectByIndex(i), 0));
    }
}

void QOXUnitListMixDataSource::setupMateExps(KWJSON* view)
{
    if (view == nullptr) {
        return;
    }
    readTable(view, _mateExps, [](engine::String* key) { return DataConverter::toLongLong(key, 0); });
    // The units carry their own copy of the experience, so it is written again whenever the table
    // is replaced; units not in the table get 0.
    setObtainExpToUnits();
}

void QOXUnitListMixDataSource::setupMixMateExps(KWJSON* view)
{
    if (view == nullptr) {
        return;
    }
    // Keyed by master card id, unlike the experience and points of owned units, which go by the
    // player's own card id.
    readTable(view, _mixMateExps, [](engine::String* key) { return DataConverter::toInt(key, 0); });
}

void QOXUnitListMixDataSource::setupMatePoints(KWJSON* view)
{
    if (view == nullptr) {
        return;
    }
    readTable(view, _matePoints, [](engine::String* key) { return DataConverter::toLongLong(key, 0); });
}

void QOXUnitListMixDataSource::setObtainExpToUnits()
{
    QOXUnitContainer* container = getUnitContainer();
    engine::Array* units = container ? container->getUnits() : nullptr;
    if (units == nullptr) {
        return;
    }
    for (engine::Ref* item : *units) {
        if (auto* unit = dynamic_cast<QOXUnit*>(item)) {
            unit->setObtainExp(calcExpMate(unit));
        }
    }
}

void QOXUnitListMixDataSource::readLevelExpsFromPlist()
{
    // A fresh read each time: a table shipped shorter than the last one must not keep the levels
    // only the old one had.
    _levelExps.clear();
    engine::Dictionary* plist = ResourcesManager::sharedManager()->loadPlist(kLevelExpsFile);
    auto* exps = plist ? dynamic_cast<engine::Array*>(plist->objectForKey("exps")) : nullptr;
    if (exps == nullptr) {
        return;
    }
    // A level is an entry's position counted from 1. An entry that is not text is passed over
    // without using up a number.
    int level = 1;
    for (engine::Ref* item : *exps) {
        if (auto* text = dynamic_cast<engine::String*>(item)) {
            _levelExps[level] = DataConverter::toInt(text, 0);
            ++level;
        }
    }
}

// Finds the first level whose table value lies above the experience, so the values must rise with
// the level. With 100, 250 and 450 for levels 1 to 3, 99 gives level 1, while 100 already gives
// level 2. A result above the cap is cut to the cap: 300 gives level 3, but 2 under a cap of 2.
int QOXUnitListMixDataSource::getLevelByExp(int exp, int cap) const
{
    for (const auto& [level, value] : _levelExps) {
        if (value > exp) {
            return level != 0 && cap >= level ? level : cap;
        }
    }
    // Reached when the experience is at or beyond the last value, and also when the table is
    // empty.
    return cap;
}

int QOXUnitListMixDataSource::calcLevelOfBeforeMix() const
{
    if (!_baseUnit) {
        // With a cap of 0 the answer is 0 whatever the table holds.
        return getLevelByExp(0, 0);
    }
    const QOXUnit::Parameter& owned = _baseUnit->getParameter();
    return getLevelByExp(owned.exp, owned.lv_max);
}

bool QOXUnitListMixDataSource::isLevelMaxBeforeMix() const
{
    // Without a base unit both sides are 0, so the answer is true; callers that care must check
    // for the unit first.
    return calcLevelOfBeforeMix() == calcMaxLevelBeforeLimitBreak();
}

int QOXUnitListMixDataSource::calcExpMate(QOXUnit* unit) const
{
    if (unit == nullptr) {
        return 0;
    }
    return valueOr(_mateExps, unit->getParameter().t_member_card_id, 0);
}

int QOXUnitListMixDataSource::calcExpMixMate(int masterCardId) const
{
    return valueOr(_mixMateExps, masterCardId, 0);
}

int QOXUnitListMixDataSource::calcExpOfMatesInSelection() const
{
    int sum = 0;
    for (QOXUnit* unit : selectedUnits(getUnitSelector())) {
        sum += calcExpMate(unit);
    }
    if (QOXUnitMateContainer* mates = getMixMateContainer()) {
        if (engine::Array* all = mates->getMates()) {
            for (engine::Ref* item : *all) {
                auto* mate = dynamic_cast<QOXUnitMate*>(item);
                if (mate != nullptr && mate->getNumOfSelection() > 0) {
                    // Mates are stacks rather than single units: 3 chosen at 200 experience each
                    // add 600.
                    sum += mate->getNumOfSelection() * calcExpMixMate(mate->getMCardID());
                }
            }
        }
    }
    return sum;
}

int QOXUnitListMixDataSource::calcLevelOfAfterMix() const
{
    if (!_baseUnit) {
        return getLevelByExp(calcExpOfMatesInSelection(), 0);
    }
    const QOXUnit::Parameter& owned = _baseUnit->getParameter();
    // The cap is the one the unit has now, not the raised one, so experience beyond it does not
    // show as extra levels even when a limit break is selected. isLevelMaxAfterMix() compares
    // against the same cap.
    return getLevelByExp(owned.exp + calcExpOfMatesInSelection(), owned.lv_max);
}

bool QOXUnitListMixDataSource::isLevelMaxAfterMix() const
{
    return calcLevelOfAfterMix() == calcMaxLevelBeforeLimitBreak();
}

int QOXUnitListMixDataSource::calcCoin(QOXUnit* unit) const
{
    if (unit == nullptr) {
        return 0;
    }
    return valueOr(_matePoints, unit->getParameter().t_member_card_id, _pointOne);
}

int QOXUnitListMixDataSource::calcCoinOfMatesInSelection() const
{
    if (_limitBreakIntegration) {
        // The value initLimitBreak() stored last; the present selection is not looked at here.
        return getMixCost();
    }
    int sum = 0;
    for (QOXUnit* unit : selectedUnits(getUnitSelector())) {
        sum += calcCoin(unit);
    }
    QOXUnitMateContainer* mates = getMixMateContainer();
    return sum + _pointOne * (mates ? mates->getTotalSelectionNum() : 0);
}

int QOXUnitListMixDataSource::calcNormalCoin() const
{
    int sum = 0;
    if (QOXUnitContainerSelector* selector = getUnitSelector()) {
        for (QOXUnit* unit : selector->getSelectedAtList()) {
            sum += calcCoin(unit);
        }
    }
    QOXUnitMateContainer* mates = getMixMateContainer();
    return sum + _pointOne * (mates ? mates->getTotalSelectionNum() : 0);
}

bool QOXUnitListMixDataSource::hasCoinRequiredForSelection(int held) const
{
    return held >= calcCoinOfMatesInSelection();
}

// Splits the selection into units that raise the level cap and units that are plain material. The
// first kind is paid for by the levels gained, the second by its own coin price. Example: cap 80,
// highest cap 90, one copy of the base and three other fitting units. The cap goes to 85, 87, 89
// and then 90 instead of 91, so ten levels are charged at _pointOneMaxLevel each and none of the
// four units costs its own price.
void QOXUnitListMixDataSource::initLimitBreak()
{
    if (!_limitBreakIntegration) {
        return;
    }
    // False also when there is no base unit, so the code past this block can use _baseUnit without
    // a check.
    if (!isLimitBreak()) {
        _mixCost = calcNormalCoin();
        return;
    }
    const QOXUnit::Master& base = _baseUnit->getMaster();
    const int thr = base.lv_max_thr;
    std::vector<QOXUnit*> sameUnits;
    std::vector<QOXUnit*> others;
    for (QOXUnit* unit : selectedUnits(getUnitSelector())) {
        const QOXUnit::Master& master = unit->getMaster();
        // A copy of the base at another rarity lands among the others, where the rarity test makes
        // it plain material.
        if (master.m_card_id == base.m_card_id && master.rare == kLimitBreakRarity) {
            sameUnits.push_back(unit);
        } else {
            others.push_back(unit);
        }
    }
    std::sort(others.begin(), others.end(),
              [](const QOXUnit* a, const QOXUnit* b) { return a->getMaster().rare > b->getMaster().rare; });

    const int start = _baseUnit->getParameter().lv_max;
    int cap = start;
    int sum = 0;
    for (QOXUnit* unit : sameUnits) {
        // Copies are used up first, having the larger step. Once the cap is at its highest,
        // further copies are charged like any other material.
        if (cap >= thr) {
            sum += calcCoin(unit);
        } else {
            cap = std::min(cap + kSameUnitStep, thr);
        }
    }
    for (QOXUnit* unit : others) {
        const QOXUnit::Master& master = unit->getMaster();
        // Only units of the limit break rarity with mate type 0 raise the cap here, and only while
        // there is room.
        if (cap >= thr || master.rare != kLimitBreakRarity || master.mate_type != 0) {
            sum += calcCoin(unit);
        } else {
            cap = std::min(cap + kOtherUnitStep, thr);
        }
    }
    _levelCapAfterLimitBreak = cap;
    if (cap != start) {
        sum += _pointOneMaxLevel * (cap - start);
    }
    // Mates from the stacks never raise the cap; they add the flat price per piece.
    QOXUnitMateContainer* mates = getMixMateContainer();
    _mixCost = sum + _pointOne * (mates ? mates->getTotalSelectionNum() : 0);
}

int QOXUnitListMixDataSource::calcMaxLevelBeforeLimitBreak() const
{
    return _baseUnit ? _baseUnit->getParameter().lv_max : 0;
}

int QOXUnitListMixDataSource::calcMaxLevelAfterLimitBreak() const
{
    // The stored cap counts only for a base unit that can break its limit; otherwise the present
    // cap stands.
    return isLimitBreak() ? _levelCapAfterLimitBreak : calcMaxLevelBeforeLimitBreak();
}

bool QOXUnitListMixDataSource::isLimitBreak() const
{
    return _baseUnit && _baseUnit->isLimitBreak();
}

bool QOXUnitListMixDataSource::isLimitBreakMaxBefore() const
{
    return _baseUnit && _baseUnit->isLimitBroke();
}

bool QOXUnitListMixDataSource::isSameSkill(QOXUnit* unit) const
{
    if (unit == nullptr) {
        return false;
    }
    // The list holds ids of the player's own cards, so the match is per card and not per master.
    return std::find(_skillSames.begin(), _skillSames.end(), unit->getParameter().t_member_card_id) !=
           _skillSames.end();
}

void QOXUnitListMixDataSource::setMatesToInitialDisplay(engine::String* text)
{
    if (text == nullptr) {
        return;
    }
    // Null keeps the earlier ids, while an empty text clears them. "12_34" becomes 12 and 34.
    _matesToInitialDisplay.clear();
    if (text->getString().empty()) {
        return;
    }
    std::vector<std::string> pieces;
    DataConverter::splitString(pieces, text->getString(), "_");
    for (const std::string& piece : pieces) {
        // A piece that does not begin with a number is read as 0 and still takes a place in the
        // list.
        _matesToInitialDisplay.push_back(std::strtoll(piece.c_str(), nullptr, 10));
    }
}

void QOXUnitListMixDataSource::setMixMatesToInitialDisplay(engine::String* text)
{
    if (text == nullptr) {
        return;
    }
    _mixMatesToInitialDisplay.clear();
    if (text->getString().empty()) {
        return;
    }
    DataConverter::splitString(_mixMatesToInitialDisplay, text->getString(), "_");
}

void QOXUnitListMixDataSource::setUrlParameterOfInitialDisplay(Url* url) const
{
    if (url == nullptr) {
        return;
    }
    // Numbering starts at 1 and starts over for the second group: ids 12 and 34 become mate1=12
    // and mate2=34, and the first mix id becomes mix_mate1.
    int number = 1;
    for (long long id : _matesToInitialDisplay) {
        url->appendGetParamater("mate" + std::to_string(number++), id);
    }
    number = 1;
    for (int id : _mixMatesToInitialDisplay) {
        url->appendGetParamater("mix_mate" + std::to_string(number++), id);
    }
}

void QOXUnitListMixDataSource::setMateIdsInUrlParameter(Url* url) const
{
    if (url == nullptr) {
        return;
    }
    int number = 1;
    // The parameter names are those of setUrlParameterOfInitialDisplay(), but the ids come from
    // the present selection instead of the link the page was opened with.
    for (QOXUnit* unit : selectedUnits(getUnitSelector())) {
        url->appendGetParamater("mate" + std::to_string(number++), unit->getParameter().t_member_card_id);
    }
    if (QOXUnitMateContainer* mates = getMixMateContainer()) {
        number = 1;
        for (int id : mates->getMateMCardIDsInSelection()) {
            url->appendGetParamater("mix_mate" + std::to_string(number++), id);
        }
    }
}
