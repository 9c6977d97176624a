#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <string>

// The heart that rises over a profile when the player likes it: it fades in, holds, fades out
// while rising, and its container takes itself away when the rise is over.
class ProfileLikeEffect : public engine::Layer {
public:
    static constexpr const char* kPicture = "phtml/img/qox/profile/like.png";
    static constexpr float kFadeInSeconds = 0.1f;
    static constexpr float kHoldSeconds = 1.3f;
    static constexpr float kFadeOutSeconds = 0.1f;
    static constexpr float kRiseSeconds = 1.5f;
    static constexpr float kRiseHeight = 30.0f;

    ENGINE_CREATE_FUNC(ProfileLikeEffect)

    ProfileLikeEffect() = default;
    ~ProfileLikeEffect() override = default;

    // The container (centred on the effect's origin, the picture's size) with the picture at its
    // middle; a second call changes nothing.
    void setup();
    // The fades and the rise; the container is removed after the rise. Nothing before setup.
    void play();

    engine::Layer* getContainer() const { return _container.get(); }
    engine::Sprite* getSprite() const { return _sprite.get(); }

    std::string getDumpClassName() const override { return "ProfileLikeEffect"; }

private:
    engine::RefPtr<engine::Layer> _container;
    engine::RefPtr<engine::Sprite> _sprite;
};
