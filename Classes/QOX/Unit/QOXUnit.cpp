/*
 * Holds a unit as two sets of values: the master record shared by its kind and the parameters of
 * the owned copy. Owned data is read by numbered key with a named key as backup, and master data
 * by column number. calculationStatus then fills in the stats that are still 0, from the level
 * curve and the equipment's bonuses. Load the parameters, the master and the equipment before
 * calling it, since it reads all three. The remaining methods answer questions about evolution,
 * equipment and sorting from the stored values.
 */
#include "QOX/Unit/QOXUnit.h"

#include "Core/Json/DataConverter.h"
#include "QOX/Common/QOXStaticDataCollection.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The owned-unit keys by number; "" where a key has only its number.
const char* const kParameterKeys[] = {
    "",                 // 0 (unused)
    "t_member_card_id", // 1
    "m_card_id",        "disp_m_card_id", "lv",      "lv_max", "skill_lv", "exp", "cost", "hp", "atk", "def", "re",
    "spd",              "per",            "restExp", "in_deck", "lock_flg", "leader", "sell_ticket", "t_member_eq_id",
    "m_eq_id",          "eq_lv",          "eq_hp",   "eq_atk", "eq_def", "eq_re", "eq_spd", "eq_name",
    "",                 // 29: the got-today flag
    "eq_open_num",      // 30
};
// The index in the table is the key's number, here 0 to 30, so an entry put in the middle would
// shift the name of each later key.
constexpr int kParameterKeyCount = static_cast<int>(sizeof kParameterKeys / sizeof kParameterKeys[0]);

int intOf(engine::Dictionary* owned, int n, int def)
{
    return DataConverter::toInt(QOXUnit::getParameterObject(owned, n), def);
}

// The record must not be null; setMaster checks that before it reads the first column.
int column(engine::Dictionary* record, const char* key)
{
    return DataConverter::toInt(record->objectForKey(key), 0);
}

long longColumn(engine::Dictionary* record, const char* key)
{
    return DataConverter::toLong(record->objectForKey(key), 0);
}

// A flag the server may send as a bool, a number or a text.
bool flagOf(engine::Ref* object)
{
    // Either reading is enough to set the flag, so a text that converts to no number can still
    // count as true.
    return DataConverter::toInt(object, 0) != 0 || DataConverter::toBool(object, false);
}

// Zero stands for "not given". A value that is already filled is kept, so a field must be set back
// to 0 before it can be worked out anew.
void fillZero(int& target, int value)
{
    if (target == 0) {
        target = value;
    }
}

// The int of a float result; `fallback` when the value is not finite or out of the int range, so
// bad master data never turns into an undefined conversion.
int toIntOr(float value, int fallback)
{
    // The upper bound is 2 to the power 31 with >= because a float cannot hold the largest int
    // exactly. The lower bound is itself a valid int, hence the plain <.
    if (!std::isfinite(value) || value >= 2147483648.0f || value < -2147483648.0f) {
        return fallback;
    }
    return static_cast<int>(value);
}

// a - b as a float, worked out in 64 bits so that extreme master values cannot overflow.
float difference(int a, int b)
{
    return static_cast<float>(static_cast<long long>(a) - b);
}

} // namespace

// ---- Master ----

int QOXUnit::Master::getCostByLevel(int level) const
{
    int result = cost;
    // The cost table counts only when the threshold level is at least the normal cap; otherwise
    // the base cost holds at each level.
    if (lv_max > lv_max_thr) {
        return result;
    }
    std::vector<std::string> entries;
    DataConverter::splitString(entries, cost_max_thr, ",");
    for (const std::string& entry : entries) {
        // An empty table (or an empty entry) names no level; read as level 0 it would price every
        // level at 0.
        if (entry.empty()) {
            continue;
        }
        std::vector<int> pieces;
        DataConverter::splitString(pieces, entry, "#");
        if (pieces.empty()) {
            continue;
        }
        // Entries read as "level#cost", and the last one whose level is reached wins, so they must
        // be listed by rising level. With "60#12,70#15", level 65 costs 12, level 70 costs 15, and
        // level 50 keeps the base cost.
        if (pieces.front() <= level) {
            result = pieces.back();
        }
    }
    return result;
}

// ---- QOXUnit ----

QOXUnit* QOXUnit::create(int id)
{
    return engine::createWithInit<QOXUnit>(id);
}

engine::Ref* QOXUnit::getParameterObject(engine::Dictionary* owned, int n)
{
    if (owned == nullptr) {
        return nullptr;
    }
    // The numbered key wins when both are present: for n = 4, "4" is tried first and then "lv".
    if (engine::Ref* numbered = owned->objectForKey(std::to_string(n))) {
        return numbered;
    }
    const std::string name = getBackupOfParamaterkey(n);
    return name.empty() ? nullptr : owned->objectForKey(name);
}

std::string QOXUnit::getBackupOfParamaterkey(int n)
{
    // Numbers outside the table give an empty name, as 0 and 29 do, which the caller takes as
    // having no backup key.
    if (n < 1 || n >= kParameterKeyCount) {
        return "";
    }
    return kParameterKeys[n];
}

void QOXUnit::setParameter(engine::Dictionary* owned)
{
    if (owned == nullptr) {
        return;
    }
    // Each field below is assigned whether or not its key is present, so this replaces the owned
    // state and does not merge into it. The deck number and the master card id are left alone;
    // setDeckStatus and assignMasterCardId read those.
    Parameter& p = _parameter;
    p.lv = intOf(owned, 4, 1);
    p.lv_max = intOf(owned, 5, 1);
    p.skill_lv = intOf(owned, 6, 1);
    p.hp = intOf(owned, 9, 0);
    p.atk = intOf(owned, 10, 0);
    p.def = intOf(owned, 11, 0);
    p.re = intOf(owned, 12, 0);
    p.spd = intOf(owned, 13, 0);
    p.eq_lv = intOf(owned, 22, 0);
    p.eq_hp = intOf(owned, 23, 0);
    p.eq_atk = intOf(owned, 24, 0);
    p.eq_def = intOf(owned, 25, 0);
    p.eq_re = intOf(owned, 26, 0);
    p.eq_spd = intOf(owned, 27, 0);
    p.m_eq_id = intOf(owned, 21, 0);
    p.leader = intOf(owned, 18, 0);
    p.cost = intOf(owned, 8, 0);
    p.sell_ticket = intOf(owned, 19, 0);
    p.disp_m_card_id = intOf(owned, 3, 0);
    p.lock = intOf(owned, 17, 0);
    p.exp = intOf(owned, 7, 0);
    p.get_today = intOf(owned, 29, 0);
    p.eq_open_num = intOf(owned, 30, 1);
    p.per = DataConverter::toFloat(getParameterObject(owned, 14), 0.0f);
    p.restExp = DataConverter::toString(getParameterObject(owned, 15), "");
    p.eq_name = DataConverter::toString(getParameterObject(owned, 28), "");
    p.t_member_card_id = DataConverter::toLongLong(getParameterObject(owned, 1), 0);
    p.t_member_eq_id = DataConverter::toLongLong(getParameterObject(owned, 20), 0);

    // Cleared first so that a second call does not append to the list of the first.
    p.evo_list.clear();
    if (engine::Dictionary* list = DataConverter::toDictionaryObject(owned->objectForKey("evo_list"))) {
        for (const auto& [key, value] : *list) {
            engine::Dictionary* entry = DataConverter::toDictionaryObject(value);
            if (entry == nullptr) {
                continue;
            }
            p.evo_list.emplace_back(DataConverter::toInt(entry->objectForKey("m_card_id"), 0),
                                    flagOf(entry->objectForKey("colle")));
        }
    }

    // The evolution values have no number and are looked up by name only.
    p.evo.evo_fulfill = DataConverter::toInt(owned->objectForKey("evo_fulfill"), 0);
    p.evo.evo_lack_mate = DataConverter::toInt(owned->objectForKey("evo_lack_mate"), 0);
    p.evo.evo_lack_lv = DataConverter::toInt(owned->objectForKey("evo_lack_lv"), 0);
    p.evo.evo_lack_point = DataConverter::toInt(owned->objectForKey("evo_lack_point"), 0);
    // Falls back to the master's card id. If the master is not loaded yet this stays 0 and
    // setMaster fills it in later, so the two calls work in either order.
    if (p.disp_m_card_id == 0) {
        p.disp_m_card_id = _master.m_card_id;
    }

    p.equipments.clear();
    engine::Ref* equipments = owned->objectForKey("equipments");
    // Without the key the map stays empty. With it, slots 1 to 3 exist even when nothing is in
    // them: data for slot 2 alone gives null, equipment, null.
    if (equipments == nullptr) {
        return;
    }
    for (int category = 1; category <= 3; ++category) {
        p.equipments[category] = nullptr;
    }
    engine::Dictionary* slots = DataConverter::toDictionaryObject(equipments);
    if (slots == nullptr) {
        return;
    }
    EquipmentMasterData* table = QOXStaticDataCollection::sharedInstance()->getEquipmentMaster();
    for (const auto& [key, value] : *slots) {
        // atoi turns a key that is not a number into 0, which the range check below rejects.
        const int category = std::atoi(key.c_str());
        engine::Dictionary* ownedEquipment = DataConverter::toDictionaryObject(value);
        if (category < 1 || category > 3 || ownedEquipment == nullptr) {
            continue;
        }
        QOXEquipment* equipment = QOXEquipment::create(1);
        equipment->setParameter(ownedEquipment);
        // The master id has to be in place before the table lookup, which uses it as its key.
        equipment->assignMasterEquipmentId(ownedEquipment);
        if (table != nullptr) {
            if (engine::Dictionary* record = table->getRecordByMasterId(static_cast<long>(equipment->getMaster().m_eq_id))) {
                equipment->setMaster(record);
            }
        }
        p.equipments[category] = equipment;
    }
}

void QOXUnit::assignMasterCardId(engine::Dictionary* owned)
{
    // An owned record without the id keeps the one already set.
    if (engine::Ref* id = getParameterObject(owned, 2)) {
        _master.m_card_id = DataConverter::toInt(id, 0);
    }
}

void QOXUnit::setMaster(engine::Dictionary* record)
{
    // With no record the previous master stays whole, and the flag that allows stat calculation is
    // not touched.
    if (record == nullptr) {
        return;
    }
    Master& m = _master;
    m.m_card_id = column(record, "1");
    m.name = DataConverter::toString(record->objectForKey("2"), "");
    m.rare = column(record, "3");
    m.rare_max = column(record, "4");
    m.attribute = column(record, "5");
    m.mate_type = column(record, "6");
    m.move = column(record, "7");
    m.atk_type = column(record, "8");
    m.cost = column(record, "9");
    m.lv_max = column(record, "10");
    m.lv_max_thr = column(record, "11");
    m.description = DataConverter::toString(record->objectForKey("12"), "");
    m.evo_flg = column(record, "13");
    m.command1_id = longColumn(record, "14");
    m.command2_id = longColumn(record, "15");
    m.command3_id = longColumn(record, "16");
    m.command4_id = longColumn(record, "17");
    m.leader_skill_id = longColumn(record, "18");
    m.pic_id = column(record, "19");
    m.sex = column(record, "20");
    m.sort = column(record, "21");
    m.hp = column(record, "22");
    m.atk = column(record, "23");
    m.def = column(record, "24");
    m.re = column(record, "25");
    m.spd = column(record, "26");
    m.hp_max = column(record, "27");
    m.atk_max = column(record, "28");
    m.def_max = column(record, "29");
    m.re_max = column(record, "30");
    m.spd_max = column(record, "31");
    m.hp_max_thr = column(record, "32");
    m.atk_max_thr = column(record, "33");
    m.def_max_thr = column(record, "34");
    m.re_max_thr = column(record, "35");
    m.spd_max_thr = column(record, "36");
    m.sell_point = column(record, "37");
    m.hide_flg = column(record, "38");
    m.evo_mate1_id = column(record, "39");
    m.evo_mate2_id = column(record, "40");
    m.evo_mate3_id = column(record, "41");
    m.evo_mate4_id = column(record, "42");
    m.evo_mate5_id = column(record, "43");
    m.cost_max_thr = DataConverter::toString(record->objectForKey("44"), "");
    m.size = DataConverter::toFloat(record->objectForKey("45"), 0.0f);
    m.grow = column(record, "46");
    // Marks that real master values are present. An id set by assignMasterCardId alone does not,
    // so calculationStatus will not build stats from empty columns.
    _hasMasterRecord = true;
    if (_parameter.disp_m_card_id == 0) {
        _parameter.disp_m_card_id = m.m_card_id;
    }
}

// One stat at a level. Level 1, the cap and the threshold return their master values exactly,
// before any float work. Levels past the cap rise in a straight line towards the threshold value,
// and those below it follow the curve chosen by grow.
int QOXUnit::calculationParam(int base, int max, int maxThr, int lvMax, int lvMaxThr, int level, int grow)
{
    if (level == 1) {
        return base;
    }
    if (level == lvMax) {
        return max;
    }
    if (level == lvMaxThr) {
        return maxThr;
    }
    if (level > lvMax) {
        // The limit-break range needs a threshold above the cap; without one the cap's values stand.
        if (lvMaxThr <= lvMax) {
            return max;
        }
        // Even steps past the cap, rounded down: with max 200 at level 11 and 250 at level 21 a
        // step is 5, so level 13 gives 210.
        const float step = difference(maxThr, max) / difference(lvMaxThr, lvMax);
        const float gained = std::floor(step * static_cast<float>(level - lvMax));
        return toIntOr(static_cast<float>(max) + gained, max);
    }
    if (lvMax <= 1) {
        // No curve below a cap of 1 (or none): the level-1 values stand.
        return base;
    }
    // The cap is at least 2 here, so the divisor is never 0. This is the average gain per level.
    const float each = difference(max, base) / difference(lvMax, 1);
    const float cap = static_cast<float>(lvMax);
    float gained = 0.0f;
    // Kind 1 gains most at the start and kind 3 most at the end. The factors add up to lvMax - 1
    // over the whole climb, so both reach the same total as the straight line. From 100 to 190
    // with a cap of 10, level 3 gives 130 for kind 1, 109 for kind 3 and 120 for the others.
    if (grow == 1 || grow == 3) {
        for (int l = 1; l <= level - 1; ++l) {
            const float share = (static_cast<float>(l) / cap) * 1.5f;
            const float factor = grow == 1 ? 1.75f - share : 0.25f + share;
            const float step = each * factor;
            // The sum is rounded down later, so a changed order of these float operations can
            // shift a stat by one point.
            gained = gained + step;
        }
    } else {
        gained = each * static_cast<float>(level - 1);
    }
    return toIntOr(std::floor(gained) + static_cast<float>(base), base);
}

void QOXUnit::calculationStatus()
{
    // Must come first: the bonus below adds up the equipment's parameters, which this call brings
    // up to date.
    calculationEqStatus();
    const Master& m = _master;
    Parameter& p = _parameter;
    const int level = p.lv;

    const bool equipped = isEquipped();
    const QOXEquipment::Parameter bonus = equipped ? getEquipmentTotalParam() : QOXEquipment::Parameter();

    if (_hasMasterRecord) {
        int cost = m.cost;
        // Only levels past the normal cap, or exactly at the threshold, use the cost table. With a
        // cap of 60 and a threshold of 70, levels 1 to 60 keep the base cost and 61 onwards look
        // theirs up.
        if (level != 1 && level != m.lv_max && (level == m.lv_max_thr || (level > m.lv_max && m.lv_max_thr > m.lv_max))) {
            cost = m.getCostByLevel(level);
        }
        auto stat = [&](int base, int max, int maxThr) {
            return calculationParam(base, max, maxThr, m.lv_max, m.lv_max_thr, level, m.grow);
        };
        fillZero(p.cost, cost);
        // The bonus is added only to a stat worked out here. A stat that came with the owned data
        // is kept as it is, with nothing on top.
        fillZero(p.hp, stat(m.hp, m.hp_max, m.hp_max_thr) + bonus.hp);
        fillZero(p.atk, stat(m.atk, m.atk_max, m.atk_max_thr) + bonus.atk);
        fillZero(p.def, stat(m.def, m.def_max, m.def_max_thr) + bonus.def);
        fillZero(p.re, stat(m.re, m.re_max, m.re_max_thr) + bonus.re);
        fillZero(p.spd, stat(m.spd, m.spd_max, m.spd_max_thr) + bonus.spd);
    }
    // These need no master record, so they are filled even when the stats above are skipped.
    fillZero(p.eq_hp, bonus.hp);
    fillZero(p.eq_atk, bonus.atk);
    fillZero(p.eq_def, bonus.def);
    fillZero(p.eq_re, bonus.re);
    fillZero(p.eq_spd, bonus.spd);
}

void QOXUnit::setLockStatus(engine::Dictionary* owned)
{
    // Updates the lock alone, and an absent key leaves it as it was. The flag is stored as 0 or 1
    // whatever form it came in.
    if (engine::Ref* lock = getParameterObject(owned, 17)) {
        _parameter.lock = flagOf(lock) ? 1 : 0;
    }
}

void QOXUnit::setDeckStatus(engine::Dictionary* owned)
{
    // An absent key keeps the stored deck number.
    if (engine::Ref* inDeck = getParameterObject(owned, 16)) {
        _parameter.in_deck = DataConverter::toInt(inDeck, 0);
    }
}

bool QOXUnit::isCollectEvoUnit(int mCardId) const
{
    bool colle = false;
    for (const auto& [id, collected] : _parameter.evo_list) {
        // The loop runs on after a match, so the last entry wins for a repeated id; an id not in
        // the list gives false.
        if (id == mCardId) {
            colle = collected;
        }
    }
    return colle;
}

bool QOXUnit::isFilterTarget() const
{
    return getCategory() != 1 && !isEquipTarget();
}

int QOXUnit::getSortOrderOfTopPriority() const
{
    // The order of the checks is the priority: category 1 gives 100 even for an equip target, and
    // an equip target gives 2 even when it is also a dedicated one.
    if (getCategory() == 1) {
        return 100;
    }
    if (isEquipTarget()) {
        return 2;
    }
    if (isDedicatedTarget()) {
        return 1;
    }
    return 0;
}

QOXEquipment* QOXUnit::getEquipmentByCategory(int category) const
{
    // A missing slot and an empty one both come back as null.
    auto found = _parameter.equipments.find(category);
    return found == _parameter.equipments.end() ? nullptr : found->second.get();
}

int QOXUnit::getEquipmentIdByCategory(int category) const
{
    QOXEquipment* equipment = getEquipmentByCategory(category);
    // An empty slot gives -1, which keeps it apart from equipment whose master id is still 0.
    return equipment ? equipment->getMaster().m_eq_id : -1;
}

void QOXUnit::setEquipmentByCategory(QOXEquipment* equipment, int category)
{
    // Creates the slot when it is missing; null empties it. Keep the category within 1 to 3, the
    // slots that isEquipped and calculationEqStatus look at.
    _parameter.equipments[category] = equipment;
}

bool QOXUnit::isEquipped() const
{
    return isEquipped(1) || isEquipped(2) || isEquipped(3);
}

int QOXUnit::getEquippedNum() const
{
    int count = 0;
    for (const auto& [category, equipment] : _parameter.equipments) {
        // Slots can exist with nothing in them, so the map's size would count too many.
        if (equipment) {
            ++count;
        }
    }
    return count;
}

QOXEquipment::Parameter QOXUnit::getEquipmentTotalParam() const
{
    QOXEquipment::Parameter total;
    for (const auto& [category, equipment] : _parameter.equipments) {
        if (!equipment) {
            continue;
        }
        // Takes the parameters as they stand, so calculationEqStatus has to run before the sum
        // means anything.
        const QOXEquipment::Parameter& p = equipment->getParameter();
        total.hp += p.hp;
        total.atk += p.atk;
        total.def += p.def;
        total.re += p.re;
        total.spd += p.spd;
    }
    return total;
}

void QOXUnit::setEquipmentDedicatedStatus(int mCardId)
{
    for (const auto& [category, equipment] : _parameter.equipments) {
        if (equipment) {
            // Each piece works out its own status for the given card, which need not be this
            // unit's.
            equipment->setDedicatedStatus(equipment->getDedicatedStatusByCardId(mCardId));
        }
    }
}

void QOXUnit::calculationEqStatus()
{
    for (int category = 1; category <= 3; ++category) {
        if (QOXEquipment* equipment = getEquipmentByCategory(category)) {
            // The bonus depends on the unit's card id, so the master id must be set by now.
            equipment->calculationStatus(_master.m_card_id);
        }
    }
}

std::string QOXUnit::getUnitInfoBySortType(int sortId) const
{
    const Parameter& p = _parameter;
    // The order is tied to sort ids 5 to 9 through the index sortId - 5, so id 7 shows def. Units
    // whose stats were not sent show 0 until calculationStatus has run.
    const int stats[] = {p.hp, p.atk, p.def, p.re, p.spd};
    switch (sortId) {
    case 1:
    case 4:
    case 10:
    case 20:
    case 21:
        return "Lv" + std::to_string(p.lv);
    case 2:
        return std::to_string(_master.rare);
    case 3:
        return std::to_string(p.cost);
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        // hp, atk, def, re, spd in the order of their sort ids.
        return std::to_string(stats[sortId - 5]);
    // A sort id with no case shows no text.
    default:
        return "";
    }
}
