/*
 * Plays one grow-and-shrink sequence over a label's letters through KWLabel::runActionOfLetters,
 * which copies it and `done`, so the same swell can be run again.
 */
#include "Core/Widget/KWLabelActionSwell.h"

#include "Core/Widget/KWLabel.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"

KWLabelActionSwell* KWLabelActionSwell::create(float interval, float scale, engine::CallFunc* done)
{
    return engine::createWithInit<KWLabelActionSwell>(interval, scale, done);
}

bool KWLabelActionSwell::init(float interval, float scale, engine::CallFunc* done)
{
    _interval = interval;
    _scale = scale;
    _done = done;
    return true;
}

void KWLabelActionSwell::run(KWLabel* label)
{
    if (!label) {
        return;
    }
    // Puts letters left at another scale by an earlier action back to 1 before they wait their
    // turn. With interval 0.1, letter 3 starts at 0.3 seconds and is back at 0.7.
    label->setAllLetterScale(1.0f);
    label->runActionOfLetters(engine::Sequence::create(engine::ScaleTo::create(kHalfDuration, _scale),
                                                       engine::ScaleTo::create(kHalfDuration, 1.0f)),
                              _done.get(), _interval);
}
