#pragma once

#include "Battle/Result/Base/BattleResultLayoutLayer.h"

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

#include <string>

// The panel over one mission square of the board: "light" marks the mission just cleared, "get"
// takes the panel off. The end of each of its timelines goes, with the panel as node, to the
// nearest ancestor that hears completions (the board).
class BeginnerMissionPanelLayer : public BattleResultLayoutLayer {
public:
    static constexpr const char* kLoaderName = "BeginnerMissionPanelLayer";
    static constexpr const char* kLayoutFile = "ccbi/beginnermission/BeginnerMissionPanelLayer.ccbi";
    static constexpr const char* kPictureFolder = "phtml/img/swf/beginnermission/panel";

    ENGINE_CREATE_FUNC(BeginnerMissionPanelLayer)

    ~BeginnerMissionPanelLayer() override;

    // The panel of mission `missionNo`, showing that mission's picture; null (with a log line)
    // when the file does not load as this class.
    static BeginnerMissionPanelLayer* createFromCcbi(int missionNo);
    // "phtml/img/swf/beginnermission/panel<n>.png".
    static std::string pictureOf(int missionNo);

    // "panelSprite", a sprite.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    engine::Sprite* getPanelSprite() const { return _panelSprite.get(); }
    void setPanelSprite(engine::Sprite* sprite) { _panelSprite = sprite; }

    std::string getDumpClassName() const override { return "BeginnerMissionPanelLayer"; }

private:
    engine::RefPtr<engine::Sprite> _panelSprite;
};
