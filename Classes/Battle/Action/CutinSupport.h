#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

#include "engine/base/Geometry.h"

#include <string>

namespace engine {
class Sprite;
}

class BattleLayerEffect;

// What the speech balloon and the cut-ins share: their pictures come from the battle's image
// folder.
namespace CutinSupport {

// What the icon motion creator makes (the idling icon motion for id 1).
using PortraitMotion = BattleCharacterMotion;

// "images/battle/<file>" as the resources manager joins it.
std::string battleImage(const std::string& file);
// Character numbers above 10 are enemies.
bool isEnemyNumber(int number);
// The stage layer's visible size for fit-top; zero without a stage.
engine::Size stageVisibleSize();
// The battle picture, or an empty sprite when it does not load, so the cut-in keeps its shape.
engine::Sprite* pictureOrEmpty(const std::string& file);
// The executor's face: an idling icon motion set up for the executor's view, not waited for, its
// skeleton at the origin of the node it plays on at `scale`; null when none can be made.
PortraitMotion* createPortrait(BattleLayerEffect* effect, int executor, const engine::Vec2& scale);

} // namespace CutinSupport
