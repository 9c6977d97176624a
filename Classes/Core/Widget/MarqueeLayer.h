#pragma once

#include "Core/Widget/KWRichText.h"
#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"

#include <string>
#include <vector>

// A black band across which marked-up texts run from right to left, one after another, the first
// again after the last, until stopAnimation(). Each text starts with its left end at the band's
// right edge, in the band's vertical middle, shows at once, moves at the scroll speed until its
// right end has left the band's left edge, and vanishes; the next one starts then.
//
// A text's length is its width once formatted, so a text 200 wide crosses a band 640 wide at 80
// points a second in (640 + 200) / 80 = 10.5 seconds.
class MarqueeLayer : public engine::LayerColor {
public:
    static constexpr float kDefaultScrollSpeed = 80.0f;

    ENGINE_CREATE_FUNC(MarqueeLayer)

    MarqueeLayer() = default;

    // Black and opaque from then on.
    void onEnter() override;

    virtual float getScrollSpeed() const { return _scrollSpeed; }
    // Points a second; it applies from the next text on.
    virtual void setScrollSpeed(float speed) { _scrollSpeed = speed; }

    // Replaces the band's children by one transparent rich text per text, anchored middle-left and
    // formatted. A text whose rich text cannot be made is left out (logged).
    void setup(const std::vector<std::string>& texts);
    // Stops every text and runs from the first.
    void startAnimation();
    // Every text transparent, its actions stopped.
    void stopAnimation();
    // Runs the text at the index across the band; nothing without texts or for an index out of
    // range (logged).
    void playAnimation(int index);
    // The next text, the first after the last.
    void playNextAnimation();

    int getPlayingIndex() const { return _playingIndex; }
    const std::vector<engine::RefPtr<KWRichText>>& getTextNodes() const { return _textNodes; }

    std::string getDumpClassName() const override { return "MarqueeLayer"; }

private:
    int _playingIndex = 0;
    std::vector<engine::RefPtr<KWRichText>> _textNodes;
    float _scrollSpeed = kDefaultScrollSpeed;
};
