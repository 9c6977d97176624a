/*
 * Turns one floor object of the tower's JSON into a record, with defaults for absent keys so that
 * a sparse object still gives a complete floor. setup drives the rest: it stores the plain fields
 * through the setters, then replaces the enemy list and draws a background colour. The id
 * conversion is static and shared with the friend records, so both sides turn the same text into
 * the same number.
 */
#include "ManyBattle/MBFloorData.h"

#include "Core/Json/KWJSON.h"
#include "ManyBattle/MBFloorEnemiesData.h"
#include "ManyBattle/MBFloorEnemyData.h"
#include "QOX/Common/QOXDecimalId.h"

#include "engine/platform/Random.h"

#include <array>
#include <cstdio>

namespace {

// The background colours a floor draws from, in the order the draw numbers them.
constexpr std::array<engine::Color3B, 6> kBackgroundColors = {
    engine::Color3B(255, 0, 0),   engine::Color3B(0, 255, 0),   engine::Color3B(0, 0, 255),
    engine::Color3B(255, 0, 255), engine::Color3B(255, 127, 0), engine::Color3B(255, 255, 0),
};

} // namespace

MBFloorData::MBFloorData() = default;

MBFloorData::~MBFloorData() = default;

bool MBFloorData::init()
{
    _enemiesData = MBFloorEnemiesData::create();
    return true;
}

void MBFloorData::setEnemiesData(MBFloorEnemiesData* enemies)
{
    _enemiesData = enemies;
}

std::int64_t MBFloorData::floorIdFromText(const std::string& text)
{
    long long value = 0;
    if (!QOXDecimalId::fromText(text, value, true)) {
        return 0;
    }
    return static_cast<std::int64_t>(value);
}

void MBFloorData::setup(KWJSON* json)
{
    if (json == nullptr) {
        return;
    }
    setFloorID(floorIdFromText(json->getStringByKey("id", "0")));
    setFloorNumber(json->getIntegerByKey("number", 0));
    std::string name = json->getStringByKey("name", "");
    // Needs the number stored above: number 12 without a name gives "12F". The longest int,
    // -2147483648, takes 13 bytes with the F and the terminator, so 16 are enough.
    if (name.empty()) {
        char text[16];
        std::snprintf(text, sizeof text, "%dF", getFloorNumber());
        name = text;
    }
    setFloorName(name);
    setRewardName(json->getStringByKey("r_name", ""));
    setRewardPath(json->getStringByKey("r_path", ""));
    setAct(json->getIntegerByKey("act", kDefaultAct));
    setLocked(json->getIntegerByKey("locked", 0));
    // The server spells the cleared flag so.
    setCleared(json->getIntegerByKey("cleard", 0));
    setAlertNotOpen(json->getIntegerByKey("alert", 0));
    setType(static_cast<Type>(json->getIntegerByKey("type", 0)));
    setFloorSize(engine::Size(static_cast<float>(json->getIntegerByKey("w", kDefaultWidth)),
                              static_cast<float>(json->getIntegerByKey("h", kDefaultHeight))));
    setLast(json->getIntegerByKey("last", 0));
    setupForEnemies(json);
    applyRandomColorToBG();
}

void MBFloorData::setupForEnemies(KWJSON* json)
{
    if (json == nullptr) {
        return;
    }
    MBFloorEnemyData* boss = MBFloorEnemyData::create();
    boss->setMCardId(json->getIntegerByKey("boss_id", 0));
    boss->setAttr(json->getIntegerByKey("boss_attr", kDefaultBossAttr));
    boss->setNickname(json->getStringByKey("boss_name", ""));
    // A new list rather than an append, so a second setup leaves one boss, not two. The boss is
    // added even when the object names none; getBoss then gives a record with card id 0, not null.
    MBFloorEnemiesData* enemies = MBFloorEnemiesData::create();
    enemies->addEnemy(boss);
    setEnemiesData(enemies);
}

void MBFloorData::applyRandomColorToBG()
{
    // r / 2^31 lies in [0, 1), so the pick is one of the six colours, each as likely.
    const long draw = engine::Random::lrand48();
    // A draw of 1073741824 gives 0.5, and 0.5 * 6 is index 3, the fourth colour. The bound below
    // keeps the index inside the table should a draw reach 2^31.
    const auto pick = static_cast<std::size_t>(static_cast<double>(draw) / 2147483648.0 * 6.0);
    setImageColor(kBackgroundColors[pick < kBackgroundColors.size() ? pick : kBackgroundColors.size() - 1]);
}
