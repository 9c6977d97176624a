#include "Core/Widget/KWLabelRollNumber.h"

#include "Core/Widget/KWLabel.h"
#include "Core/Widget/KWLabelRollNumberDelegate.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr const char* kTag = "KWLabelRollNumber";

// The frame width the font sizes of layout files are given for.
constexpr float kDesignFrameWidth = 640.0f;

} // namespace

KWLabelRollNumber::~KWLabelRollNumber() = default;

void KWLabelRollNumber::onEnter()
{
    engine::Label::onEnter();
    // Only the first entry moves the text: a view label made on every entry would leave the
    // earlier ones showing their last number.
    if (_viewLabel) {
        return;
    }
    const float frameWidth = engine::Director::getInstance()->getFrameSize().width;
    const int size = static_cast<int>(frameWidth / kDesignFrameWidth * getSystemFontSize());
    KWLabel* view = KWLabel::createWithBMFont("HIT", kFontFile, size);
    if (!view) {
        engine::Log::warning(kTag, std::string("no view label without the font ") + kFontFile);
        return;
    }
    view->setString(getString());
    addChild(view);
    _viewLabel = view;
    setString(std::string());
}

void KWLabelRollNumber::setViewLabel(KWLabel* label)
{
    _viewLabel = label;
}

float KWLabelRollNumber::calcLoopAddNumber(float from, float to) const
{
    const double interval = engine::Director::getInstance()->getAnimationInterval();
    const int framesPerSecond = interval > 0.0 ? std::max(1, static_cast<int>(1.0 / interval)) : 1;
    return (to - from) / static_cast<float>(framesPerSecond);
}

float KWLabelRollNumber::getLoopAddNumber() const
{
    if (_loopAddNumber > 0.0f) {
        return _loopAddNumber;
    }
    if (_beforeNumber != _afterNumber) {
        return calcLoopAddNumber(_beforeNumber, _afterNumber);
    }
    return _loopAddNumber;
}

void KWLabelRollNumber::actionRoll()
{
    if (_loopAddNumber == 0.0f) {
        _loopAddNumber = calcLoopAddNumber(_beforeNumber, _afterNumber);
    }
    scheduleUpdate();
}

float KWLabelRollNumber::nextNumber() const
{
    // The one-second step of a count-down is negative: each way moves by the step's size, toward
    // the after number, and stops on it once it is reached or passed.
    const float step = std::fabs(_loopAddNumber);
    switch (_rollType) {
    case 0:
    case 1: {
        const float next = _nowNumber + step;
        return next >= _afterNumber ? _afterNumber : next;
    }
    case 2:
    case 3: {
        const float next = _nowNumber - step;
        return next <= _afterNumber ? _afterNumber : next;
    }
    default:
        return _afterNumber;
    }
}

void KWLabelRollNumber::update(float dt)
{
    (void)dt;
    // The delegate may let go of this label.
    engine::RefPtr<KWLabelRollNumber> keep(this);
    _nowNumber = nextNumber();
    if (_nowNumber == _afterNumber) {
        unscheduleUpdate();
        if (_delegate) {
            _delegate->onRollFinish(this);
        }
    }
    drawNumber();
}

void KWLabelRollNumber::drawNumber()
{
    if (!_viewLabel) {
        return;
    }
    const char* format = nullptr;
    switch (_rollType) {
    case 0:
    case 2:
        format = "%.0f";
        break;
    case 1:
    case 3:
        format = "%.1f";
        break;
    default:
        return;
    }
    char number[64];
    std::snprintf(number, sizeof(number), format, static_cast<double>(_nowNumber));
    _viewLabel->setString(_prefixStr + number + _suffixStr);
}

void KWLabelRollNumber::updateEnd()
{
    _nowNumber = _afterNumber;
    drawNumber();
}
