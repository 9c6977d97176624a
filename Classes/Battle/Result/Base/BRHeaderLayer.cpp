/*
 * Shows the map and stage names of the running result above the pages and lets the caption be
 * changed at any time. The labels are bound while the layout is read, so onEnter and changeText
 * find them set or null and skip the null ones.
 */
#include "Battle/Result/Base/BRHeaderLayer.h"

#include "Battle/Result/Base/BRHeaderLayerLoader.h"
#include "Battle/Result/Base/BattleResultData.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

BRHeaderLayer* BRHeaderLayer::createFromCcbi()
{
    return readFromCcbi<BRHeaderLayer>(kLayoutFile, kLoaderName, BRHeaderLayerLoader::create());
}

BRHeaderLayer::~BRHeaderLayer()
{
    releaseMember(_headerImage);
    releaseMember(_headerName);
    releaseMember(_mapName);
    releaseMember(_stageName);
}

void BRHeaderLayer::onEnter()
{
    BattleResultLayoutLayer::onEnter();
    const BattleResultData* data = runningResultData();
    // A missing result doesn't return early here: the empty text replaces whatever sample text the
    // layout holds. The caption isn't touched, so one set before entering stays.
    if (_mapName != nullptr) {
        _mapName->setString(data != nullptr ? data->getMapName() : "");
    }
    if (_stageName != nullptr) {
        _stageName->setString(data != nullptr ? data->getStageName() : "");
    }
}

bool BRHeaderLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == "headerImage") {
        return bindMember(_headerImage, node);
    }
    if (memberName == "headerName") {
        return bindMember(_headerName, node);
    }
    if (memberName == "mapName") {
        return bindMember(_mapName, node);
    }
    if (memberName == "stageName") {
        return bindMember(_stageName, node);
    }
    return false;
}

void BRHeaderLayer::changeText(const std::string& text)
{
    if (_headerName != nullptr) {
        _headerName->setString(text);
    }
}
