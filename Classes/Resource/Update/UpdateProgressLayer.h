#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Resource/Update/ProgressGauge.h"

#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"

#include <string>

namespace Resource {

class UpdateProgress;

// The progress screen of the resource update, read from its layout file: the running step's name,
// a gauge with its percentage and count, and at the end a finish confirmation whose button sends
// the player on as the title screen would.
class UpdateProgressLayer : public CCBCustomLayer,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner,
                            public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kLoaderName = "UpdateProgressLayer";
    static constexpr const char* kLayoutFile = "ccbi/download/ResourceUpdate.ccbi";
    // The finish button's tag in the layout.
    static constexpr int kFinishButtonTag = 1;

    ENGINE_CREATE_FUNC(UpdateProgressLayer)

    // Null (with a log line) when the file is missing or its root is not this class.
    static UpdateProgressLayer* createFromCcbi();
    ~UpdateProgressLayer() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Not owned: the updater's.
    void setProgress(UpdateProgress* progress) { _progress = progress; }
    // Plays the timeline "finish" (the confirmation with its button).
    void displayFinished();
    // Where the finish button leads: the tutorial battle, a resumed battle or the web scene.
    void onFinishConfirmed();

    // "12.5%": the rate x 100 with one decimal.
    static std::string percentText(float rate);
    // "3/10".
    static std::string countText(int current, int maximum);

    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;

    engine::Label* getGaugePercent() const { return _gauge.getPercent(); }
    engine::Label* getFileCount() const { return _gauge.getCount(); }
    engine::Label* getProgressName() const { return _progressName.get(); }
    engine::Sprite* getGaugeBar() const { return _gauge.getBar(); }

    std::string getDumpClassName() const override { return "UpdateProgressLayer"; }

private:
    ProgressGauge _gauge;
    engine::RefPtr<engine::Label> _progressName;
    UpdateProgress* _progress = nullptr;
    bool _confirmed = false;
};

} // namespace Resource
