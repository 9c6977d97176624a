/*
 * Reads the cover through the shared layout reader with this class's own loader, and passes a null
 * result on to the caller.
 */
#include "Battle/Stage/BattleHideCommandLayer.h"

#include "Battle/Stage/BattleDirectionSupport.h"
#include "Battle/Stage/BattleHideCommandLayerLoader.h"

BattleHideCommandLayer* BattleHideCommandLayer::createFromCcbi()
{
    return BattleDirectionSupport::readLayout<BattleHideCommandLayer>(kLayoutFile, kLoaderName,
                                                                      BattleHideCommandLayerLoader::create());
}
