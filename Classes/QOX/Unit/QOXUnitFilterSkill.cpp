/*
 * Accepts kind 5 materials before looking at the leader skill list.
 */
#include "QOX/Unit/QOXUnitFilterSkill.h"

#include "QOX/Unit/QOXUnit.h"

bool QOXUnitFilterSkill::isValid(QOXUnit* unit)
{
    return unit != nullptr && (unit->getMaster().mate_type == 5 || contains(unit->getMaster().leader_skill_id));
}
