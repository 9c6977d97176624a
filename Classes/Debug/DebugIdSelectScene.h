#pragma once

#include "Core/Scene/KWScene.h"

#include "engine/ui/Control.h"

#include <optional>
#include <string>

class DebugSpeakIdEditBoxTest;

namespace engine {
class Ref;
}

// The frame the two id pickers share (the story picker and the event-summary picker): an id editor
// over the id both keep under "d_sid", four step buttons, a play button and Back. A picker says what
// its play button is called, what it plays and which debug page Back opens.
//
// The stored id is typed by a developer and later goes into a server path or a document, so it is
// read as a decimal integer first: a step counts any other text as 0, and play refuses it with a log
// line, leaving the picker on screen.
class DebugIdSelectScene : public KWScene {
public:
    static constexpr const char* kStoredIdKey = "d_sid";
    static constexpr const char* kButtonFont = "Helvetica-Bold";
    static constexpr float kButtonFontSize = 40.0f;
    static constexpr const char* kBackTitle = "Back";
    // The step buttons' tags are the steps they add.
    static constexpr int kStepPlusOne = 1;
    static constexpr int kStepPlusTen = 10;
    static constexpr int kStepMinusOne = -1;
    static constexpr int kStepMinusTen = -10;
    static constexpr int kPlayTag = 100;
    static constexpr int kBackTag = 101;

    ~DebugIdSelectScene() override;

    // Builds the screen once (the id editor first, then the buttons), then the engine's enter.
    void onEnter() override;

    // The stored id as text, empty when none was stored.
    static std::string storedId();
    // The text as a decimal integer (an optional sign, then digits only, within int's range);
    // nothing otherwise.
    static std::optional<int> idNumberOf(const std::string& text);
    // The stored id read as above; nothing when it is empty or not a number.
    static std::optional<int> storedIdNumber() { return idNumberOf(storedId()); }
    // Adds the step to the stored id (text that is not a number counts as 0; the sum stops at int's
    // limits), stores the decimal text and writes the store out. Returns the text stored.
    static std::string stepStoredId(int step);

    // A step button: the sum stored and shown in the box.
    void touchUpStep(engine::Ref* sender, engine::Control::EventType event);
    // Plays the stored id, or stays with a log line when it is not a number.
    void touchUpPlay(engine::Ref* sender, engine::Control::EventType event);
    // Back to the picker's debug page.
    void touchUpBack(engine::Ref* sender, engine::Control::EventType event);

    DebugSpeakIdEditBoxTest* getIdEditor() const { return _idEditor; }

protected:
    DebugIdSelectScene() = default;

    // The play button's title.
    virtual const char* playTitle() const = 0;
    // The debug page Back opens.
    virtual int backPageId() const = 0;
    // Hands the id over to the scene that plays it and opens that scene.
    virtual void play(int id) = 0;
    // The id editor layer, autoreleased; null when it cannot be made.
    virtual DebugSpeakIdEditBoxTest* createIdEditor() const = 0;
    virtual const char* logTag() const = 0;

private:
    void buildScreen();
    void addButton(const char* title, int tag, engine::Control::SEL_ControlHandler action, const engine::Vec2& place,
                   bool isPlay);

    // A child of the scene once built.
    DebugSpeakIdEditBoxTest* _idEditor = nullptr;
};
