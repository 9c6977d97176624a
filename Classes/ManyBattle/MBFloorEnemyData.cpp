#include "ManyBattle/MBFloorEnemyData.h"
