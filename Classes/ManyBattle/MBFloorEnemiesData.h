#pragma once

#include "ManyBattle/MBFloorEnemyData.h"

#include "engine/base/Ref.h"

#include <vector>


// The enemies of one tower floor in order; the first is the floor's boss. Holds each enemy.
class MBFloorEnemiesData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(MBFloorEnemiesData)

    MBFloorEnemiesData();
    ~MBFloorEnemiesData() override;

    // Always succeeds; the list starts empty.
    virtual bool init() { return true; }

    // Appends the enemy; null adds nothing.
    void addEnemy(MBFloorEnemyData* enemy);
    // Null outside the list.
    MBFloorEnemyData* getEnemy(int index) const;
    // Enemy 0; null for an empty list.
    MBFloorEnemyData* getBoss() const { return getEnemy(0); }
    int count() const { return static_cast<int>(_enemies.size()); }

private:
    std::vector<engine::RefPtr<MBFloorEnemyData>> _enemies;
};
