/*
 * Plays a glow made from the selected frame's picture, which grows and brightens over the button,
 * fades and then removes itself.
 */
#include "Battle/PartyStatus/CommandButtonType2.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/scene/Sprite.h"

void CommandButtonType2::playSelectingEffect()
{
    // The tag marks a running glow, so a repeated call does not stack a second one. RemoveSelf
    // frees the tag after 0.4 + 0.6 + 0.2 = 1.2 seconds.
    if (getChildByTag(kTagSelectingEffect) != nullptr) {
        return;
    }
    const CommandButtonResource* resource = getResource();
    engine::Sprite* glow = createSprite(resource ? resource->getFileForSelected() : std::string());
    if (glow == nullptr) {
        return;
    }
    glow->setBlendFunc(engine::BlendFunc{engine::BlendFunc::DST_ALPHA, engine::BlendFunc::ONE});
    glow->setOpacity(0);
    glow->setScale(0.2f);
    glow->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeTo::create(0.4f, 128), engine::ScaleTo::create(0.4f, 1.0f)),
        engine::DelayTime::create(0.6f), engine::FadeTo::create(0.2f, 0), engine::RemoveSelf::create()));
    // The Layer version adds the glow to the button itself even when a childs parent draws the
    // parts, so the tag check above can find it.
    engine::Layer::addChild(glow, 6, kTagSelectingEffect);
}
