/*
 * Builds the reward layer from its layout and puts the cleared mission's picture on the sprite
 * bound during that read. The end of its own "start" timeline raises a flag that the board's
 * onTouchEnded reads before it lets a tap go on.
 */
#include "BiginnerMission/Direction/BeginnerMissionGetItemLayer.h"

#include "Battle/Result/Base/BattleResultPicture.h"
#include "BiginnerMission/Direction/BeginnerMissionData.h"
#include "BiginnerMission/Direction/BeginnerMissionGetItemLayerLoader.h"
#include "Core/Layout/MemberBinding.h"

#include "engine/scene/Sprite.h"

BeginnerMissionGetItemLayer::~BeginnerMissionGetItemLayer() = default;

BeginnerMissionGetItemLayer* BeginnerMissionGetItemLayer::createFromCcbiWithData(const BeginnerMissionData* data)
{
    if (data == nullptr) {
        return nullptr;
    }
    auto* layer = readFromCcbi<BeginnerMissionGetItemLayer>(kLayoutFile, kLoaderName,
                                                            BeginnerMissionGetItemLayerLoader::create());
    // A layout that binds no itemSprite still gives a layer; only the picture is skipped.
    if (layer != nullptr && layer->_itemSprite) {
        BattleResultPicture::setPicture(layer->_itemSprite.get(), pictureOf(data->getClearNo()));
    }
    return layer;
}

std::string BeginnerMissionGetItemLayer::pictureOf(int missionNo)
{
    return BeginnerMissionData::pictureOf(kPictureFolder, missionNo);
}

bool BeginnerMissionGetItemLayer::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node)
{
    if (target != this || memberName != "itemSprite") {
        return false;
    }
    return MemberBinding::bindAs(_itemSprite, node, kLoaderName, memberName);
}

void BeginnerMissionGetItemLayer::handleCompletion(const std::string& name, engine::Node* node)
{
    // Other names and other nodes leave the flag as it is. While it is false, the board ignores
    // taps on the reward.
    if (node == this && name == "start") {
        _runAnimationFinish = true;
    }
}
