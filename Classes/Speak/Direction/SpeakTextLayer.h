#pragma once

#include "Speak/Direction/SpeakData.h"
#include "Speak/Direction/SpeakTimelineLayer.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"

#include <string>

namespace engine {
class Label;
} // namespace engine

// The story's text window: it remembers which window shows on which side and opens, slides or closes it through its
// layout's timelines.
//
// The window state (the before data) is the window type and side on show, -1 and -1 before the
// first message. Each message is copied into the after data, checked against the before data
// (which sets its close-first, opening and position-changed flags) and then acted on: a window
// that must close first plays "<type>_<side>_end" and the new window and text follow when that
// timeline completes; otherwise the window opens ("_start") or slides ("_loop") when it must and
// the text changes at once. A message reached by a jump rebuilds the before data from the running
// story's earlier messages and never plays a closing timeline.
//
// Each text is shown on a fresh label that takes over the previous label's font, colour, place,
// anchor and scale; the label of the layout file is remembered as the first one. Completions of
// the layout's timelines are passed on to the nearest ancestor delegate.
class SpeakTextLayer : public SpeakTimelineLayer, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLoaderName = "SpeakTextLayer";
    static constexpr const char* kLayoutFile = "ccbi/speak/SpeakTextLayer.ccbi";

    ENGINE_CREATE_FUNC(SpeakTextLayer)

    ~SpeakTextLayer() override;

    // The layer read from "ccbi/speak/SpeakTextLayer.ccbi"; null when it cannot be read.
    static SpeakTextLayer* createFromCcbi();
    // The window timeline of a type and side with its phase ("start", "loop" or "end").
    static std::string windowTimeline(int type, int position, const char* phase);

    // "textLabelTTF", for this layer only; a name that arrives without a node is reported.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Shows one message: rebuild (on a jump), copy, validate, act.
    void setupWithData(const SpeakData::textData& data);
    // The after data takes the message's text, font size, window type and side and its jump flag;
    // the other three flags are cleared.
    void setupCopyTextData(const SpeakData::textData& data);
    // The record checked against the before data: its flags set and its window type and side
    // resolved (a type of 0 keeps the window on show, any other type not above 0 is 1; a side of
    // 0 keeps the side on show).
    SpeakData::textData validate(const SpeakData::textData& data) const;
    // Closes the old window first (unless jumping) or opens / slides the window, then the text.
    void setupWithDataAfter();
    // The before data as the running story's messages 0 .. talk index - 1 leave it; no window
    // without a running story scene or its script.
    void setupBackKeyMakeBeforeData();
    // Plays the window of the record ("start" when it opens, "loop" otherwise); it becomes the
    // window on show.
    void changeWindow(const SpeakData::textData& window);
    // Plays the closing timeline of that window; false (nothing played) when the layout has none,
    // so the caller shows the next window at once instead of waiting for an end that never comes.
    bool closeWindow(int type, int position);
    // Shows the text on a fresh label of the given font size; a size of SpeakData::kKeepFontSize or
    // less keeps the current label's size. Nothing without a label.
    void changeText(const char* text, int size);

    using SpeakTimelineLayer::completedAnimationSequenceNamed;
    // The end of a closing timeline of this layer shows the waiting window and text; every
    // completion then goes up to the nearest ancestor delegate.
    void completedAnimationSequenceNamed(const char* name, engine::Node* node) override;

    SpeakData::textData getAfterData() const { return _afterData; }
    SpeakData::textData getBeforeData() const { return _beforeData; }
    engine::Label* getTextLabelTTF() const { return _textLabel.get(); }
    void setTextLabelTTF(engine::Label* label);
    // The layout file's label, once the text has changed; null before.
    engine::Label* getFirstTextLabelTTF() const { return _firstTextLabel.get(); }

    std::string getDumpClassName() const override { return "SpeakTextLayer"; }

private:
    // The new window and the text of the after data.
    void showAfterData();

    SpeakData::textData _beforeData;
    SpeakData::textData _afterData;
    engine::RefPtr<engine::Label> _textLabel;
    engine::RefPtr<engine::Label> _firstTextLabel;
};
