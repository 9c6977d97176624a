#pragma once

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <string>
#include <vector>

class BattleAbnormalEffect;
class BattleAddedEffectIcon;
class BattleBuffEffect;
class BattleCharacter;
class BattleStatusEffect;

// The row of icons of the buffs and status effects a character carries: one icon per buff kind and
// direction and one per abnormal status, laid out in a fixed order and sliding into their slots.
// A row sits in every unit status panel and beside every character's HP bar on the stage.
class BattleAddedEffectsLayer : public engine::Layer {
public:
    // Directions of a buff icon; abnormal icons have none.
    static constexpr int SIGN_UP = 1;
    static constexpr int SIGN_DOWN = -1;
    static constexpr int SIGN_ANY = 0;
    static constexpr int kSlotCount = 12;

    ENGINE_CREATE_FUNC(BattleAddedEffectsLayer)

    bool init() override;

    // The icons shown, in the order they were added.
    virtual engine::Array* getIcons() const { return _icons.get(); }

    // Units at scale 0.6; enemies mirrored: x negated, scale (-0.6, 0.6).
    void setupForCharacterLayer(BattleCharacter* character);
    void setupForUnitStatusLayer(BattleCharacter* /*character*/) {}
    // The icons follow the character's buffs and abnormal states, then take their slots. Nothing
    // without a character.
    void updateWithCharacter(BattleCharacter* character);
    void updateBuffIconWithCharacter(BattleCharacter* character);
    void updateAbnormalIconWithCharacter(BattleCharacter* character);
    void updateIconsPosition();

    // The icon of that category and kind (for buffs also of that direction); null when none.
    BattleAddedEffectIcon* getIcon(int category, int type, int sign) const;
    void removeEffectIcon(int category, int type, int sign);
    BattleAddedEffectIcon* addBuffIcon(BattleBuffEffect* effect);
    BattleAddedEffectIcon* addAbnormalIcon(BattleAbnormalEffect* effect);
    void updateBuffIconWithEffect(BattleBuffEffect* effect);
    void updateAbnormalIconWithEffect(BattleAbnormalEffect* effect);
    // The twelve slots from the left.
    static std::vector<engine::Vec2> getIconPositions();

    std::string getDumpClassName() const override { return "BattleAddedEffectsLayer"; }

private:
    template <typename Icon, typename Effect> BattleAddedEffectIcon* addIconOf(Effect* effect);
    // The icon of the effect takes its value and turns; false when there is none to take them.
    bool updateIconOf(BattleStatusEffect* effect, int category, int sign);

    engine::RefPtr<engine::Array> _icons;
};
