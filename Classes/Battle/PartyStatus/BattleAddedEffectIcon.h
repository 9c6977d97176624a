#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"

#include <string>

class BattleStatusEffect;

// One icon of a character's row of buffs and status effects: what it stands for (category, kind,
// value and turns left) and the slot it slides to. The buff and abnormal icons pick their pictures.
class BattleAddedEffectIcon : public engine::Sprite {
public:
    static constexpr int CATEGORY_ABNORMAL = 1;
    static constexpr int CATEGORY_BUFF = 2;
    static constexpr const char* kImageFolder = "images/battle";

    ENGINE_CREATE_FUNC(BattleAddedEffectIcon)

    bool init() override;

    // The base takes the value and the turns; the kinds also choose the picture.
    virtual void setupWithEffect(BattleStatusEffect* effect) { updateWithEffect(effect); }
    virtual int getCategory() const { return _category; }
    virtual int getEffectType() const { return _effectType; }
    virtual int getEffectValue() const { return _effectValue; }
    virtual int getTurn() const { return _turn; }
    virtual engine::Vec2 getDefaultPosition() const { return _defaultPosition; }

    // Value and remaining turns of the effect; nothing for null.
    void updateWithEffect(BattleStatusEffect* effect);
    // The slot, then the slide toward it starts again.
    void setDefaultPosition(const engine::Vec2& position);
    void moveToDefaultPosition();
    // The whole picture of the file under the image folder; an empty name (a kind without a
    // picture) or a missing file leaves the icon as it was.
    void updateTexture(const std::string& file);

    // One step of the slide: x closes a tenth of the way, y jumps to the slot.
    void update(float dt) override;

    std::string getDumpClassName() const override { return "BattleAddedEffectIcon"; }

protected:
    // Value, turns, category and kind of the effect; false (nothing changed) without an effect.
    bool setupOfKind(BattleStatusEffect* effect, int category);

private:
    int _category = 0;
    int _effectType = 0;
    int _effectValue = 0;
    int _turn = 0;
    engine::Vec2 _defaultPosition;
};
