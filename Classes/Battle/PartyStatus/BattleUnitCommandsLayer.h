#pragma once

#include "Battle/PartyStatus/BattleCommandMPBar.h"
#include "Battle/PartyStatus/CommandButtonObserver.h"
#include "Battle/PartyStatus/CommandSelector.h"

#include "engine/base/Geometry.h"

#include <string>

class BattleCharacter;

// A unit's row of command buttons in its status panel, above its MP bar. It hears its own buttons:
// a tap selects the command, and each frame the buttons show which commands the MP allows and the
// unit is handed the chosen command's index (the normal attack while the chosen skill is not usable
// yet).
class BattleUnitCommandsLayer : public CommandSelector, public CommandButtonObserver {
public:
    static constexpr const char* kTapSound = "sounds/web/se/dec.mp3";

    ENGINE_CREATE_FUNC(BattleUnitCommandsLayer)

    // Buttons whose parts the row draws itself, anchored at the lower left.
    bool init() override;
    void initSubLayers(int type) override;

    // ---- command button observer ---------------------------------------------------------------
    // Selects the tapped command, unless the battle plays itself.
    void tappedButton(CommandButton* button) override;

    virtual BattleCommandMPBar* getMPBar() const { return _mpBar.get(); }
    virtual unsigned int getCharacterNumber() const { return _characterNumber; }

    // Only for a unit that can be targeted: its number, and the MP bar sized by its MP maximum and
    // filled to its MP.
    void setupWithUnit(BattleCharacter* character);
    static engine::Rect getMpBarRect() { return engine::Rect(3.0f, 6.0f, 518.0f, 9.0f); }
    // One button's width per 100 MP.
    static engine::Rect getMpBarRect(float maxMP);

    // MP bar, button modes and the unit's command index.
    void update(float dt) override;
    void updateMPBar(BattleCharacter* character);
    void updateCommandButtons(BattleCharacter* character);
    void updateSelectedCommandOfCharacter(BattleCharacter* character);
    // With the selection type that holds a skill for one use only: true for a selected skill.
    bool shouldResetSelectingState(CommandButton* button, int selectionType) const;
    // After the unit used the command: a skill chosen for one use goes back to the normal attack.
    void updateForExecutedCommand(int commandID);
    void updateBySelectInfo(CommandSelectInfo* info) override;
    void applyToSelectInfo(CommandSelectInfo* info) override;
    void updateAtSynchronizedTimingWithUnits();

    std::string getDumpClassName() const override { return "BattleUnitCommandsLayer"; }

private:
    BattleCharacter* character() const;

    engine::RefPtr<BattleCommandMPBar> _mpBar;
    unsigned int _characterNumber = 0;
};
