/*
 * Builds a picture inside a centred container, then runs two sets of actions side by side: the
 * picture fades and rises while the container waits and removes itself. setup() has to come before
 * play(), which uses the two members it stores.
 */
#include "Profile/ProfileLikeEffect.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

void ProfileLikeEffect::setup()
{
    if (_container) {
        return;
    }
    engine::Sprite* sprite = engine::Sprite::create(kPicture);
    engine::Layer* container = engine::Layer::create();
    // Both members are still unset here, so play() does nothing and a later setup() tries again.
    if (sprite == nullptr || container == nullptr) {
        return;
    }
    // The container is placed by its middle, so the owner's position is where the heart shows.
    container->ignoreAnchorPointForPosition(false);
    container->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    container->setContentSize(sprite->getContentSize());
    container->setPosition(engine::Vec2::ZERO);
    // A child is placed from the container's bottom left corner, so half the size centres it: an
    // 80 by 60 picture goes to (40, 30).
    sprite->setPosition(engine::Vec2(container->getContentSize().width / 2, container->getContentSize().height / 2));
    container->addChild(sprite);
    addChild(container);
    setPosition(engine::Vec2::ZERO);
    _sprite = sprite;
    _container = container;
}

void ProfileLikeEffect::play()
{
    if (!_container || !_sprite) {
        return;
    }
    _sprite->setOpacity(0);
    // The fades take 0.1 + 1.3 + 0.1 = 1.5 s, the same as the rise and the container's delay.
    // Longer fades without a longer kRiseSeconds would be cut off by the removal.
    _sprite->runAction(engine::Spawn::create(
        engine::Sequence::create(engine::FadeIn::create(kFadeInSeconds), engine::DelayTime::create(kHoldSeconds),
                                 engine::FadeOut::create(kFadeOutSeconds)),
        engine::MoveBy::create(kRiseSeconds, engine::Vec2(0.0f, kRiseHeight))));
    _container->runAction(engine::Sequence::create(engine::DelayTime::create(kRiseSeconds), engine::RemoveSelf::create()));
}
