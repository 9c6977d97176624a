#pragma once

#include "Core/Scene/KWLayer.h"

#include "engine/ui/Control.h"

class KWLabel;

namespace engine {
class Ref;
}

// The screen of the letter label test: a label whose single letters are coloured, faded, scaled
// and turned, and a label that plays one of the two letter animations over and over.
class TestLabelLayer : public KWLayer {
public:
    static constexpr int kTypewriter = 1;
    static constexpr int kSwell = 2;
    static constexpr float kTypewriterInterval = 0.2f;
    static constexpr float kSwellInterval = 0.14f;
    static constexpr float kSwellScale = 1.8f;
    static constexpr const char* kLetterFont = "fonts/gsan-serif2.fnt";
    static constexpr const char* kAnimatedFont = "fonts/mplus-1c-bold.ttf";
    static constexpr const char* kLetterText =
        "A game is something that people do for fun.\nIt is different from work.";

    ENGINE_CREATE_FUNC(TestLabelLayer)

    ~TestLabelLayer() override;

    // The node's entering, then the screen (once) and the typewriter.
    void onEnter() override;

    // Stores the type and starts its animation afresh.
    void changeAanimationOfLabel(int type);
    // The animation of the type on the animated label; it starts itself again when it ends.
    void runAnimationOfLabel();
    // The button's tag is the type.
    void touchUpAnimationButton(engine::Ref* sender, engine::Control::EventType event);
    // Debug page 15.
    void touchUpBackButton(engine::Ref* sender, engine::Control::EventType event);

    int getActionType() const { return _actionType; }
    // Null before the screen is built or when the font did not load.
    KWLabel* getLetterLabel() const { return _letterLabel; }
    KWLabel* getAnimatedLabel() const { return _animatedLabel; }

    std::string getDumpClassName() const override { return "TestLabelLayer"; }

private:
    void buildScreen();
    void addLetterLabel();
    void addAnimatedLabel();

    bool _built = false;
    int _actionType = kTypewriter;
    // Children of the layer.
    KWLabel* _letterLabel = nullptr;
    KWLabel* _animatedLabel = nullptr;
};
