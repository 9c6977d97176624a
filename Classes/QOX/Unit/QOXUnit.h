#pragma once

#include "QOX/Common/QOXContents.h"
#include "QOX/Equipment/QOXEquipment.h"

#include "engine/base/Ref.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Dictionary;
class Ref;
} // namespace engine

// One unit as the menu pages see it: the part from the local unit master table and the part the
// server sends for a unit the player owns. It works out the stats the server left at 0 from the
// level and growth type, adds what its equipment gives, and answers the icons', lists', filters'
// and sorts' questions.
class QOXUnit : public QOXContents {
public:
    // The master card id of the placeholder entry that lists use for an empty choice.
    static constexpr int PLACEHOLDER_M_CARD_ID = -100;

    struct Master {
        int m_card_id = 0;
        int rare = 1;
        int rare_max = 1;
        int attribute = 1;
        // 0 for an ordinary unit; other values are training-material kinds.
        int mate_type = 0;
        int move = 1;
        int atk_type = 1;
        // The normal level cap and the cap after limit break.
        int lv_max = 0;
        int lv_max_thr = 0;
        int cost = 0;
        int pic_id = 0;
        int sex = 0;
        int evo_flg = 0;
        int sort = 0;
        // At level 1, at lv_max and at lv_max_thr.
        int hp = 0, atk = 0, def = 0, re = 0, spd = 0;
        int hp_max = 0, atk_max = 0, def_max = 0, re_max = 0, spd_max = 0;
        int hp_max_thr = 0, atk_max_thr = 0, def_max_thr = 0, re_max_thr = 0, spd_max_thr = 0;
        int sell_point = 0;
        int hide_flg = 0;
        int evo_mate1_id = 0, evo_mate2_id = 0, evo_mate3_id = 0, evo_mate4_id = 0, evo_mate5_id = 0;
        // 1 early, 3 late, anything else linear.
        int grow = 0;
        long command1_id = 0, command2_id = 0, command3_id = 0, command4_id = 0;
        long leader_skill_id = 0;
        std::string name;
        std::string description;
        // "level#cost" entries joined by ",": the cost in the limit-break range.
        std::string cost_max_thr;
        float size = 0.0f;

        // The cost at the level: the last entry of the table (in text order) at or below the level,
        // else the master cost; the master cost alone when lv_max is above lv_max_thr.
        int getCostByLevel(int level) const;
    };

    struct EvoCondition {
        int evo_fulfill = 0;
        int evo_lack_mate = 0;
        int evo_lack_lv = 0;
        int evo_lack_point = 0;
    };

    struct Parameter {
        int lv = 1;
        int lv_max = 1;
        int skill_lv = 1;
        int m_eq_id = 0;
        int has = 0;
        int lock = 0;
        int evolution = 0;
        // 0 in no party; 1 and 2 party memberships.
        int in_deck = 0;
        int leader = 0;
        int cost = 0;
        int exp = 0;
        float per = 0.0f;
        std::string restExp;
        long long t_member_card_id = 0;
        long long t_member_eq_id = 0;
        int sell_ticket = 0;
        int disp_m_card_id = 0;
        // (m_card_id, colle) per entry of "evo_list", in its order.
        std::vector<std::pair<int, bool>> evo_list;
        int obtain_exp = 0;
        EvoCondition evo;
        int get_today = 0;
        int eq_open_num = 1;
        // 0 = not sent, to be computed.
        int hp = 0, atk = 0, def = 0, re = 0, spd = 0;
        int eq_lv = 0;
        int eq_hp = 0, eq_atk = 0, eq_def = 0, eq_re = 0, eq_spd = 0;
        std::string eq_name;
        int selection_number = 0;
        bool equip_target = false;
        bool dedicated_target = false;
        // Slot (1 weapon, 2 armour, 3 accessory) to its equipment, null for an empty slot.
        std::map<int, engine::RefPtr<QOXEquipment>> equipments;
    };

    static QOXUnit* create(int id);

    QOXUnit() = default;
    ~QOXUnit() override = default;

    void setParameter(engine::Dictionary* owned);
    void assignMasterCardId(engine::Dictionary* owned);
    void setMaster(engine::Dictionary* record);
    // Fills the cost, stats and equipment bonus still 0. A unit whose master record was never
    // read keeps what the server sent and computes no stats.
    void calculationStatus();
    void setLockStatus(engine::Dictionary* owned);
    void setDeckStatus(engine::Dictionary* owned);

    // The value under key n in decimal, else under its name, else null.
    static engine::Ref* getParameterObject(engine::Dictionary* owned, int n);
    // The name of key n; "" for 29 and numbers outside the table.
    static std::string getBackupOfParamaterkey(int n);

    // One stat at level `level` as the growth rules give it, from the level-1, lv_max and
    // lv_max_thr values.
    static int calculationParam(int base, int max, int maxThr, int lvMax, int lvMaxThr, int level, int grow);

    Master& getMaster() { return _master; }
    const Master& getMaster() const { return _master; }
    Parameter& getParameter() { return _parameter; }
    const Parameter& getParameter() const { return _parameter; }

    void setHasStatus(bool has) { _parameter.has = has ? 1 : 0; }
    bool isHas() const { return _parameter.has > 0; }
    void setLockStatus(bool locked) { _parameter.lock = locked ? 1 : 0; }
    bool isLocked() const { return _parameter.lock > 0; }
    void setEvolutionStatus(bool can) { _parameter.evolution = can ? 1 : 0; }
    bool canEvolution() const { return _parameter.evolution > 0; }
    bool isFulfillEvolution() const { return _parameter.evo.evo_fulfill > 0; }
    EvoCondition getEvoCondition() const { return _parameter.evo; }
    void setDeckStatus(int inDeck) { _parameter.in_deck = inDeck; }
    int getInDeckStatus() const { return _parameter.in_deck; }
    void setLeaderStatus(bool leader) { _parameter.leader = leader ? 1 : 0; }
    bool isLeader() const { return _parameter.leader > 0; }
    int getEquipId() const { return _parameter.m_eq_id; }
    int getSelectionNumber() const { return _parameter.selection_number; }
    void setSelectionNumber(int number) { _parameter.selection_number = number; }
    void resetSelectionNumber() { _parameter.selection_number = 0; }
    void setObtainExp(int exp) { _parameter.obtain_exp = exp; }
    int getObtainExp() const { return _parameter.obtain_exp; }
    bool isEquipTarget() const { return _parameter.equip_target; }
    void setEquipTarget(bool target) { _parameter.equip_target = target; }
    bool isDedicatedTarget() const { return _parameter.dedicated_target; }
    void setDedicatedTarget(bool target) { _parameter.dedicated_target = target; }

    bool isLimitBreak() const { return _master.lv_max < _master.lv_max_thr; }
    bool isLimitBroke() const { return _master.lv_max < _parameter.lv_max; }
    bool isLevelMax() const { return _parameter.lv >= _parameter.lv_max; }
    bool isGetToday() const { return _parameter.get_today == 1; }
    bool isCollectEvoUnit(int mCardId) const;
    int getCategory() const { return _master.m_card_id == PLACEHOLDER_M_CARD_ID ? 1 : 0; }
    bool isFilterTarget() const;
    // 100 placeholder, 2 equip target, 1 dedicated target, 0 other: larger goes first in every sort.
    int getSortOrderOfTopPriority() const;

    QOXEquipment* getEquipmentByCategory(int category) const;
    int getEquipmentIdByCategory(int category) const;
    void setEquipmentByCategory(QOXEquipment* equipment, int category);
    bool isEquipped() const;
    bool isEquipped(int category) const { return getEquipmentByCategory(category) != nullptr; }
    bool isEquippedMulti() const { return !_parameter.equipments.empty(); }
    int getEquippedNum() const;
    bool isFullEquipped() const { return getEquippedNum() >= _parameter.eq_open_num; }
    // The sums of hp, atk, def, re and spd over the equipment; every other field 0.
    QOXEquipment::Parameter getEquipmentTotalParam() const;
    void setEquipmentDedicatedStatus(int mCardId);
    void calculationEqStatus();

    std::string getUnitInfoBySortType(int sortId) const;

private:
    Master _master;
    Parameter _parameter;
    bool _hasMasterRecord = false;
};
