/*
 * Keeps a list without null entries, because addEnemy drops null, so a null from getEnemy, and
 * hence from getBoss, means the index lies outside the list.
 */
#include "ManyBattle/MBFloorEnemiesData.h"

#include "ManyBattle/MBFloorEnemyData.h"

MBFloorEnemiesData::MBFloorEnemiesData() = default;

MBFloorEnemiesData::~MBFloorEnemiesData() = default;

void MBFloorEnemiesData::addEnemy(MBFloorEnemyData* enemy)
{
    if (enemy != nullptr) {
        _enemies.emplace_back(enemy);
    }
}

MBFloorEnemyData* MBFloorEnemiesData::getEnemy(int index) const
{
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    return _enemies[static_cast<std::size_t>(index)].get();
}
