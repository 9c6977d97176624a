#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"

#include <string>

// One drop that a result knocked out of its target: what it is, who dropped it, and how many of
// it each collector receives (target numbers and drop counts are parallel arrays of Integers).
class BattleResultDropItemData : public engine::Ref {
public:
    enum ActionDropItemType : int {
        ACTION_DROP_ITEM_TYPE_HP = 1,
        ACTION_DROP_ITEM_TYPE_MP = 2,
    };

    ENGINE_CREATE_FUNC(BattleResultDropItemData)

    ~BattleResultDropItemData() override;

    // Creates both arrays; false when they cannot be made.
    virtual bool init();
    virtual int getType() const { return _type; }
    virtual void setType(int type) { _type = type; }
    virtual int getDropperNumber() const { return _dropperNumber; }
    virtual void setDropperNumber(int number) { _dropperNumber = number; }
    virtual engine::Array* getTargetNumber() const { return _targetNumbers.get(); }
    virtual engine::Array* getDropCount() const { return _dropCounts.get(); }

    // Replace the contents with those of the given array; null empties them.
    void setTargetNumber(const engine::Array* numbers);
    void setDropCount(const engine::Array* counts);

    // The sum of every drop count (entries that are not numbers count 0); 0 when there are none.
    int getAllDropCount() const;
    // The drop count at the place of the first target equal to the number; 0 when the number is not
    // a target or has no count beside it.
    int dropCountTotalWithTargetNumber(int number) const;

    std::string description() const;

private:
    int _type = 0;
    int _dropperNumber = 0;
    engine::RefPtr<engine::Array> _targetNumbers;
    engine::RefPtr<engine::Array> _dropCounts;
};
