#pragma once

class QOXGachaTopUILayer;

namespace engine {
class ControlButton;
}

// Hears the buttons of the gacha top page's controls; each does nothing unless overridden.
class QOXGachaTopUILayerObserver {
public:
    virtual ~QOXGachaTopUILayerObserver() = default;

    virtual void selectedDetailButton(QOXGachaTopUILayer* /*layer*/) {}
    virtual void selectedRateButton(QOXGachaTopUILayer* /*layer*/) {}
    virtual void selectedFriendButton(QOXGachaTopUILayer* /*layer*/) {}
    virtual void selectedFriendMateButton(QOXGachaTopUILayer* /*layer*/) {}
    virtual void selectedExchangeButton(QOXGachaTopUILayer* /*layer*/) {}
    // One of the selected gacha's draw buttons; its tag is the button number.
    virtual void selectedExecButton(engine::ControlButton* /*button*/) {}
};
