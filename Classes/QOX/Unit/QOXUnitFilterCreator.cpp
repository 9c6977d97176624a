/*
 * Turns a filter id into a new filter object, handed back as the base type so that a list can ask
 * isValid without knowing which rule it holds. The filters that test one fixed property work as
 * returned. Those built on a value list come back with no values added, so the caller has to fill
 * them through their concrete type before use.
 */
#include "QOX/Unit/QOXUnitFilterCreator.h"

#include "QOX/Unit/QOXUnitFilterAttr.h"
#include "QOX/Unit/QOXUnitFilterEqualLevelMax.h"
#include "QOX/Unit/QOXUnitFilterEvoImpossible.h"
#include "QOX/Unit/QOXUnitFilterEvoPossible.h"
#include "QOX/Unit/QOXUnitFilterEvoSpecialMate.h"
#include "QOX/Unit/QOXUnitFilterLocked.h"
#include "QOX/Unit/QOXUnitFilterMaterial.h"
#include "QOX/Unit/QOXUnitFilterMaterialType.h"
#include "QOX/Unit/QOXUnitFilterNoLocked.h"
#include "QOX/Unit/QOXUnitFilterNotMaterial.h"
#include "QOX/Unit/QOXUnitFilterOtherLevelMax.h"
#include "QOX/Unit/QOXUnitFilterRare.h"
#include "QOX/Unit/QOXUnitFilterSkill.h"
#include "QOX/Unit/QOXUnitFilterTodayGet.h"

QOXUnitFilter* QOXUnitFilterCreator::createFilter(int id)
{
    switch (id) {
    case ATTRIBUTE:
        // Created without any picked attribute; addAttribute supplies them afterwards, as addRare,
        // addMaterialType and addSkillID do for their filters.
        return QOXUnitFilterAttr::create();
    case RARE:
        return QOXUnitFilterRare::create();
    case LOCKED:
        return QOXUnitFilterLocked::create();
    case NO_LOCKED:
        return QOXUnitFilterNoLocked::create();
    case MATERIAL:
        return QOXUnitFilterMaterial::create();
    case NOT_MATERIAL:
        return QOXUnitFilterNotMaterial::create();
    case MATERIAL_TYPE:
        return QOXUnitFilterMaterialType::create();
    case EQUAL_LEVEL_MAX:
        return QOXUnitFilterEqualLevelMax::create();
    case OTHER_LEVEL_MAX:
        return QOXUnitFilterOtherLevelMax::create();
    case EVO_POSSIBLE:
        return QOXUnitFilterEvoPossible::create();
    case EVO_IMPOSSIBLE:
        return QOXUnitFilterEvoImpossible::create();
    case EVO_SPECIAL_MATE:
        return QOXUnitFilterEvoSpecialMate::create();
    case TODAY_GET:
        return QOXUnitFilterTodayGet::create();
    case SKILL:
        return QOXUnitFilterSkill::create();
    // An id outside the enum yields null, so callers must check before using the result.
    default:
        return nullptr;
    }
}
