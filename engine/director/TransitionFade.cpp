/*
 * Covers the swap of two scenes with a window-sized node whose opacity rises, then falls. The base
 * class calls startTransition from onEnter, and one action sequence on that node then drives the
 * whole effect. The base timer, not this sequence, ends the transition.
 */
#include "engine/director/TransitionFade.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color)
{
    return createWithInit<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, const Color3B& color)
{
    _color = color;
    return initWithDuration(duration, scene);
}

void TransitionFade::startTransition()
{
    // Built on the first start and reused after that. If creation fails the effect is skipped, but
    // onEnter still queues the timed finish.
    if (_curtain == nullptr) {
        _curtain = Node::create();
        if (_curtain == nullptr) {
            return;
        }
        _curtain->setContentSize(Director::getInstance()->getWinSize());
        _curtain->setName("curtain");
        addChild(_curtain, 1);
    }
    _curtain->setColor(_color);
    _curtain->setOpacity(0);
    // The incoming scene is drawn on top by default, so left visible it would hide the outgoing
    // one during the first half.
    _inScene->setVisible(false);
    float half = _duration / 2.0f;
    _curtain->runAction(Sequence::create(FadeIn::create(half), CallFunc::create([this]() {
                                             _outScene->setVisible(false);
                                             _inScene->setVisible(true);
                                         }),
                                         FadeOut::create(half)));
}

} // namespace engine
