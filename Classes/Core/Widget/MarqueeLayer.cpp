/*
 * Scrolls rich texts across a band in an endless chain. setup() builds hidden nodes,
 * startAnimation() runs the first, and the end of each text's action sequence calls
 * playNextAnimation(), which starts the following one. No timer is involved, so stopping the
 * nodes' actions is what breaks the chain.
 */
#include "Core/Widget/MarqueeLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Color.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kTag = "MarqueeLayer";
constexpr std::uint8_t kOpaque = 255;

} // namespace

void MarqueeLayer::onEnter()
{
    engine::LayerColor::onEnter();
    setColor(engine::Color3B::BLACK);
    setOpacity(kOpaque);
}

void MarqueeLayer::setup(const std::vector<std::string>& texts)
{
    removeAllChildren();
    _textNodes.clear();
    for (const std::string& text : texts) {
        KWRichText* node = KWRichText::createWithXML(text);
        if (node == nullptr) {
            engine::Log::warning(kTag, "setup: a text could not be made; it is left out");
            continue;
        }
        node->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
        node->formatText();
        // Hidden until its turn; otherwise waiting texts would show before they are given a
        // starting position.
        node->setOpacity(0);
        addChild(node);
        _textNodes.emplace_back(node);
    }
}

void MarqueeLayer::startAnimation()
{
    _playingIndex = 0;
    // An earlier sequence left running would reach its final callback and start a second chain
    // beside the new one.
    stopAnimation();
    playAnimation(0);
}

void MarqueeLayer::stopAnimation()
{
    for (const auto& node : _textNodes) {
        // Stopping the sequence also skips its fade-out, so the text has to be hidden here.
        node->setOpacity(0);
        node->stopAllActions();
    }
}

void MarqueeLayer::playAnimation(int index)
{
    if (_textNodes.empty()) {
        return;
    }
    if (index < 0 || index >= static_cast<int>(_textNodes.size())) {
        engine::Log::warning(kTag, "playAnimation: no text at that index");
        return;
    }
    // _playingIndex is kept by the callers and is left unchanged here.
    KWRichText* node = _textNodes[static_cast<std::size_t>(index)].get();
    const engine::Size& band = getContentSize();
    const float width = node->getContentSize().width;
    const float middle = band.height / 2.0f;
    node->setPosition(band.width, middle);
    // The member-function call keeps the band alive for as long as the text's sequence runs.
    node->runAction(engine::Sequence::create(
        engine::FadeIn::create(0.0f),
        engine::MoveTo::create((band.width + width) / _scrollSpeed, engine::Vec2(-width, middle)),
        engine::FadeOut::create(0.0f),
        engine::CallFunc::create(this, ENGINE_CALLFUNC_SELECTOR(MarqueeLayer::playNextAnimation))));
}

void MarqueeLayer::playNextAnimation()
{
    const int count = static_cast<int>(_textNodes.size());
    // The modulo wraps the last index to 0. A single text gives (0 + 1) % 1 = 0 and runs again,
    // and the test for zero avoids a division by zero.
    _playingIndex = count == 0 ? 0 : (_playingIndex + 1) % count;
    playAnimation(_playingIndex);
}
