#include "Battle/Result/PvP/PvPBattleResultLayer.h"

#include "Battle/Result/PvP/PvPBattleResultLayerLoader.h"

PvPBattleResultLayer* PvPBattleResultLayer::createFromCcbi()
{
    return readFromCcbi<PvPBattleResultLayer>(kLayoutFile, kLoaderName, PvPBattleResultLayerLoader::create());
}

void PvPBattleResultLayer::onEnter()
{
    KWLayer::onEnter();
}

void PvPBattleResultLayer::handleCompletion(const std::string& name, engine::Node* node)
{
    if (node != this) {
        return;
    }
    if (name == "start") {
        runTimeline("end");
        return;
    }
    if (name == "end") {
        endResult();
    }
}
