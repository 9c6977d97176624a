#pragma once

#include "engine/base/Color.h"
#include "engine/text/Label.h"

#include <cstdint>
#include <string>

namespace engine {
class CallFunc;
class FiniteTimeAction;
} // namespace engine

class KWLabelAction;

// The engine's label with control over single letters: their scale, rotation, colour and opacity,
// and actions run letter by letter with a delay between letters. Letters are the engine label's
// letter sprites, by character index; characters without a letter (spaces, line feeds, characters
// a bitmap font lacks) are skipped by every letter operation.
class KWLabel : public engine::Label {
public:
    // An autoreleased label in the bitmap font, or null (with the engine's log line) when the font
    // does not load; a size above 0 is the font size.
    static KWLabel* createWithBMFont(const char* text, const char* fontFile, int size);
    // A TrueType label of that size, left aligned, without dimensions or line width. Null for an
    // empty font file or a size not above 0.
    static KWLabel* createWithTTFFont(const char* text, const char* fontFile, int size);

    KWLabel() = default;

    // Sets the bitmap font (no image offset), left alignment, no maximum line width, the text and,
    // when the size is above 0, the font size. Returns this label, or null when the font does not
    // load; subclasses that construct themselves call it from their own creators.
    KWLabel* initWithBMFont(const char* text, const char* fontFile, int size);

    // Sizes are given for a 32-point design: the label is scaled by size / 32 times the content
    // scale factor.
    void setFontSize(int size);

    // Each changes the letter at the index; nothing when the character has no letter.
    void setLetterScale(int index, float scale);
    void setLetterRotation(int index, float rotation);
    void setLetterColor(int index, const engine::Color3B& color);
    void setLetterOpacity(int index, std::uint8_t opacity);
    void setAllLetterScale(float scale);
    void setAllLetterRotation(float rotation);
    void setAllLetterColor(const engine::Color3B& color);
    void setAllLetterOpacity(std::uint8_t opacity);
    // Every letter back to scale 1, rotation 0, the label's own colour and full opacity.
    void resetAllLetter();

    // Lets the action play itself on this label.
    void runActionOfLetters(KWLabelAction* action);
    // Runs a copy of the action on every letter, letter i after a delay of delay x i seconds, so
    // the letters play one after another when the delay is the action's duration (the two-argument
    // form). `done`, when given, runs after the action of the last letter; a text without any
    // letter never runs it.
    void runActionOfLetters(engine::FiniteTimeAction* action, engine::CallFunc* done, float delay);
    void runActionOfLetters(engine::FiniteTimeAction* action, engine::CallFunc* done);
    void stopActionOfLetters();

    // The letters handed out for the old text are forgotten even when the text stays the same, so
    // a text set again starts from plain letters.
    void setString(const std::string& text) override;

    std::string getDumpClassName() const override { return "KWLabel"; }

private:
    // Calls apply on the letter at every index that has one.
    template <typename Apply> void forEachLetter(Apply&& apply);
};
