/*
 * Turns a confirmation reply into plain fields and lists, and answers what the page asks before a
 * training, such as how many materials are chosen or whether one is rare. init() has to succeed
 * before setup(), because the material units go into the container it makes. setup() reads the
 * single values itself and hands each nested view to a helper; a helper given null leaves its part
 * as it was. The unit container and the id list filled there later supply the parameters of the
 * outgoing links.
 */
#include "UnitMenu/Mix/QOXMixConfDataSource.h"

#include "Connection/Url.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "QOX/Unit/QOXUnitHelper.h"
#include "UnitMenu/List/QOXUnitListDataSource.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/json/JsonNode.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace {

// A material of this rarity or above is worth a question before the training uses it up.
constexpr int kAlertRarity = 3;
constexpr const char* kTag = "QOXMixConfDataSource";

} // namespace

QOXMixConfDataSource::~QOXMixConfDataSource() = default;

// setupMateUnits() passes this object to the container as the assigner. The units made here are of
// the class that the casts in the rarity test and the link builder look for.
Contents* QOXMixConfDataSource::contentsToCreation(int index)
{
    return QOXUnit::create(index);
}

bool QOXMixConfDataSource::init()
{
    _mateUnitContainer = QOXUnitContainer::create();
    // False without a container, because setupMateUnits() uses the pointer untested.
    return static_cast<bool>(_mateUnitContainer);
}

void QOXMixConfDataSource::setup(KWJSON* json)
{
    if (json == nullptr) {
        return;
    }
    // A second reply overwrites these single values, with the given default where none is read.
    // The helpers further down behave differently: handed null, they keep what an earlier reply
    // left.
    _backUrl = json->getStringByKey("back_url", "");
    _baseSetUrl = json->getStringByKey("base_set_url", "");
    _mateSetUrl = json->getStringByKey("mate_set_url", "");
    _obtainExp = json->getIntegerByKey("obtain_exp", 0);
    _needCoin = json->getIntegerByKey("need_coin", 0);
    _afterLevel = json->getIntegerByKey("base_after_lv", 0);
    _afterMaxLevel = json->getIntegerByKey("base_after_lv_max", 0);
    _beforeExpPer = json->getIntegerByKey("exp_per", 0);
    _afterExpPer = json->getIntegerByKey("after_exp_per", 0);
    _containsBreakthroughableMates = json->getBoolByKey("contains_breakthroughable_mates", false);
    _isMax = json->getBoolByKey("is_max", false);
    _canEvo = json->getBoolByKey("can_evo", false);
    _isSpine = json->getBoolByKey("is_spine", false);
    _baseSize = json->getFloatByKey("base_size", 0.0f);
    setupBaseUnit(json->getArrayByKey("base"));
    setupMateUnits(json->getArrayByKey("mates"));
    setupMixMates(json->getArrayByKey("mix_mates"));
    setupSkillSames(json->getArrayByKey("same_skills"));
    setupSkillLevels(json->getArrayByKey("base_skills"));
    setupCampaigns(json->getArrayByKey("campaigns"));
    // Read as a number, so 1 and 2 both give true and only 0 gives false.
    _limitBreakIntegration = json->getIntegerByKey("limit_break_integration", 0) != 0;
}

void QOXMixConfDataSource::setupBaseUnit(KWJSON* view)
{
    if (view == nullptr) {
        return;
    }
    QOXUnit* unit = QOXUnitHelper::createUnit(KWJSON::convertStringDictionary(view, "", true), 1);
    if (unit == nullptr) {
        return;
    }
    unit->setHasStatus(true);
    // Reached only with a finished unit, so a view that yields none keeps the base unit held
    // before.
    _baseUnit = unit;
}

void QOXMixConfDataSource::setupMateUnits(KWJSON* view)
{
    if (view == nullptr) {
        return;
    }
    engine::Array* params = QOXUnitListDataSource::getUnitParams(view);
    _mateUnitContainer->initUnitsWithParameter(params, this);
    // The units must already be in the container here: this call takes them together with the
    // parameter array they were made from.
    QOXUnitListDataSource::setupOwnedUnits(_mateUnitContainer->getUnits(), params);
}

void QOXMixConfDataSource::setupMixMates(KWJSON* view)
{
    if (view == nullptr) {
        return;
    }
    // Emptied first, so that a second reply replaces the ids; otherwise they would be counted and
    // sent twice.
    _mixMateIds.clear();
    for (int i = 0, n = view->getDataSize(); i < n; ++i) {
        int masterCardId = view->getIntegerByIndex(i, 0);
        // An element read as 0 is dropped, so it is neither counted nor sent: 501, 0, 502 leaves
        // two ids.
        if (masterCardId != 0) {
            _mixMateIds.push_back(masterCardId);
        }
    }
}

void QOXMixConfDataSource::setupSkillSames(KWJSON* view)
{
    if (view == nullptr) {
        return;
    }
    _skillSames.clear();
    for (int i = 0, n = view->getDataSize(); i < n; ++i) {
        // 0 is no unit's id: an element that is no id must not match a unit without one.
        long long memberCardId = DataConverter::toLongLong(view->getStringObjectByIndex(i), 0);
        if (memberCardId != 0) {
            _skillSames.push_back(memberCardId);
        }
    }
}

void QOXMixConfDataSource::setupSkillLevels(KWJSON* view)
{
    if (view == nullptr) {
        return;
    }
    _slvDatas.clear();
    for (int i = 0, n = view->getDataSize(); i < n; ++i) {
        // A null or a bare value is no level: it would show as a blank row.
        KWJSON* element = view->getJSONByIndex(i);
        if (element == nullptr || element->getJsonData()->kind() != engine::JsonNode::Kind::Object) {
            engine::Log::warning(kTag, "an element of \"base_skills\" is not a skill level; it is left out");
            continue;
        }
        QOXSLvData* data = QOXSLvData::create();
        data->setupWithJson(element);
        _slvDatas.emplace_back(data);
    }
}

void QOXMixConfDataSource::setupCampaigns(KWJSON* view)
{
    if (view == nullptr) {
        return;
    }
    _campaigns.clear();
    for (int i = 0, n = view->getDataSize(); i < n; ++i) {
        // A banner that is no text (read as "") has no picture to show.
        engine::String* path = view->getStringObjectByIndex(i);
        if (path != nullptr && !path->getString().empty()) {
            _campaigns.push_back(path->getString());
        }
    }
}

int QOXMixConfDataSource::getMateSelectionCount() const
{
    engine::Array* units = _mateUnitContainer ? _mateUnitContainer->getUnits() : nullptr;
    int count = units ? static_cast<int>(units->count()) : 0;
    // Repeated ids count separately: three units with the ids 7 and 7 make 5.
    return count + static_cast<int>(_mixMateIds.size());
}

bool QOXMixConfDataSource::isSelectedAlertNecessaryMate() const
{
    engine::Array* units = _mateUnitContainer ? _mateUnitContainer->getUnits() : nullptr;
    if (units == nullptr) {
        return false;
    }
    // The first unit that is rare enough ends the search; an empty container gives false, and an
    // object of another class is passed over.
    return std::any_of(units->begin(), units->end(), [](engine::Ref* object) {
        auto* unit = dynamic_cast<QOXUnit*>(object);
        return unit != nullptr && unit->getMaster().rare >= kAlertRarity;
    });
}

int QOXMixConfDataSource::getUpLevel() const
{
    // A base unit at level 20 with an after level of 25 gives 5.
    return _baseUnit ? _afterLevel - _baseUnit->getParameter().lv : 0;
}

bool QOXMixConfDataSource::isSameSkill(QOXUnit* unit) const
{
    if (unit == nullptr) {
        return false;
    }
    // No skill is compared here; the unit's own id is looked up in the list the server sent.
    long long memberCardId = unit->getParameter().t_member_card_id;
    return std::find(_skillSames.begin(), _skillSames.end(), memberCardId) != _skillSames.end();
}

void QOXMixConfDataSource::setMateIdsInUrlParameter(Url* url) const
{
    if (url == nullptr) {
        return;
    }
    int number = 1;
    if (engine::Array* units = _mateUnitContainer ? _mateUnitContainer->getUnits() : nullptr) {
        for (engine::Ref* object : *units) {
            if (auto* unit = dynamic_cast<QOXUnit*>(object)) {
                // The number moves on only when a unit is written, so skipped objects leave no
                // gap. Units 11 and 12 become mate1=11 and mate2=12.
                url->appendGetParamater("mate" + std::to_string(number++), unit->getParameter().t_member_card_id);
            }
        }
    }
    // The counted pieces have their own numbering, which starts again at 1.
    number = 1;
    for (int masterCardId : _mixMateIds) {
        url->appendGetParamater("mix_mate" + std::to_string(number++), masterCardId);
    }
}
