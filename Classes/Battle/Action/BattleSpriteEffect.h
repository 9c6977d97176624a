#pragma once

#include "Battle/Action/BattleLayerEffect.h"

#include "engine/scene/Sprite.h"

// One picture on the node the effect plays on, optionally moved by the movement data, flipped for
// the other side with auto-reverse on. The picture is the node's child, not the effect's: it goes
// when the finished effect is destroyed. Without a picture the effect finishes at once.
class BattleSpriteEffect : public BattleLayerEffect {
public:
    ENGINE_CREATE_FUNC(BattleSpriteEffect)

    ~BattleSpriteEffect() override;

    bool init() override;
    void setup(engine::Dictionary* data) override;
    void play(engine::Node* node) override;

    virtual engine::Sprite* getSprite() { return _sprite.get(); }
    virtual void setSprite(engine::Sprite* sprite) { _sprite = sprite; }

    // Replaces the sprite by one of the image; none when the image does not load.
    void initSprite(const std::string& filepath);
    // Takes the sprite off its parent and lets it go.
    void releaseSprite();

    std::string getDumpClassName() const override { return "BattleSpriteEffect"; }

private:
    engine::RefPtr<engine::Sprite> _sprite;
};
