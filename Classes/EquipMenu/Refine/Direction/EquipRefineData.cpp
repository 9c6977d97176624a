/*
 * Copies the refine result's JSON values into plain members in one pass, so the getters do not
 * need the document afterwards.
 */
#include "EquipMenu/Refine/Direction/EquipRefineData.h"

#include "Core/Json/KWJSON.h"

EquipRefineData::~EquipRefineData() = default;

void EquipRefineData::setup(KWJSON* document)
{
    // Holds the document, or the empty one made for null, until the reading is done. If no empty
    // one can be made, the members keep their values.
    const engine::RefPtr<KWJSON> held(document != nullptr ? document : KWJSON::create());
    KWJSON* json = held.get();
    if (json == nullptr) {
        return;
    }
    _resultUrl = json->getStringByKey("RESULT_URL", "");
    _isSuccess = json->getIntegerByKey("IS_SUCCESS", 0);
    _equipId = json->getIntegerByKey("M_EQ_ID", 0);
    _name = json->getStringByKey("M_EQ_NAME", "");
    _maxLv = json->getIntegerByKey("LV_MAX", 0);
    struct Value {
        const char* key;
        int* member;
    };
    // A missing key writes 0 over the member, so a second setup() leaves no number from the first.
    for (const Value& value : {Value{"B_LV", &_beforeLv}, Value{"B_HP", &_beforeHp}, Value{"B_ATK", &_beforeAtk},
                               Value{"B_DEF", &_beforeDef}, Value{"B_RE", &_beforeRecover}, Value{"B_SPD", &_beforeSpd},
                               Value{"A_LV", &_afterLv}, Value{"A_HP", &_afterHp}, Value{"A_ATK", &_afterAtk},
                               Value{"A_DEF", &_afterDef}, Value{"A_RE", &_afterRecover}, Value{"A_SPD", &_afterSpd},
                               Value{"NUM", &_num}}) {
        *value.member = json->getIntegerByKey(value.key, 0);
    }
}
