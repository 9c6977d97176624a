#pragma once

#include "Battle/Result/Base/BattleResultLayoutLayer.h"

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

#include <string>

class BeginnerMissionData;

// The reward of the mission just cleared. Its layout plays its own "start" when it is read; once
// that has ended the reward waits for the player's tap. The end of each of its timelines goes,
// with this layer as node, to the nearest ancestor that hears completions (the board).
class BeginnerMissionGetItemLayer : public BattleResultLayoutLayer {
public:
    static constexpr const char* kLoaderName = "BeginnerMissionGetItemLayer";
    static constexpr const char* kLayoutFile = "ccbi/beginnermission/BeginnerMissionGetItemLayer.ccbi";
    static constexpr const char* kPictureFolder = "phtml/img/swf/beginnermission/item";

    ENGINE_CREATE_FUNC(BeginnerMissionGetItemLayer)

    ~BeginnerMissionGetItemLayer() override;

    // The reward of the record's mission; null (with a log line) without a record or when the
    // file does not load as this class.
    static BeginnerMissionGetItemLayer* createFromCcbiWithData(const BeginnerMissionData* data);
    // "phtml/img/swf/beginnermission/item<n>.png".
    static std::string pictureOf(int missionNo);

    // "itemSprite", a sprite.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    bool getRunAnimationFinish() const { return _runAnimationFinish; }
    void setRunAnimationFinish(bool finished) { _runAnimationFinish = finished; }
    engine::Sprite* getItemSprite() const { return _itemSprite.get(); }
    void setItemSprite(engine::Sprite* sprite) { _itemSprite = sprite; }

    std::string getDumpClassName() const override { return "BeginnerMissionGetItemLayer"; }

protected:
    // The end of "start" marks the reward as shown.
    void handleCompletion(const std::string& name, engine::Node* node) override;

private:
    engine::RefPtr<engine::Sprite> _itemSprite;
    bool _runAnimationFinish = false;
};
