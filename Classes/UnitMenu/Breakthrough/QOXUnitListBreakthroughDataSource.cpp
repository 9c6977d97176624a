/*
 * Keeps the reply's limit-break figures and works out from them, and from the units now selected,
 * the new level cap and its price. The previews are computed afresh on each call, so they follow
 * the selector without any update step. Two lists of materials live side by side: the ids the page
 * link brought, stored here, and the current selection, read from the unit selector. Both are
 * written as URL parameters by the same helper.
 */
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughDataSource.h"

#include "Connection/FormEncoding.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "QOX/Common/QOXDecimalId.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainerSelector.h"
#include "QOX/Unit/QOXUnitHelper.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <algorithm>

QOXUnitListBreakthroughDataSource::~QOXUnitListBreakthroughDataSource() = default;

bool QOXUnitListBreakthroughDataSource::init()
{
    return QOXUnitListDataSource::init();
}

void QOXUnitListBreakthroughDataSource::setup(KWJSON* json)
{
    QOXUnitListDataSource::setup(json);
    if (json == nullptr) {
        return;
    }
    // These four values are overwritten on each reply, and a missing key brings back its default.
    // A missing "point_one" therefore makes the price 0.
    _baseSetUrl = json->getStringByKey("base_set_url", kDefaultBaseSetUrl);
    _pointOne = json->getIntegerByKey("point_one", 0);
    _raiseMaxLevel = json->getIntegerByKey("raise_max_level", 0);
    _raiseMaxLevelIfSame = json->getIntegerByKey("raise_max_level_if_same", 0);
    // Without a base unit the cap calculations below return 0 and the limit tests return false.
    if (KWJSON* base = json->getArrayByKey("base")) {
        engine::Dictionary* owned = KWJSON::convertStringDictionary(base, "", true);
        _baseUnit = QOXUnitHelper::createUnit(owned, 1);
    }
    if (KWJSON* sames = json->getArrayByKey("same_skills")) {
        _sameSkills.clear();
        for (int i = 0, n = sames->getDataSize(); i < n; ++i) {
            _sameSkills.push_back(DataConverter::toLongLong(sames->getStringObjectByIndex(i), 0));
        }
    }
}

void QOXUnitListBreakthroughDataSource::setMatesToInitialDisplay(engine::String* text)
{
    if (text == nullptr) {
        return;
    }
    // Clearing comes before the test for an empty text, so an empty text drops the earlier ids
    // while a null one keeps them.
    _matesToInitialDisplay.clear();
    // An empty text lists nothing; it must not turn into a material of id 0.
    if (text->getString().empty()) {
        return;
    }
    std::vector<std::string> pieces;
    DataConverter::splitString(pieces, text->getString(), "_");
    for (const std::string& piece : pieces) {
        long long id = 0;
        // A piece that cannot be read still takes its place as 0, so the later ones keep their
        // numbers: "12_x_34" becomes 12, 0, 34, and 34 is still "mate3".
        if (!QOXDecimalId::fromText(piece, id, false)) {
            id = 0;
        }
        _matesToInitialDisplay.push_back(id);
    }
}

std::string QOXUnitListBreakthroughDataSource::numberedMates(const std::vector<long long>& ids)
{
    std::string out;
    int number = 1;
    for (long long id : ids) {
        // Numbers start at 1, and a separator is asked for only once something has been written:
        // 12 and 34 give "mate1=12&mate2=34".
        FormEncoding::appendField(out, "mate" + std::to_string(number++), QOXDecimalId::toText(id), !out.empty());
    }
    return out;
}

std::string QOXUnitListBreakthroughDataSource::getUrlParameterOfInitialDisplay() const
{
    return numberedMates(_matesToInitialDisplay);
}

std::string QOXUnitListBreakthroughDataSource::getUrlParameterOfMateIds() const
{
    return numberedMates(selectedIds());
}

std::string QOXUnitListBreakthroughDataSource::makeBackUrlWithInitialDisplay(const std::string& back) const
{
    const std::string parameters = getUrlParameterOfInitialDisplay();
    // With material 12, "/a" becomes "/a?mate1=12", "/a?" becomes "/a?mate1=12" and "/a?b=1"
    // becomes "/a?b=1&mate1=12". Past this test the URL holds at least the "?", so reading its
    // last character below is valid.
    if (back.find('?') == std::string::npos) {
        return back + "?" + parameters;
    }
    // The back URL's own query stays as it is; the materials join it.
    if (parameters.empty() || back.back() == '?' || back.back() == '&') {
        return back + parameters;
    }
    return back + "&" + parameters;
}

std::vector<long long> QOXUnitListBreakthroughDataSource::selectedIds() const
{
    std::vector<long long> ids;
    QOXUnitContainerSelector* selector = getUnitSelector();
    engine::Array* selected = selector != nullptr ? selector->getSelected() : nullptr;
    if (selected == nullptr) {
        return ids;
    }
    for (engine::Ref* item : *selected) {
        if (auto* unit = dynamic_cast<QOXUnit*>(item)) {
            ids.push_back(unit->getParameter().t_member_card_id);
        }
    }
    return ids;
}

bool QOXUnitListBreakthroughDataSource::isSameSkill(QOXUnit* unit) const
{
    // The list holds ids of the player's units, not skill ids, so it is matched against the unit's
    // own id.
    return unit != nullptr &&
           std::find(_sameSkills.begin(), _sameSkills.end(), unit->getParameter().t_member_card_id) != _sameSkills.end();
}

int QOXUnitListBreakthroughDataSource::ceiling() const
{
    return _baseUnit ? _baseUnit->getMaster().lv_max_thr : 0;
}

int QOXUnitListBreakthroughDataSource::calcMaxLevelOfBeforeMix() const
{
    return _baseUnit ? _baseUnit->getParameter().lv_max : 0;
}

int QOXUnitListBreakthroughDataSource::calcRaiseMaxLevel(QOXUnit* unit) const
{
    if (unit == nullptr || !_baseUnit) {
        return 0;
    }
    // A copy is recognised by the card id in the master data; the ids of two owned units differ
    // even when they are the same card.
    return unit->getMaster().m_card_id == _baseUnit->getMaster().m_card_id ? _raiseMaxLevelIfSame : _raiseMaxLevel;
}

int QOXUnitListBreakthroughDataSource::calcMaxLevelOfAfterMix(bool capped) const
{
    if (!_baseUnit) {
        return 0;
    }
    int sum = calcMaxLevelOfBeforeMix();
    QOXUnitContainerSelector* selector = getUnitSelector();
    if (engine::Array* selected = selector != nullptr ? selector->getSelected() : nullptr) {
        for (engine::Ref* item : *selected) {
            // An entry that is no unit becomes null here and adds 0.
            sum += calcRaiseMaxLevel(dynamic_cast<QOXUnit*>(item));
        }
    }
    // From a cap of 50 with gains of 5 and 10 and a ceiling of 60, the result is 60 when capped
    // and 65 when not.
    return capped && ceiling() < sum ? ceiling() : sum;
}

int QOXUnitListBreakthroughDataSource::calcCoinOfMatesInSelection() const
{
    // Only levels that count are charged: going from 50 to a capped 60 at 100 each costs 1000,
    // even if the materials could have given 15 levels.
    return (calcMaxLevelOfAfterMix(true) - calcMaxLevelOfBeforeMix()) * _pointOne;
}

bool QOXUnitListBreakthroughDataSource::isMaxLevelLimitAfterMix() const
{
    // The base unit is tested first because without one both sides are 0, and 0 >= 0 would report
    // the limit as reached.
    return _baseUnit && calcMaxLevelOfAfterMix(true) >= ceiling();
}

bool QOXUnitListBreakthroughDataSource::isMaxLevelLimitBeforeMix() const
{
    return _baseUnit && calcMaxLevelOfBeforeMix() >= ceiling();
}

bool QOXUnitListBreakthroughDataSource::hasCoinRequiredForSelection(int coins) const
{
    // Holding exactly the price is enough.
    return coins >= calcCoinOfMatesInSelection();
}
