#pragma once

#include "Core/Scene/ModalLayer.h"

class KWScene;
class TouchUtils;

namespace engine {
class Node;
}

// A modal layer without a visible close button that closes on a tap anywhere. A touch that moved
// 20 points or more, or stayed down 1 second or longer, is no tap and leaves it open.
class ModalCloseInTapLayer : public ModalLayer {
public:
    ENGINE_CREATE_FUNC(ModalCloseInTapLayer)

    ModalCloseInTapLayer() = default;
    ~ModalCloseInTapLayer() override;

    // The modal layer's init, then a fresh touch utility.
    bool init() override;
    // The modal layer's entering, then the close button is hidden and disabled.
    void onEnter() override;
    // A swallowing listener with began, moved and ended handlers.
    void setupTouchEvent() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // A tap closes the layer as the close button would.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // A tap-closing modal layer of the page's size, with the panel centred in it, shown on the
    // scene in place of the modal layer shown before. False (nothing shown) when the layer cannot
    // be made or there is no panel.
    static bool showCentred(KWScene* scene, const engine::Size& pageSize, engine::Node* panel);

    virtual TouchUtils* getTouchUtils();
    void initTouchUtils();
    void releaseTouchUtils();

private:
    TouchUtils* _touchUtils = nullptr;
};
