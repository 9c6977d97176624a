/*
 * Turns a stage's set number into the list of counters to show, each with its look and position.
 * collect chooses one of four layouts, and each of them replaces the whole list. The layouts are
 * put together from the four public pack functions, which share one font size and alignment
 * through pack. Only the basic layout depends on whether the battle is an auto battle.
 */
#include "Battle/Stage/BattleHeaderSource.h"

#include "Battle/BattleDataManager.h"
#include "Battle/Step/BattleStepContext.h"

namespace {

constexpr int kFontSize = 15;
constexpr int kAlignRight = 2;

} // namespace

bool BattleHeaderSource::isAutoBattle()
{
    BattleDataManager* data = BattleStepContext::dataManager();
    return data != nullptr && data->isAutoBattle();
}

void BattleHeaderSource::collect(Set set, std::vector<Pack>& list) const
{
    // Sets 2 and 5 show no counters, 3 shows all four and 4 the time alone. Any other number, such
    // as 0, 1 or an unknown one, gets the basic layout.
    switch (set) {
    case 2:
    case 5:
        setEmpty(list);
        break;
    case 3:
        setAll(list);
        break;
    case 4:
        setTimeOnly(list);
        break;
    default:
        setBasic(list);
        break;
    }
}

BattleHeaderSource::Pack BattleHeaderSource::pack(Tag tag, const char* icon, float scale, const engine::Vec2& position)
{
    Pack pack;
    pack.tag = tag;
    pack.config.iconPath = icon;
    pack.config.iconScale = scale;
    pack.config.fontSize = kFontSize;
    pack.config.alignment = kAlignRight;
    pack.position = position;
    return pack;
}

BattleHeaderSource::Pack BattleHeaderSource::packSilver(const engine::Vec2& position)
{
    return pack(TAG_SILVER_COIN, "images/common/coin1.png", 0.6f, position);
}

BattleHeaderSource::Pack BattleHeaderSource::packMana(const engine::Vec2& position)
{
    return pack(TAG_MANA, "images/common/mana.png", 0.6f, position);
}

BattleHeaderSource::Pack BattleHeaderSource::packBox(const engine::Vec2& position)
{
    return pack(TAG_TRESURE_BOX, "images/common/item_box.png", 0.2f, position);
}

BattleHeaderSource::Pack BattleHeaderSource::packTime(const engine::Vec2& position)
{
    return pack(TAG_TIME, "images/common/heart1.png", 0.7f, position);
}

void BattleHeaderSource::setEmpty(std::vector<Pack>& list)
{
    list.clear();
}

void BattleHeaderSource::setAll(std::vector<Pack>& list)
{
    // Two rows of two: time and boxes at y 68, silver and mana at y 38, in columns at x 74 and
    // 214.
    list = {packTime(engine::Vec2(74.0f, 68.0f)), packBox(engine::Vec2(214.0f, 68.0f)),
            packSilver(engine::Vec2(74.0f, 38.0f)), packMana(engine::Vec2(214.0f, 38.0f))};
}

void BattleHeaderSource::setTimeOnly(std::vector<Pack>& list)
{
    list = {packTime(engine::Vec2(74.0f, 52.0f))};
}

void BattleHeaderSource::setBasic(std::vector<Pack>& list)
{
    // The auto battle's counters stand 116 and 104 apart instead of 140, which is why the last one
    // ends up at x 284 and not 354.
    if (isAutoBattle()) {
        list = {packSilver(engine::Vec2(64.0f, 52.0f)), packMana(engine::Vec2(180.0f, 52.0f)),
                packBox(engine::Vec2(284.0f, 52.0f))};
        return;
    }
    list = {packSilver(engine::Vec2(74.0f, 52.0f)), packMana(engine::Vec2(214.0f, 52.0f)),
            packBox(engine::Vec2(354.0f, 52.0f))};
}
