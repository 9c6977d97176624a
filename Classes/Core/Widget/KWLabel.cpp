/*
 * Builds labels from bitmap or TrueType fonts and works on their letter sprites by character
 * index. Operations on the whole text share forEachLetter, which passes over indexes without a
 * sprite. The letter-by-letter playback uses it twice, first to find the last letter and then to
 * start a sequence on each. setString drops the letters, so looks and actions given to them have
 * to be applied after the text is set.
 */
#include "Core/Widget/KWLabel.h"

#include "Core/Widget/KWLabelAction.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"

#include <new>
#include <vector>

namespace {

constexpr const char* kTag = "KWLabel";

// The size the font sizes of setFontSize are measured against.
constexpr float kDesignFontSize = 32.0f;

} // namespace

KWLabel* KWLabel::createWithBMFont(const char* text, const char* fontFile, int size)
{
    return engine::finishCreate(new (std::nothrow) KWLabel(), [&](KWLabel* label) {
        return label->init() && label->initWithBMFont(text, fontFile, size) != nullptr;
    });
}

KWLabel* KWLabel::createWithTTFFont(const char* text, const char* fontFile, int size)
{
    return engine::finishCreate(new (std::nothrow) KWLabel(), [&](KWLabel* label) {
        // A null font file is passed on as an empty name, so it is turned down by setTTFConfig
        // just as an empty one is.
        if (!label->init() ||
            !label->setTTFConfig(engine::TTFConfig(fontFile ? fontFile : "", static_cast<float>(size)))) {
            return false;
        }
        label->setDimensions(0.0f, 0.0f);
        label->setHorizontalAlignment(engine::TextHAlignment::LEFT);
        label->setMaxLineWidth(0.0f);
        label->setString(text ? text : "");
        return true;
    });
}

KWLabel* KWLabel::initWithBMFont(const char* text, const char* fontFile, int size)
{
    if (!fontFile) {
        engine::Log::warning(kTag, "initWithBMFont: no font file named");
        return nullptr;
    }
    // The engine logs the font that does not load.
    if (!setBMFontFilePath(fontFile, engine::Vec2::ZERO)) {
        return nullptr;
    }
    setHorizontalAlignment(engine::TextHAlignment::LEFT);
    setMaxLineWidth(0.0f);
    setString(text ? text : "");
    if (size > 0) {
        setBMFontSize(static_cast<float>(size));
    }
    return this;
}

void KWLabel::setFontSize(int size)
{
    // Size 48 with a content scale factor of 2 gives 48 / 32 x 2 = 3. This replaces the node's
    // scale, so a scale set earlier is lost, while the letters' own scales are untouched.
    setScale(static_cast<float>(size) / kDesignFontSize * engine::Director::getInstance()->getContentScaleFactor());
}

// The length is read once before the loop, so apply must not change the text.
template <typename Apply> void KWLabel::forEachLetter(Apply&& apply)
{
    const int length = getStringLength();
    for (int i = 0; i < length; ++i) {
        if (engine::Sprite* letter = getLetter(i)) {
            apply(i, letter);
        }
    }
}

void KWLabel::setLetterScale(int index, float scale)
{
    if (engine::Sprite* letter = getLetter(index)) {
        letter->setScale(scale);
    }
}

void KWLabel::setLetterRotation(int index, float rotation)
{
    if (engine::Sprite* letter = getLetter(index)) {
        letter->setRotation(rotation);
    }
}

void KWLabel::setLetterColor(int index, const engine::Color3B& color)
{
    if (engine::Sprite* letter = getLetter(index)) {
        letter->setColor(color);
    }
}

void KWLabel::setLetterOpacity(int index, std::uint8_t opacity)
{
    if (engine::Sprite* letter = getLetter(index)) {
        letter->setOpacity(opacity);
    }
}

void KWLabel::setAllLetterScale(float scale)
{
    forEachLetter([scale](int, engine::Sprite* letter) { letter->setScale(scale); });
}

void KWLabel::setAllLetterRotation(float rotation)
{
    forEachLetter([rotation](int, engine::Sprite* letter) { letter->setRotation(rotation); });
}

void KWLabel::setAllLetterColor(const engine::Color3B& color)
{
    forEachLetter([&color](int, engine::Sprite* letter) { letter->setColor(color); });
}

void KWLabel::setAllLetterOpacity(std::uint8_t opacity)
{
    forEachLetter([opacity](int, engine::Sprite* letter) { letter->setOpacity(opacity); });
}

void KWLabel::resetAllLetter()
{
    // The label's colour is used rather than white, so a tinted label keeps its tint after the
    // reset.
    const engine::Color3B color = getColor();
    forEachLetter([&color](int, engine::Sprite* letter) {
        letter->setScale(1.0f);
        letter->setRotation(0.0f);
        letter->setColor(color);
        letter->setOpacity(255);
    });
}

void KWLabel::runActionOfLetters(KWLabelAction* action)
{
    if (!action) {
        engine::Log::warning(kTag, "runActionOfLetters: no letter action");
        return;
    }
    // The action picks what the letters do and comes back through the overloads below, as the
    // swell and typewriter actions do.
    action->run(this);
}

void KWLabel::runActionOfLetters(engine::FiniteTimeAction* action, engine::CallFunc* done)
{
    // The duration is read only from an action that exists; a null one goes on with delay 0 and is
    // reported by the overload below. An action of 0.4 seconds starts letters 0, 1 and 2 at 0, 0.4
    // and 0.8 seconds.
    runActionOfLetters(action, done, action ? action->getDuration() : 0.0f);
}

void KWLabel::runActionOfLetters(engine::FiniteTimeAction* action, engine::CallFunc* done, float delay)
{
    if (!action) {
        engine::Log::warning(kTag, "runActionOfLetters: no action for the letters");
        return;
    }
    // `done` goes with the last letter there is: a text ending in a space or a line feed has no
    // letter at its last index, and its caller would otherwise wait for ever.
    int last = -1;
    // Indexes come in rising order, so the value left at the end is the highest index with a
    // letter, or -1 when there is none.
    forEachLetter([&last](int index, engine::Sprite*) { last = index; });
    forEachLetter([&](int index, engine::Sprite* letter) {
        std::vector<engine::FiniteTimeAction*> steps;
        // The wait follows the character index, so a skipped character still takes its time: in "a
        // b" with delay 0.5, "a" starts at once and "b" after 1 second.
        const float wait = delay * static_cast<float>(index);
        if (wait > 0.0f) {
            steps.push_back(engine::DelayTime::create(wait));
        }
        // A running action belongs to one target, so each letter needs its own copy; the caller's
        // action is never run itself and serves only as the pattern.
        steps.push_back(action->clone());
        if (index == last && done) {
            steps.push_back(done->clone());
        }
        letter->runAction(engine::Sequence::create(steps));
    });
}

void KWLabel::stopActionOfLetters()
{
    // Stops whatever runs on the letters, not just what was started here. A `done` still waiting
    // in the last letter's sequence is dropped with it, and the letters stay as they were at that
    // moment until resetAllLetter or a new text.
    forEachLetter([](int, engine::Sprite* letter) { letter->stopAllActions(); });
}

void KWLabel::setString(const std::string& text)
{
    // The engine keeps the letters when the text does not change; going through the empty text
    // drops them in either case.
    engine::Label::setString(std::string());
    engine::Label::setString(text);
}
