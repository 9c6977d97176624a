#pragma once

#include "engine/base/Ref.h"
#include "engine/text/Label.h"

#include <string>
#include <utility>

class KWLabel;
class KWLabelRollNumberDelegate;

// A number that counts from a before number to an after number in about one second, one step per
// frame, shown with a prefix and a suffix in the bitmap font "fonts/gsan-serif2.fnt", and that
// tells its delegate when it arrives. The label itself shows nothing once on the stage: on its
// first entry its text moves to a child bitmap-font label, the view label, sized by the frame
// width over 640 times the label's font size. Without that font there is no view label: the number
// still counts and the delegate still hears of it, but nothing shows it.
//
// Roll types: 0 counts up and 1 counts up with one decimal; 2 counts down and 3 counts down with
// one decimal; any other type shows nothing and arrives on its first frame.
class KWLabelRollNumber : public engine::Label {
public:
    static constexpr const char* kFontFile = "fonts/gsan-serif2.fnt";

    ENGINE_CREATE_FUNC(KWLabelRollNumber)

    KWLabelRollNumber() = default;
    ~KWLabelRollNumber() override;

    void onEnter() override;
    // One step of a running roll.
    void update(float dt) override;

    // Not retained.
    virtual KWLabelRollNumberDelegate* getDelegate() const { return _delegate; }
    virtual void setDelegate(KWLabelRollNumberDelegate* delegate) { _delegate = delegate; }
    virtual const std::string& getPrefixStr() const { return _prefixStr; }
    virtual void setPrefixStr(std::string prefix) { _prefixStr = std::move(prefix); }
    virtual const std::string& getSuffixStr() const { return _suffixStr; }
    virtual void setSuffixStr(std::string suffix) { _suffixStr = std::move(suffix); }
    virtual int getRollType() const { return _rollType; }
    virtual void setRollType(int rollType) { _rollType = rollType; }
    virtual float getBeforeNumber() const { return _beforeNumber; }
    virtual void setBeforeNumber(float number) { _beforeNumber = number; }
    virtual float getAfterNumber() const { return _afterNumber; }
    virtual void setAfterNumber(float number) { _afterNumber = number; }
    virtual float getNowNumber() const { return _nowNumber; }
    virtual void setNowNumber(float number) { _nowNumber = number; }
    // The step per frame: the one set when it is above 0, else the one-second step from the before
    // to the after number when they differ, else the one set.
    virtual float getLoopAddNumber() const;
    // 0 lets actionRoll take the one-second step.
    virtual void setLoopAddNumber(float number) { _loopAddNumber = number; }
    virtual KWLabel* getViewLabel() const { return _viewLabel.get(); }
    // Retained; the caller adds it to the tree.
    virtual void setViewLabel(KWLabel* label);

    // The step that goes from `from` to `to` in one second of frames (the frames per second of the
    // director's animation interval, truncated, at least 1).
    float calcLoopAddNumber(float from, float to) const;
    // Starts counting from the now number (callers set it, normally to the before number), with
    // the one-second step when no step is set.
    void actionRoll();
    // Shows the prefix, the now number in the roll type's form and the suffix on the view label.
    void drawNumber();
    // Jumps to the after number and shows it; a roll still running tells its delegate on its next
    // frame.
    void updateEnd();
    bool isRollFinish() const { return _nowNumber == _afterNumber; }

    std::string getDumpClassName() const override { return "KWLabelRollNumber"; }

private:
    // The now number after one step of the roll type; unknown types go straight to the end.
    float nextNumber() const;

    std::string _prefixStr;
    std::string _suffixStr;
    int _rollType = 0;
    float _beforeNumber = 0.0f;
    float _afterNumber = 0.0f;
    float _nowNumber = 0.0f;
    float _loopAddNumber = 0.0f;
    engine::RefPtr<KWLabel> _viewLabel;
    KWLabelRollNumberDelegate* _delegate = nullptr;
};
