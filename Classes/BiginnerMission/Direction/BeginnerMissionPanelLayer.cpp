/*
 * Builds one square's panel from the layout and gives it the picture of the mission number passed
 * in. It keeps no number and no state of its own: the board finds it by tag under the item node
 * and starts its timelines.
 */
#include "BiginnerMission/Direction/BeginnerMissionPanelLayer.h"

#include "Battle/Result/Base/BattleResultPicture.h"
#include "BiginnerMission/Direction/BeginnerMissionData.h"
#include "BiginnerMission/Direction/BeginnerMissionPanelLayerLoader.h"
#include "Core/Layout/MemberBinding.h"

#include "engine/scene/Sprite.h"

BeginnerMissionPanelLayer::~BeginnerMissionPanelLayer() = default;

BeginnerMissionPanelLayer* BeginnerMissionPanelLayer::createFromCcbi(int missionNo)
{
    auto* panel =
        readFromCcbi<BeginnerMissionPanelLayer>(kLayoutFile, kLoaderName, BeginnerMissionPanelLayerLoader::create());
    // The sprite is bound during the read above; if the layout has none, the panel is returned
    // without a picture.
    if (panel != nullptr && panel->_panelSprite) {
        BattleResultPicture::setPicture(panel->_panelSprite.get(), pictureOf(missionNo));
    }
    return panel;
}

std::string BeginnerMissionPanelLayer::pictureOf(int missionNo)
{
    return BeginnerMissionData::pictureOf(kPictureFolder, missionNo);
}

bool BeginnerMissionPanelLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this || memberName != "panelSprite") {
        return false;
    }
    return MemberBinding::bindAs(_panelSprite, node, kLoaderName, memberName);
}
