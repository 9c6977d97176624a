#pragma once

#include "engine/base/Ref.h"

#include <vector>

// The items dropped and collected in the running battle: per drop its item type (1 HP item, 2 MP
// item), the character that dropped it, how many and the character that collects them.
class BattleDropItem : public engine::Ref {
public:
    struct DropData {
        int itemType = 0;
        int dropperNumber = 0;
        int count = 0;
        int collectorNumber = 0;

        bool operator==(const DropData&) const = default;
    };

    ENGINE_CREATE_FUNC(BattleDropItem)

    ~BattleDropItem() override;

    // Empties the list.
    virtual bool init();

    void addDropData(int type, int count, int dropper, int collector);
    void clear() { _drops.clear(); }

    // The summed counts of the collector's drops of the type, saturated to the int range; 0 when
    // there are none. Note the order: collector first, then type.
    int getTotalCountWithTypeAndCollectorNumber(int collector, int type) const;
    // The drops of the collector (dropper), in list order.
    std::vector<DropData> getDropDataByCollectorNumber(int number) const;
    std::vector<DropData> getDropDataByDropperNumber(int number) const;

private:
    std::vector<DropData> _drops;
};
