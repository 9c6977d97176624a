#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Resource/Update/ProgressGauge.h"
#include "Resource/Update/TipsData.h"
#include "Resource/Update/UpdateTaskProgress.h"

#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"

#include <memory>
#include <string>

namespace Resource {

class UpdateProgress;

// The progress screen of the resource update, read from its layout file: the running step's name,
// a gauge with its percentage and count, a tip that changes on every tap, a floating tip
// character, a row of pictures that light up as the tasks finish, and at the end a finish
// confirmation whose button sends the player on as the title screen would.
class UpdateProgressLayer : public CCBCustomLayer,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner,
                            public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kLoaderName = "UpdateProgressLayer";
    static constexpr const char* kLayoutFile = "ccbi/download/ResourceUpdate.ccbi";
    // The finish button's tag in the layout.
    static constexpr int kFinishButtonTag = 1;
    // The tip character's float: up and down by this many points, each way in kFloatSeconds.
    static constexpr float kFloatHeight = 20.0f;
    static constexpr float kFloatSeconds = 2.0f;

    ENGINE_CREATE_FUNC(UpdateProgressLayer)

    // Null (with a log line) when the file is missing or its root is not this class.
    static UpdateProgressLayer* createFromCcbi();
    ~UpdateProgressLayer() override;

    // The custom layer's init, then the tips.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Not owned: the updater's.
    void setProgress(UpdateProgress* progress) { _progress = progress; }
    // Plays the timeline "finish" (the confirmation with its button).
    void displayFinished();
    // Where the finish button leads: the tutorial battle, a resumed battle or the web scene.
    void onFinishConfirmed();
    // Shows another random tip.
    void changeTips();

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
    engine::Label* getTipsText() const { return _tipsText.get(); }
    engine::Sprite* getTipsCharacter() const { return _tipsCharacter.get(); }
    engine::Node* getUnitNode() const { return _unitNode.get(); }
    engine::Node* getTaskProgressNode() const { return _taskProgressNode.get(); }
    UpdateTaskProgress* getTaskProgress() const { return _taskProgress.get(); }
    const TipsData* getTips() const { return _tips.get(); }

    std::string getDumpClassName() const override { return "UpdateProgressLayer"; }

private:
    // A new set of tips from their file, in place of the old.
    void initTipsData();
    void startTipsCharacterFloat();
    void addTaskProgress();

    ProgressGauge _gauge;
    engine::RefPtr<engine::Label> _tipsText;
    engine::RefPtr<engine::Sprite> _tipsCharacter;
    // Bound from the layout; nothing is placed in it.
    engine::RefPtr<engine::Node> _unitNode;
    engine::RefPtr<engine::Node> _taskProgressNode;
    engine::RefPtr<UpdateTaskProgress> _taskProgress;
    engine::RefPtr<engine::Label> _progressName;
    std::unique_ptr<TipsData> _tips;
    UpdateProgress* _progress = nullptr;
    bool _confirmed = false;
};

} // namespace Resource
