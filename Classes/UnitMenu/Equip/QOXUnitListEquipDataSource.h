#pragma once

#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Unit/QOXUnit.h"
#include "UnitMenu/List/QOXUnitListDataSource.h"

#include "engine/base/Ref.h"

class KWJSON;

// What the equipment target page knows besides the unit list: the one owned equipment being given
// (its master record and stats worked out), the unit that wears it now, and, after a set or unset
// reply, the chosen unit as it was and as the server says it is now, with whether to show the two
// side by side. The wearer and the units the equipment is dedicated to are marked so that they
// sort to the top of the list.
class QOXUnitListEquipDataSource : public QOXUnitListDataSource {
public:
    static constexpr const char* kEquipmentKey = "equipment";
    static constexpr const char* kEquipedCardIdKey = "equiped_card_id";

    ENGINE_CREATE_FUNC(QOXUnitListEquipDataSource)

    QOXUnitListEquipDataSource() = default;
    ~QOXUnitListEquipDataSource() override;

    // The unit list, then the equipment, its wearer and the units it is dedicated to.
    void setup(KWJSON* json) override;

    virtual QOXEquipment* getEquipment() const { return _equipment.get(); }
    virtual long long getEquipedCardId() const { return _equipedCardId; }
    virtual QOXUnit* getBeforeUnit() const { return _beforeUnit.get(); }
    virtual QOXUnit* getAfterUnit() const { return _afterUnit.get(); }
    virtual int getShowResult() const { return _showResult; }

    // The listed unit whose member card id is the wearer's; null when none is.
    QOXUnit* getEquipedUnit() const;
    bool isNeedToShowResult() const { return _showResult == 1; }

    // The equipment of the reply's object (null when the reply holds no object there), with its
    // master record and every stat the server left at 0 worked out.
    void setupEquipment(KWJSON* object);
    // The wearer's member card id; a listed wearer is marked as the equip target, and the
    // equipment's dedicated status is taken for it.
    void setupEquipedUnit(KWJSON* json);
    // For dedicated equipment, every listed unit it is dedicated to is marked.
    void setupDedicatedUnit();
    // A set or unset reply: whether to show the result, the unit as it is now ("after") and, for
    // it, the listed unit as it was. Nothing for null.
    void setupInResultData(KWJSON* json);

private:
    engine::RefPtr<QOXEquipment> _equipment;
    long long _equipedCardId = 0;
    engine::RefPtr<QOXUnit> _beforeUnit;
    engine::RefPtr<QOXUnit> _afterUnit;
    int _showResult = 0;
};
