#pragma once

#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

class QOXUnit;

// Helpers around single units: fully set-up units from a dictionary or a bare master card id, the
// texts of a unit's skill, whether the player owns the materials of an evolution, and which units
// a material serves.
class QOXUnitHelper {
public:
    // Owned part, master id, master record and stats; null for a null dictionary.
    static QOXUnit* createUnit(engine::Dictionary* owned, int id);
    // A level-1 unit of the master card id that shows its picture (for materials and evolution
    // targets the player does not own).
    static QOXUnit* createUnitByMateId(int mCardId, int id);

    // The command record of the unit's skill, or null.
    static engine::Dictionary* getSkill(QOXUnit* unit);
    // "Lv.<level> <name>", or the fallback when the record has no name.
    static std::string generateSkillName(engine::Dictionary* record, int skillLevel, const std::string& fallback);
    static std::string generateSkillName(QOXUnit* unit, const std::string& fallback);
    // The skill message with each "#" replaced by its value at the skill level: base value j plus
    // increase j times (level - 1); the fallback without a record or message.
    static std::string generateSkillDesc(engine::Dictionary* record, int skillLevel, const std::string& fallback);
    static std::string generateSkillDesc(QOXUnit* unit, const std::string& fallback);

    // Whether the possession (master card id in decimal to the number owned) holds every
    // material of the evolution record, each as often as the record names it.
    static bool hasEnoughEvoMates(engine::Dictionary* possession, engine::Dictionary* evolution);
    // The units that use the material to evolve, ascending, each once.
    static std::vector<int> getMCardIdsByEvoMateId(int mCardId);
};
