#pragma once

#include "Battle/Action/BattleCharacterMotion.h"
#include "Battle/BattleCharacter.h"
#include "Battle/PartyStatus/BattleAddedEffectsLayer.h"
#include "Battle/Stage/BattleCharacterDropItemLayer.h"
#include "Core/Widget/KWLabel.h"
#include "Core/Widget/SpectrumGenerator.h"
#include "Core/Widget/SpriteBar.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace engine {
class Dictionary;
class Event;
class Node;
class Touch;
} // namespace engine

class ActionTaskProperty;
class BattleLayerEffect;
class BattleLayerManager;

// The view of one battle character on the stage: the layer of its skeleton, on which its motions
// play, its target mark and drop items, and, in a layer of its own on the stage's character
// information layer, its HP bar, HP number, attribute mark and (enemies) status-effect icons. It
// shows damage and recovery numbers, plays the character's entry, idling, death and resurrection,
// turns touches into target choices and adds the decorations of special bosses. A view is made
// once per slot and shows the characters of that slot over the battle.
class BattleCharacterLayer : public engine::Layer {
public:
    static constexpr int kTargetMarkActionTag = 100;
    static constexpr int kDropItemLayerZOrder = 64;

    ENGINE_CREATE_FUNC(BattleCharacterLayer)

    BattleCharacterLayer() = default;
    ~BattleCharacterLayer() override;

    // The layer, the after-image maker, then the sub-layers.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // The target mark, the status-effect icons and the after-images of this frame.
    void update(float dt) override;

    // ---- set-up -------------------------------------------------------------------------------
    // Shows the character: visible, enabled exactly when it stands on the field, skeleton and
    // information hidden, its HP display and drop layer made for it. Nothing for null.
    void setupWithCharacter(BattleCharacter* character);
    // Keeps the character; the kinds of view add what their characters need.
    virtual void setupDataWithCharacter(BattleCharacter* character);
    virtual void initSubLayers();
    virtual void setupInfoLayer();
    void setupForBattleStart();
    // The home position (the information layer follows it) and the home z order.
    void setDefaultPosition(const engine::Vec2& position);
    void setDefaultZOrder(int zOrder);
    const engine::Vec2& getDefaultPosition() const { return _defaultPosition; }
    int getDefaultZOrder() const { return _defaultZOrder; }
    float getDefaultScale() const { return 1.0f; }

    // ---- HP display ---------------------------------------------------------------------------
    virtual void initHPLayers(engine::Node* node, BattleCharacter* character);
    virtual void setupHPLayers(BattleCharacter* character);
    virtual void setupHPLabel();
    virtual void setupHPBar();
    virtual void setupAttributeIcon();
    // The bar's value plus delta (the character's HP for delta 0), within the HP range.
    virtual void updateHP(float delta);
    // The display settings for the character's side: "hpDisplayPlayer" for units, "hpDisplayEnemy"
    // and the master data's display type for enemies.
    virtual void updateVisibleOfHP();
    virtual void setVisibleOfHPLabel(bool visible);
    virtual void setVisibleOfHPBar(bool visible);
    virtual void setVisibleOfAttributeIcon(bool visible);
    // False whatever the flag when the master data never shows the HP.
    virtual bool getVisibleOfAppliedDisplayTypeToForce(bool visible);
    virtual void setVisibleOfAddedSTEffectsLayer(bool visible);
    virtual void initAddedSTEffectsLayer(engine::Node* node);
    virtual void setupAddedSTEffectsLayer(BattleCharacter* character);
    virtual void updateAddedSTEffectsLayer(BattleCharacter* character);
    void setInfoDisplay(bool show);

    // ---- damage numbers -----------------------------------------------------------------------
    virtual void resetDamages();
    // On the stage's effect base layer.
    virtual int playDamageEffect(engine::Dictionary* data);
    // Plays the hit's effect, the wall's reaction and the numbers on the effect node; returns
    // "damage_value", negative for a recovery.
    virtual int playDamageEffect(engine::Dictionary* data, engine::Node* effectNode);
    virtual void displayDamage(engine::Dictionary* data, engine::Node* effectNode);
    void setupForBeforeAction() { resetDamages(); }
    void setupForBeforePlay() { resetDamages(); }

    // ---- motions ------------------------------------------------------------------------------
    // False without a motion or skeleton layer; else the motion becomes current and plays.
    virtual bool changeMotion(BattleCharacterMotion* motion);
    // Makes the motion current and records its action name ("no_motion" when its end is not
    // waited for); true when a motion plays.
    bool playMotion(BattleCharacterMotion* motion);
    virtual int getMotionIDOfIdling();
    virtual void playIdlingMotion();
    virtual void playIdlingMotion(engine::Dictionary* data, bool force);
    virtual void setupForEnteredStage();
    virtual void setupForEnteredStage(float delay);
    void setupForAfterAction();
    void setupForAfterPlay();
    void setZOrderByTarget(BattleCharacterLayer* view);
    void resetZOrder();
    void selectedCommand();

    // Motions played as tasks of the battle layer's operator.
    ActionTaskProperty* createSelfActionTaskProperty(int motionId, float delay, float duration, bool waitFinish);
    void playEnterStageMotion(float delay);
    virtual void enterBattle();
    void playDashAndIdling(float duration);
    void setupForStageWin();
    void setupForClearWithDuration(float duration);
    void playResurrectionMotion();
    void playDeadMotion();
    virtual void startDeadAnimation() {}
    virtual void dropoutBattle();
    void setupForBeforeResurrection();
    virtual void transformed();

    // ---- drops --------------------------------------------------------------------------------
    virtual void playDropEffect(engine::Dictionary* data);
    virtual bool isFinishDropItems();
    virtual void collectDropItems();
    // Shows the hearts and crystals the character took, up to the first item of another kind.
    virtual void updateForAppliedDropItems();

    // ---- target mark and touch ----------------------------------------------------------------
    engine::Rect getTouchRect() const;
    virtual void updateTargetMark();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // ---- special bosses and after-images ------------------------------------------------------
    virtual void setupSpecialBoss();
    virtual void setupSpecialBossEffectLayers();
    virtual BattleLayerEffect* createAndExecuteSpecialBossEffectLayer(engine::Dictionary* data,
                                                                      BattleCharacter* character);
    virtual void removeAddedEffectLayers();
    // The front and back decorations together; null without any.
    virtual engine::Array* getAllAddedEffectLayers();
    virtual void playDeadActionOfAddedEffectLayers();
    virtual void setSpectrumEnable(bool enable) { _spectrumEnable = enable; }
    virtual void initSpectrumGenerator();
    virtual void updateSpectrumGenerator();

    // ---- state --------------------------------------------------------------------------------
    // Stores whether the skeleton is shown (true: shown) and shows or hides it.
    virtual void setHide(bool shown);
    bool isHide() const { return _shown; }
    // No engine action runs on the view.
    virtual bool isFinishRunAction();
    void setEnable(bool enable) { _enable = enable; }
    bool isEnable() const { return _enable; }
    bool isAlive() const { return _character && _character->isAlive(); }
    BattleCharacter* getCharacter() const { return _character.get(); }
    unsigned int getTargetCharacterNumber() const { return _targetCharacterNumber; }
    engine::Node* getSkeletonLayer() const { return _skeletonLayer.get(); }
    BattleCharacterMotion* getMotion() const { return _motion.get(); }
    const std::string& getActionName() const { return _actionName; }
    engine::Vec2 getCenterPosition() const;
    BattleLayerManager* layerManager() const;
    // The stage's bitmap-font sizes are given for a 640-wide design: the design width over 640.
    static float designFontScale();

    int getTotalDamage() const { return _totalDamage; }
    int getAddDamage() const { return _addDamage; }
    engine::Layer* getInfoLayer() const { return _infoLayer.get(); }
    KWLabel* getHPLabel() const { return _hpLabel.get(); }
    SpriteBar* getHpBar() const { return _hpBar.get(); }
    engine::Sprite* getAttrIcon() const { return _attrIcon.get(); }
    engine::Sprite* getTargetMark() const { return _targetMark.get(); }
    BattleAddedEffectsLayer* getAddedSTEffectsLayer() const { return _addedSTEffectsLayer.get(); }
    BattleCharacterDropItemLayer* getDropItemLayer() const { return _dropItemLayer.get(); }
    SpectrumGenerator* getSpectrumGenerator() const { return _spectrumGenerator.get(); }
    bool getSpectrumEnable() const { return _spectrumEnable; }
    bool getPlayedDeadAction() const { return _playedDeadAction; }
    void setPlayedDeadAction(bool played) { _playedDeadAction = played; }
    engine::Array* getAddedFrontEffectLayers() const { return _addedFrontEffectLayers.get(); }
    engine::Array* getAddedBackEffectLayers() const { return _addedBackEffectLayers.get(); }

    std::string getDumpClassName() const override { return "BattleCharacterLayer"; }
    // The character number and the motion playing, so tree dumps show who stands where doing what.
    std::string getDumpExtra() const override;

protected:
    // For views bound to a character outside setupWithCharacter().
    void setTargetCharacterNumber(unsigned int number) { _targetCharacterNumber = number; }
    // Hands the motion tasks to the battle layer's operator; nothing without a battle layer.
    void startMotionTasks(engine::Array* properties);
    void setupTargetMark(BattleCharacter* character);
    bool isEnemyView() const { return _character && !_character->isUnit(); }
    // The enemy's HP number is shown only with the enemy debug flag or in PvP.
    static bool showsEnemyParameters();

    engine::RefPtr<BattleCharacter> _character;

private:
    void applyWallReaction(engine::Dictionary* data);
    void playDamageNumber(int effectId, engine::Dictionary* data, engine::Node* effectNode);
    void moveOutOfStage();

    unsigned int _targetCharacterNumber = 0;
    bool _enable = false;
    bool _shown = false;
    std::string _actionName = "no_motion";
    engine::RefPtr<BattleCharacterMotion> _motion;
    engine::RefPtr<engine::Layer> _skeletonLayer;
    engine::RefPtr<BattleCharacterDropItemLayer> _dropItemLayer;
    engine::Vec2 _defaultPosition;
    int _defaultZOrder = 0;
    engine::RefPtr<engine::Sprite> _targetMark;
    engine::RefPtr<engine::Layer> _infoLayer;
    engine::RefPtr<KWLabel> _hpLabel;
    engine::RefPtr<SpriteBar> _hpBar;
    engine::RefPtr<engine::Sprite> _attrIcon;
    bool _wideHpBar = false;
    engine::RefPtr<BattleAddedEffectsLayer> _addedSTEffectsLayer;
    engine::RefPtr<SpectrumGenerator> _spectrumGenerator;
    bool _spectrumEnable = false;
    int _totalDamage = 0;
    int _addDamage = 0;
    bool _playedDeadAction = false;
    engine::RefPtr<engine::Array> _addedFrontEffectLayers;
    engine::RefPtr<engine::Array> _addedBackEffectLayers;
};
