#pragma once

#include "Battle/Action/BattleLayerEffect.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/text/Label.h"

// A speech balloon with a short text beside the executor: it pops up, drifts away from the
// character's side and fades out by the end of its duration. It never holds up an action.
class CharacterSerifEffect : public BattleLayerEffect {
public:
    ENGINE_CREATE_FUNC(CharacterSerifEffect)

    ~CharacterSerifEffect() override;

    void setup(engine::Dictionary* data) override;
    void play(engine::Node* node) override;

    engine::Layer* getContainer() const { return _container.get(); }
    engine::Label* getLabel() const { return _label.get(); }
    engine::Scale9Sprite* getBalloon() const { return _balloon.get(); }
    bool isEnemy() const { return _enemy; }

    std::string getDumpClassName() const override { return "CharacterSerifEffect"; }

private:
    bool _enemy = false;
    engine::RefPtr<engine::Layer> _container;
    engine::RefPtr<engine::Label> _label;
    engine::RefPtr<engine::Scale9Sprite> _balloon;
};
