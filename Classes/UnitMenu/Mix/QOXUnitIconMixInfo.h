#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>

class ActionSynchronizer;

// The training lists' marks on a unit icon, hung on it as its custom info node: the experience
// the unit would give as material, centred at the icon's foot; a skill mark in the top-right
// corner when the unit shares the base unit's skill; and a white shine whose slow pulse runs in
// step with every other pulsing icon of the page through the page's synchronizer.
class QOXUnitIconMixInfo : public engine::Node {
public:
    static constexpr int kTagExpLabel = 100;
    static constexpr int kTagSkillMark = 101;
    static constexpr int kTagShine = 102;
    static constexpr int kTagShineAction = 1;
    static constexpr const char* kFontFile = "fonts/mplus-1c-bold.ttf";
    static constexpr const char* kSkillMarkFile = "phtml/sp/image/com/skill_icon.png";
    static constexpr const char* kShineFile = "phtml/img/qox/common/unit_icon_white.png";

    ENGINE_CREATE_FUNC(QOXUnitIconMixInfo)

    QOXUnitIconMixInfo() = default;
    ~QOXUnitIconMixInfo() override;

    bool init() override { return engine::Node::init(); }

    void setActionSynchronizer(ActionSynchronizer* synchronizer);
    ActionSynchronizer* getActionSynchronizer() const { return _synchronizer.get(); }

    // Sizes the node to the icon and places the number and the mark, made on first use.
    void setup(const engine::Size& iconSize, const std::string& text, bool skillMark);
    void setupExpLabel(const engine::Size& size, const std::string& text);
    void setupSkillMark(const engine::Size& size, bool visible);
    // Nothing before the number exists.
    void setExpColor(const engine::Color3B& colour);
    // Shows or hides the shine; the pulse starts only when a hidden shine is shown.
    void setupSkillShineAnimation(const engine::Size& size, bool visible);
    void playSkillUpAnimation();

    std::string getDumpClassName() const override { return "QOXUnitIconMixInfo"; }

private:
    engine::RefPtr<ActionSynchronizer> _synchronizer;
};
