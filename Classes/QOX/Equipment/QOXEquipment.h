#pragma once

#include "QOX/Common/QOXContents.h"

#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

// One piece of equipment (weapon, armour or accessory) as the menu pages show it: the master part
// from the local equipment table and the player's own copy from the server. Stats the server left
// at 0 are filled from the level curve on request; values the server sent always win.
class QOXEquipment : public QOXContents {
public:
    struct Master {
        int m_eq_id = 0;
        int sort = 0;
        int rare = 1;
        int type = 0;
        int eqtype = 0;
        // Slot: 1 weapon, 2 armour, 3 accessory.
        int category = 0;
        int def_poison = 0;
        int def_paralysis = 0;
        int def_sleep = 0;
        int def_petrify = 0;
        int def_silence = 0;
        int lv_max = 0;
        // At level 0.
        int hp = 0, atk = 0, def = 0, re = 0, spd = 0;
        // At lv_max.
        int hp_max = 0, atk_max = 0, def_max = 0, re_max = 0, spd_max = 0;
        // The dedicated set, at level 0 and at lv_max.
        int sp_hp = 0, sp_atk = 0, sp_def = 0, sp_re = 0, sp_spd = 0;
        int sp_hp_max = 0, sp_atk_max = 0, sp_def_max = 0, sp_re_max = 0, sp_spd_max = 0;
        std::string name;
        std::string desc;
        // Master ids of the units the equipment is dedicated to; empty for none.
        std::vector<int> m_card_ids;
    };

    struct Parameter {
        int level = 0;
        int hp = 0, atk = 0, def = 0, re = 0, spd = 0;
        int in_deck = 0;
        // The wearer's master id; 0 or less when nobody wears it.
        int m_card_id = 0;
        // Set by the equipment set page: 0 not involved, 1 worn by the unit in edit, 2 worn by it
        // and picked, 3 not worn by it and picked.
        int equipped_status = 0;
        int sp_hp = 0, sp_atk = 0, sp_def = 0, sp_re = 0, sp_spd = 0;
        long long t_member_eq_id = 0;
        // 0 not dedicated, 1 dedicated to the unit in view, 2 dedicated to others.
        int dedicated_status = 0;
    };

    static QOXEquipment* create(int id);

    QOXEquipment() = default;
    ~QOXEquipment() override = default;

    void setMaster(engine::Dictionary* record);
    void setParameter(engine::Dictionary* owned);
    void assignMasterEquipmentId(engine::Dictionary* owned);

    const Master& getMaster() const { return _master; }
    Master& getMaster() { return _master; }
    Parameter& getParameter() { return _parameter; }
    const Parameter& getParameter() const { return _parameter; }

    int getEquippedUnitMasterId() const { return _parameter.m_card_id; }
    bool isEquipped() const { return _parameter.m_card_id > 0; }
    int getEquippedStatus() const { return _parameter.equipped_status; }
    void setEquippedStatus(int status) { _parameter.equipped_status = status; }
    int getDedicatedStatus() const { return _parameter.dedicated_status; }
    void setDedicatedStatus(int status) { _parameter.dedicated_status = status; }
    bool isDedicated() const { return !_master.m_card_ids.empty(); }
    int getDedicatedStatusByCardId(int unitMasterId) const;

    // One stat at a level: the level-0 value at 0, the max at lv_max, else the straight line
    // between them in single precision. A cap of 0 or below has no line, so every level gives the
    // level-0 value.
    static int calculationParam(int max, int base, int lvMax, int level);
    // The curve stats of the record's own level, every other field 0.
    Parameter getCalculationParam() const;
    // Fills every normal and dedicated stat still 0 from the curve.
    void calculationStatusSeparate();
    // Fills the normal stats still 0, from the dedicated curve when the equipment is dedicated to
    // the wearer.
    void calculationStatus(int unitMasterId);
    void calculationStatus() { calculationStatus(_parameter.m_card_id); }

    // The text under the icon for a list sorted by the sort id.
    std::string getEquipmentInfoBySortType(int sortId) const;

private:
    Master _master;
    Parameter _parameter;
};
