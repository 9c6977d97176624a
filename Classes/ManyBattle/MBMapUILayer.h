#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "ManyBattle/MBFloorObserver.h"
#include "ManyBattle/MBTower.h"

#include "engine/base/Ref.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <string>

class MBFloorData;
class MBMapUILayerObserver;
class ManyBattleDataSource;

// The tower page's map: the scrolling tower of the selected difficulty over a background that
// follows the scroll at a small fraction of its speed, the aurora once the top floor is open, the
// reset-time banner, the difficulty button and the back, reward, how-to and exchange buttons. The
// buttons and the tower's floor taps go to the observer; while the tower plays its opening show
// the map takes every touch, so nothing can be pressed half-way through it.
class MBMapUILayer : public CCBCustomLayer,
                     public MBFloorObserver,
                     public engine::MemberVariableAssigner,
                     public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "MBMapUILayer";
    static constexpr const char* kLayoutFile = "ccbi/manyBattle/MBMapUILayer.ccbi";
    static constexpr const char* kAuroraFile = "ccbi/manyBattle/MBAurora.ccbi";
    static constexpr const char* kAuroraName = "AuroraCcb";
    // The tower's tag in the stage list.
    static constexpr int kTowerTag = MBTower::kTag;
    // The stage list is this much lower than the map, for the map's own bar.
    static constexpr float kStageListShortening = 90.0f;
    // The background moves this share of the tower's scroll.
    static constexpr float kBackgroundScrollRate = 0.04f;
    static constexpr float kDesignHeight = 960.0f;

    ENGINE_CREATE_FUNC(MBMapUILayer)

    MBMapUILayer() = default;
    ~MBMapUILayer() override;

    // The map read from its layout file; null (with a log line) without the file or when its root
    // is of another class.
    static MBMapUILayer* createFromCcbi();

    bool init() override;
    // The stage list's height, the gradient's starting height, the per-frame background movement
    // and the touch blocker.
    void onEnter() override;
    void onExit() override;

    // The tower, the reset banner, the difficulty button and the aurora, in this order; null does
    // nothing.
    using engine::Node::update;
    void update(ManyBattleDataSource* dataSource);
    void updateTower(ManyBattleDataSource* dataSource);
    void updateResetTime(ManyBattleDataSource* dataSource);
    void updateDifficultyButton(ManyBattleDataSource* dataSource);
    void updateBackgroundAuroraEffect(ManyBattleDataSource* dataSource);
    // Of the difficulty node's control buttons only the one tagged with the difficulty shows.
    void changeDifficulty(int difficulty);
    // The stage list's tower, made (with the stage list's size) when it has none; null without a
    // stage list.
    MBTower* getOrCreateTower();
    void startLockedAnimationOfFloor(int number);

    // The background's place for the tower's scroll now.
    void updateBG(float dt);
    // The starting height the background's movement is measured from.
    float getGradientStartY() const { return _gradientStartY; }

    // The tower's floor observer: the floor goes to the observer.
    void onTappedFloor(MBFloorData* floor) override;

    // Claims the touch (so nothing else hears it) only while the map is shown and the tower's
    // opening show runs.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void actionOfBackButton(engine::Ref* sender);
    void actionOfRewardButton(engine::Ref* sender);
    void actionOfHowtoButton(engine::Ref* sender);
    void actionOfExchangeButton(engine::Ref* sender);
    void actionOfDifficultyButton(engine::Ref* sender);

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // Not retained.
    virtual MBMapUILayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(MBMapUILayerObserver* observer) { _observer = observer; }
    virtual engine::Node* getStageList() const { return _stageList.get(); }
    virtual engine::Sprite* getRestSprite() const { return _restSprite.get(); }
    virtual engine::Label* getResetLabel() const { return _resetLabel.get(); }
    virtual engine::Node* getDifficultyButtonNode() const { return _difficultyButtonNode.get(); }
    virtual engine::Sprite* getBGSprite() const { return _bgSprite.get(); }
    virtual engine::LayerGradient* getBGLayerGradient() const { return _bgLayerGradient.get(); }

    std::string getDumpClassName() const override { return "MBMapUILayer"; }

private:
    void setupTouch();

    MBMapUILayerObserver* _observer = nullptr;
    engine::RefPtr<engine::Node> _stageList;
    engine::RefPtr<engine::Sprite> _restSprite;
    engine::RefPtr<engine::Label> _resetLabel;
    engine::RefPtr<engine::Node> _difficultyButtonNode;
    engine::RefPtr<engine::Sprite> _bgSprite;
    engine::RefPtr<engine::LayerGradient> _bgLayerGradient;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchBlocker;
    float _gradientStartY = 0.0f;
};
