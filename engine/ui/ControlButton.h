#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Control.h"

#include <array>
#include <string>

namespace engine {

class Event;
class Label;
class Touch;

// A push button: a title label and a nine-slice background, each chosen per control state
// (normal, highlighted, disabled, selected). A state without a title, title colour, label or
// background of its own uses the normal state's. The state setters take one state or several
// or-ed together; one label or background may serve several states (it is one child).
//
// Size: the preferred size, or, when none is set, the background picture's size; while the button
// adjusts its background (the default) it grows to hold the title plus the margins on each side.
// The backgrounds are stretched to that size, centred; the title label sits at the label anchor
// point of the button (its middle unless set), with that anchor of its own.
//
// Touches: a finger that goes down on an enabled, visible button is claimed; the button is pushed
// and highlighted and sends TOUCH_DOWN. Moving sends DRAG_INSIDE or DRAG_OUTSIDE, and DRAG_EXIT /
// DRAG_ENTER when the finger leaves or comes back (the highlight follows); lifting sends
// TOUCH_UP_INSIDE or TOUCH_UP_OUTSIDE, a cancelled touch TOUCH_CANCEL. With zoom on touch-down
// (the default), highlighting runs a 0.05 s scale to the scale ratio (1.1) and unhighlighting one
// back to 1, as the action of tag ZOOM_ACTION_TAG.
class ControlButton : public Control {
public:
    static constexpr int ZOOM_ACTION_TAG = static_cast<int>(0xCCCB0001u);
    static constexpr float ZOOM_DURATION = 0.05f;
    static constexpr float DEFAULT_SCALE_RATIO = 1.1f;
    static constexpr float DEFAULT_MARGIN_HORIZONTAL = 24.0f;
    static constexpr float DEFAULT_MARGIN_VERTICAL = 12.0f;

    // Without title or background, to be given them by the setters.
    static ControlButton* create();
    // A title in a system font, or a TrueType font when the name looks like a font file; nullptr
    // (with a log line) for a font size not above 0.
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);
    // The label (may be null) and the background (may be null) serve the normal state. A label
    // or background that already has a parent gives nullptr with a log line.
    static ControlButton* create(Node* label, Scale9Sprite* background);
    static ControlButton* create(Scale9Sprite* background);
    ControlButton() = default;
    ~ControlButton() override;

    bool init() override;
    virtual bool initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background);
    virtual bool initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                                     float fontSize);
    virtual bool initWithBackgroundSprite(Scale9Sprite* background);

    // ---- titles -----------------------------------------------------------------------------
    // A button without a normal label gets one (an engine Label in the default system font).
    virtual void setTitleForState(const std::string& title, State state);
    std::string getTitleForState(State state) const;
    // White unless set.
    virtual void setTitleColorForState(const Color3B& color, State state);
    Color3B getTitleColorForState(State state) const;
    // Null removes the state's own label (it then uses the normal one). A label that has another
    // parent is refused with a log line.
    virtual void setTitleLabelForState(Node* label, State state);
    Node* getTitleLabelForState(State state) const;
    // A new label in that TrueType font (at the size of the label the state shows now, 12 without
    // one) becomes the state's own label. An empty file name is refused with a log line.
    virtual void setTitleTTFForState(const std::string& fontFile, State state);
    // The font file of the state's label, empty when it is not a TrueType label.
    std::string getTitleTTFForState(State state) const;
    // Sets the size of the label the state shows (a Label; other labels are left alone).
    virtual void setTitleTTFSizeForState(float size, State state);
    float getTitleTTFSizeForState(State state) const;
    // A new label in that bitmap font becomes the state's own label; nothing changes (the font
    // loader logs why) when the font does not load.
    virtual void setTitleBMFontForState(const std::string& fntFile, State state);
    std::string getTitleBMFontForState(State state) const;

    // ---- backgrounds ------------------------------------------------------------------------
    // Null removes the state's own background. A sprite that has another parent is refused with a
    // log line.
    virtual void setBackgroundSpriteForState(Scale9Sprite* sprite, State state);
    // A new nine-slice sprite of the frame; null removes the state's own background.
    virtual void setBackgroundSpriteFrameForState(SpriteFrame* frame, State state);
    Scale9Sprite* getBackgroundSpriteForState(State state) const;

    // ---- the look in force ------------------------------------------------------------------
    Node* getTitleLabel() const { return getTitleLabelForState(getState()); }
    Scale9Sprite* getBackgroundSprite() const { return getBackgroundSpriteForState(getState()); }
    std::string getCurrentTitle() const { return getTitleForState(getState()); }
    Color3B getCurrentTitleColor() const { return getTitleColorForState(getState()); }

    // ---- size and behaviour -----------------------------------------------------------------
    // Zero means "the background picture's size".
    virtual void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return _preferredSize; }
    virtual void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return _adjustBackgroundImage; }
    virtual void setMargins(float horizontal, float vertical);
    float getHorizontalMargin() const { return _marginH; }
    float getVerticalMargin() const { return _marginV; }
    virtual void setLabelAnchorPoint(const Vec2& anchor);
    const Vec2& getLabelAnchorPoint() const { return _labelAnchorPoint; }
    virtual void setZoomOnTouchDown(bool zoom) { _zoomOnTouchDown = zoom; }
    bool getZoomOnTouchDown() const { return _zoomOnTouchDown; }
    // The scale while highlighted, when zooming.
    void setScaleRatio(float ratio) { _scaleRatio = ratio; }
    float getScaleRatio() const { return _scaleRatio; }
    // A finger went down on the button and has not come up.
    bool isPushed() const { return _isPushed; }

    void setEnabled(bool enabled) override;
    void setHighlighted(bool highlighted) override;
    void needsLayout() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    std::string getDumpClassName() const override { return "ControlButton"; }

protected:
    bool _isPushed = false;

private:
    struct Look {
        bool hasTitle = false;
        std::string title;
        bool hasColor = false;
        Color3B color = Color3B::WHITE;
        RefPtr<Node> label;
        RefPtr<Scale9Sprite> background;
    };

    static int indexOf(int stateBit);
    const Look& lookOf(State state) const;
    // Calls f(look) for every state flag in `states`.
    template <typename F> void forEachState(State states, F&& f);
    // True when the node is free to become a look of this button (no parent, or this button).
    bool acceptsChild(const Node* node, const char* what) const;
    // Adds the node as a child when no look held it; removes nodes no look holds any more.
    void adopt(Node* node, int z);
    void dropUnused(Node* node);
    bool isUsed(const Node* node) const;
    // Label::createWithSystemFont or createWithTTF, by the kind of font name.
    static Label* makeLabel(const std::string& text, const std::string& fontName, float fontSize);

    std::array<Look, 4> _looks;
    Size _preferredSize;
    bool _adjustBackgroundImage = true;
    float _marginH = DEFAULT_MARGIN_HORIZONTAL;
    float _marginV = DEFAULT_MARGIN_VERTICAL;
    Vec2 _labelAnchorPoint = Vec2(0.5f, 0.5f);
    bool _zoomOnTouchDown = true;
    float _scaleRatio = DEFAULT_SCALE_RATIO;
    bool _ready = false;
};

} // namespace engine
