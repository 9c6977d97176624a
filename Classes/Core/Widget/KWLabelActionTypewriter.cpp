/*
 * Hides the letters, then has KWLabel::runActionOfLetters bring each back with a scale action of
 * zero length.
 */
#include "Core/Widget/KWLabelActionTypewriter.h"

#include "Core/Widget/KWLabel.h"
#include "engine/actions/ScaleTo.h"

KWLabelActionTypewriter* KWLabelActionTypewriter::create(float interval, engine::CallFunc* done)
{
    return engine::createWithInit<KWLabelActionTypewriter>(interval, done);
}

bool KWLabelActionTypewriter::init(float interval, engine::CallFunc* done)
{
    _interval = interval;
    _done = done;
    return true;
}

void KWLabelActionTypewriter::run(KWLabel* label)
{
    if (!label) {
        return;
    }
    label->setAllLetterScale(0.0f);
    // With interval 0.05, letter 4 appears after 0.2 seconds; spaces before it count too.
    label->runActionOfLetters(engine::ScaleTo::create(0.0f, 1.0f), _done.get(), _interval);
}
