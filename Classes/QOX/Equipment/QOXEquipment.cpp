/*
 * Holds one equipment record in two halves, master data and the player's own copy, and turns the
 * level into stats. setMaster and setParameter copy the halves out of dictionaries;
 * calculationStatusSeparate or calculationStatus then fills stats that are still 0, so both
 * setters have to run first. The curve takes its end points and level cap from the master half and
 * the level from the owned half. The unit ids in the master half decide when the dedicated set of
 * stats comes into play.
 */
#include "QOX/Equipment/QOXEquipment.h"

#include "Core/Json/DataConverter.h"

#include "engine/base/Dictionary.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

int intColumn(engine::Dictionary* record, const char* key)
{
    return DataConverter::toInt(record->objectForKey(key), 0);
}

// Fills the target when it is still 0: values the server sent win.
void fillZero(int& target, int value)
{
    if (target == 0) {
        target = value;
    }
}

} // namespace

QOXEquipment* QOXEquipment::create(int id)
{
    return engine::createWithInit<QOXEquipment>(id);
}

// Rewrites the whole master half, so an m_eq_id set earlier by assignMasterEquipmentId is replaced
// by column 1. A null record changes nothing.
void QOXEquipment::setMaster(engine::Dictionary* record)
{
    if (record == nullptr) {
        return;
    }
    Master& m = _master;
    m.m_eq_id = intColumn(record, "1");
    m.sort = intColumn(record, "2");
    m.name = DataConverter::toString(record->objectForKey("3"), "");
    m.rare = intColumn(record, "4");
    m.type = intColumn(record, "5");
    m.eqtype = intColumn(record, "6");
    m.desc = DataConverter::toString(record->objectForKey("7"), "");
    m.category = intColumn(record, "8");
    // Cleared first so that a second call does not append to the old ids. When column 9 yields no
    // dictionary the list stays empty, which isDedicated reads as not dedicated.
    m.m_card_ids.clear();
    if (engine::Dictionary* ids = DataConverter::toDictionaryObject(record->objectForKey("9"))) {
        for (const auto& [key, value] : *ids) {
            m.m_card_ids.push_back(DataConverter::toInt(value, 0));
        }
    }
    m.def_poison = intColumn(record, "10");
    m.def_paralysis = intColumn(record, "11");
    m.def_sleep = intColumn(record, "12");
    m.def_petrify = intColumn(record, "13");
    m.def_silence = intColumn(record, "14");
    m.hp_max = intColumn(record, "15");
    m.atk_max = intColumn(record, "16");
    m.def_max = intColumn(record, "17");
    m.re_max = intColumn(record, "18");
    m.spd_max = intColumn(record, "19");
    m.sp_hp_max = intColumn(record, "20");
    m.sp_atk_max = intColumn(record, "21");
    m.sp_def_max = intColumn(record, "22");
    m.sp_re_max = intColumn(record, "23");
    m.sp_spd_max = intColumn(record, "24");
    m.lv_max = intColumn(record, "25");
    m.hp = intColumn(record, "26");
    m.atk = intColumn(record, "27");
    m.def = intColumn(record, "28");
    m.re = intColumn(record, "29");
    m.spd = intColumn(record, "30");
    m.sp_hp = intColumn(record, "31");
    m.sp_atk = intColumn(record, "32");
    m.sp_def = intColumn(record, "33");
    m.sp_re = intColumn(record, "34");
    m.sp_spd = intColumn(record, "35");
}

// Overwrites stats that were filled from the curve, so a fill has to run again afterwards.
// equipped_status and dedicated_status are not touched and keep their values.
void QOXEquipment::setParameter(engine::Dictionary* owned)
{
    if (owned == nullptr) {
        return;
    }
    Parameter& p = _parameter;
    p.level = intColumn(owned, "level");
    p.hp = intColumn(owned, "hp");
    p.atk = intColumn(owned, "atk");
    p.def = intColumn(owned, "def");
    p.re = intColumn(owned, "re");
    p.spd = intColumn(owned, "spd");
    p.in_deck = intColumn(owned, "in_deck");
    p.m_card_id = intColumn(owned, "m_card_id");
    p.sp_hp = intColumn(owned, "sp_hp");
    p.sp_atk = intColumn(owned, "sp_atk");
    p.sp_def = intColumn(owned, "sp_def");
    p.sp_re = intColumn(owned, "sp_re");
    p.sp_spd = intColumn(owned, "sp_spd");
    p.t_member_eq_id = DataConverter::toLongLong(owned->objectForKey("t_member_eq_id"), 0);
}

// Links a record built from the player's copy to its master row by id alone; without the key the
// present id stays.
void QOXEquipment::assignMasterEquipmentId(engine::Dictionary* owned)
{
    if (owned != nullptr && owned->hasKey("m_eq_id")) {
        _master.m_eq_id = intColumn(owned, "m_eq_id");
    }
}

// With ids {10, 20}, unit 20 gives 1 and unit 30 gives 2; an empty list gives 0 for any unit.
int QOXEquipment::getDedicatedStatusByCardId(int unitMasterId) const
{
    if (!isDedicated()) {
        return 0;
    }
    const std::vector<int>& ids = _master.m_card_ids;
    return std::find(ids.begin(), ids.end(), unitMasterId) != ids.end() ? 1 : 2;
}

// For max 200, base 100, lvMax 30 and level 10 the step is 3.33, the gain floors to 33 and the
// result is 133. A level above the cap is not clamped: level 40 runs on to 233.
int QOXEquipment::calculationParam(int max, int base, int lvMax, int level)
{
    // A cap of 0 or below has no line to follow: the level-0 values stand at every level.
    if (level == 0 || lvMax <= 0) {
        return base;
    }
    // Returned directly, so float rounding followed by the floor cannot leave the capped stat one
    // short.
    if (level == lvMax) {
        return max;
    }
    // The subtraction is done in long long because the difference of two ints may not fit an int.
    const float step = static_cast<float>(static_cast<long long>(max) - base) / static_cast<float>(lvMax);
    // Only the gain is floored, and floor goes down for falling lines too: a gain of -3.33 becomes
    // -4.
    const float gained = std::floor(step * static_cast<float>(level));
    const float value = gained + static_cast<float>(base);
    // Casting a float outside the int range is undefined, so such values fall back to base. The
    // upper bound is 2^31 with >=, since the largest int has no exact float.
    if (!std::isfinite(value) || value >= 2147483648.0f || value < -2147483648.0f) {
        return base;
    }
    return static_cast<int>(value);
}

QOXEquipment::Parameter QOXEquipment::getCalculationParam() const
{
    const Master& m = _master;
    const int level = _parameter.level;
    Parameter out;
    out.hp = calculationParam(m.hp_max, m.hp, m.lv_max, level);
    out.atk = calculationParam(m.atk_max, m.atk, m.lv_max, level);
    out.def = calculationParam(m.def_max, m.def, m.lv_max, level);
    out.re = calculationParam(m.re_max, m.re, m.lv_max, level);
    out.spd = calculationParam(m.spd_max, m.spd, m.lv_max, level);
    // The dedicated line only for dedicated equipment; the two ends are always taken.
    const bool onLine = level != 0 && m.lv_max > 0 && level != m.lv_max;
    // Between the two ends, equipment without dedicated units keeps 0 in the sp fields. With
    // lv_max 30 it gets none at level 10, but sp_hp_max and the others at level 30.
    if (!onLine || isDedicated()) {
        out.sp_hp = calculationParam(m.sp_hp_max, m.sp_hp, m.lv_max, level);
        out.sp_atk = calculationParam(m.sp_atk_max, m.sp_atk, m.lv_max, level);
        out.sp_def = calculationParam(m.sp_def_max, m.sp_def, m.lv_max, level);
        out.sp_re = calculationParam(m.sp_re_max, m.sp_re, m.lv_max, level);
        out.sp_spd = calculationParam(m.sp_spd_max, m.sp_spd, m.lv_max, level);
    }
    return out;
}

// A second call after a level change does not refresh stats that are already nonzero; setParameter
// has to bring them back to the server's values first.
void QOXEquipment::calculationStatusSeparate()
{
    const Parameter curve = getCalculationParam();
    Parameter& p = _parameter;
    fillZero(p.hp, curve.hp);
    fillZero(p.atk, curve.atk);
    fillZero(p.def, curve.def);
    fillZero(p.re, curve.re);
    fillZero(p.spd, curve.spd);
    fillZero(p.sp_hp, curve.sp_hp);
    fillZero(p.sp_atk, curve.sp_atk);
    fillZero(p.sp_def, curve.sp_def);
    fillZero(p.sp_re, curve.sp_re);
    fillZero(p.sp_spd, curve.sp_spd);
}

// Writes only the five normal stats, even when the values come from the sp curve. Stats that
// calculationStatusSeparate has already made nonzero are left alone, so the first fill to run
// decides.
void QOXEquipment::calculationStatus(int unitMasterId)
{
    const Parameter curve = getCalculationParam();
    Parameter& p = _parameter;
    // Status 2, dedicated to other units, takes the normal curve just as status 0 does.
    if (getDedicatedStatusByCardId(unitMasterId) == 1) {
        fillZero(p.hp, curve.sp_hp);
        fillZero(p.atk, curve.sp_atk);
        fillZero(p.def, curve.sp_def);
        fillZero(p.re, curve.sp_re);
        fillZero(p.spd, curve.sp_spd);
    } else {
        fillZero(p.hp, curve.hp);
        fillZero(p.atk, curve.atk);
        fillZero(p.def, curve.def);
        fillZero(p.re, curve.re);
        fillZero(p.spd, curve.spd);
    }
}

std::string QOXEquipment::getEquipmentInfoBySortType(int sortId) const
{
    const Parameter& p = _parameter;
    // The order matters because the sort id is used as an index: id 7 reads stats[2], which is
    // def.
    const int stats[] = {p.hp, p.atk, p.def, p.re, p.spd};
    switch (sortId) {
    case 2:
        return std::to_string(_master.rare);
    case 4:
    case 10:
        // Level 5 gives "+5" and level 0 gives plain "0". Id 10 shows the level as well, although
        // the container orders that id by t_member_eq_id.
        return (p.level >= 1 ? "+" : "") + std::to_string(p.level);
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        // hp, atk, def, re, spd in the order of their sort ids.
        return std::to_string(stats[sortId - 5]);
    default:
        return "";
    }
}
