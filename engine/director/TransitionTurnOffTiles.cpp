/*
 * Starts the scene change by running a tile-switching grid action, lasting as long as the
 * transition, on the outgoing scene.
 */
#include "engine/director/TransitionTurnOffTiles.h"

#include "engine/actions/GridEffect.h"
#include "engine/director/Director.h"

namespace engine {

TransitionTurnOffTiles* TransitionTurnOffTiles::create(float duration, Scene* scene)
{
    return createWithInit<TransitionTurnOffTiles>(duration, scene);
}

void TransitionTurnOffTiles::startTransition()
{
    // Square tiles, twelve rows high.
    Size win = Director::getInstance()->getWinSize();
    float rows = 12.0f;
    // Cut to whole tiles: 1136 by 640 gives 21.3, so 21 columns; without a height it is 12.
    float columns = win.height > 0.0f ? static_cast<float>(static_cast<int>(rows * win.width / win.height)) : rows;
    _outScene->runAction(GridEffect::createTurnOffTiles(_duration, Size(columns, rows)));
}

} // namespace engine
