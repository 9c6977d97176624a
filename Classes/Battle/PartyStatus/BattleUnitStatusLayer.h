#pragma once

#include "Battle/Menu/SettingLayer.h"
#include "Battle/PartyStatus/BattleAddedEffectsLayer.h"
#include "Battle/PartyStatus/BattleUnitCommandsLayer.h"
#include "Battle/PartyStatus/BattleUnitStatusIcon.h"
#include "Core/Widget/SpriteBar.h"

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <string>

class BattleActionResultData;
class BattleCharacter;

// The status panel of one unit under the stage: a plate with the unit's name, its face icon (with
// its AT order, targeting mark and, when the player's setting asks for it, its HP), its command
// buttons over its MP bar and its row of buff and status icons. The party layer owns ten and slides
// them in and out as units enter and leave the field.
class BattleUnitStatusLayer : public engine::Layer {
public:
    // The settings panel stores where the units' HP shows.
    static constexpr const char* kHPDisplayKey = Battle::SettingLayer::kKeyHpDisplayPlayer;
    static constexpr int HP_DISPLAY_HIDDEN = 1;
    static constexpr int HP_DISPLAY_SHOWN = 2;

    ENGINE_CREATE_FUNC(BattleUnitStatusLayer)

    std::string getDumpClassName() const override { return "BattleUnitStatusLayer"; }

    ~BattleUnitStatusLayer() override;

    // At (320, 0), 640 x 100, centred on its position; then its parts.
    bool init() override;
    // The plate and every part on it; a panel rebuilt keeps its command row (the battle's drag
    // controller routes touches to its buttons).
    void initSubLayers();

    virtual unsigned int getCharacterNumber() const { return _characterNumber; }
    virtual bool getInBattleFlag() const { return _inBattle; }
    virtual engine::Vec2 getDefaultPosition() const { return _defaultPosition; }
    virtual engine::Sprite* getBGSprite() const { return _bgSprite.get(); }
    virtual int getBGLightLayerColor() const { return _bgLightLayerColor; }
    virtual engine::Label* getNameLabel() const { return _nameLabel.get(); }
    virtual BattleUnitStatusIcon* getIcon() const { return _icon.get(); }
    virtual BattleUnitCommandsLayer* getCommandsLayer() const { return _commandsLayer.get(); }
    virtual BattleAddedEffectsLayer* getAddedEffectsLayer() const { return _addedEffectsLayer.get(); }
    virtual engine::Label* getHPLabel() const { return _hpLabel.get(); }
    virtual SpriteBar* getHPBar() const { return _hpBar.get(); }

    void setupWithUnit(BattleCharacter* character);
    // Hidden and emptied: the panel shows no unit.
    void setupForDisable();
    bool isEnable() const { return _characterNumber != 0; }
    bool isInBattle() const { return _inBattle; }
    void setDefaultPosition(const engine::Vec2& position) { _defaultPosition = position; }
    // Slides to its resting place after the delay; false when it is there already.
    bool enterBattle(float delay, int tag);
    void dropoutBattle(int tag);
    void setupHPLayers(BattleCharacter* character);
    // Bar and number follow the unit's HP bar on the stage.
    void updateHPLayers(int value);
    // Shown only when the player's HP display setting says so.
    void updateVisibleOfHP();
    void updateWithUnitData(BattleCharacter* character);
    void updateWithUnitData(BattleCharacter* character, int commandID);
    void updateWithActionResult(BattleActionResultData* result, BattleCharacter* character);
    void updateAtSynchronizedTimingWithUnits();
    void setupForBeforeResult();
    void setupForNextStage();
    void setupForStageBattleStart() {}
    void setupForBattleEnd() {}
    void updateForAfterResurrection() {}

private:
    void initHPLayers(BattleUnitStatusIcon* icon);
    void setCommandUpdates(bool enabled);

    unsigned int _characterNumber = 0;
    bool _inBattle = false;
    engine::Vec2 _defaultPosition;
    engine::RefPtr<engine::Sprite> _bgSprite;
    int _bgLightLayerColor = 0;
    engine::RefPtr<engine::Label> _nameLabel;
    engine::RefPtr<BattleUnitStatusIcon> _icon;
    engine::RefPtr<BattleUnitCommandsLayer> _commandsLayer;
    engine::RefPtr<BattleAddedEffectsLayer> _addedEffectsLayer;
    engine::RefPtr<engine::Label> _hpLabel;
    engine::RefPtr<SpriteBar> _hpBar;
};
