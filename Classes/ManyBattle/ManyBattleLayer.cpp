#include "ManyBattle/ManyBattleLayer.h"

ManyBattleLayer::~ManyBattleLayer() = default;
