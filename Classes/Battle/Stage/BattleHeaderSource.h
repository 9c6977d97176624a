#pragma once

#include "Battle/Stage/BattleHeaderItem.h"

#include "engine/base/Geometry.h"

#include <vector>

// Which counters a stage header shows and where, by the stage's "head_ui" set.
class BattleHeaderSource {
public:
    enum Tag : int {
        TAG_SILVER_COIN = 1,
        TAG_MANA = 2,
        TAG_TRESURE_BOX = 3,
        TAG_TIME = 4,
    };
    // The stage's "head_ui" value.
    using Set = int;

    // One counter: its tag, look and place in the header.
    struct Pack {
        Tag tag = TAG_SILVER_COIN;
        BattleHeaderItem::Config config;
        engine::Vec2 position;
    };

    virtual ~BattleHeaderSource() = default;

    // The packs of the set, in drawing order, in place of the list's contents.
    void collect(Set set, std::vector<Pack>& list) const;

    // The battle's data says auto battle; false without a battle.
    static bool isAutoBattle();

    static Pack packSilver(const engine::Vec2& position);
    static Pack packMana(const engine::Vec2& position);
    static Pack packBox(const engine::Vec2& position);
    static Pack packTime(const engine::Vec2& position);

private:
    static void setEmpty(std::vector<Pack>& list);
    static void setAll(std::vector<Pack>& list);
    static void setTimeOnly(std::vector<Pack>& list);
    static void setBasic(std::vector<Pack>& list);
    static Pack pack(Tag tag, const char* icon, float scale, const engine::Vec2& position);
};
