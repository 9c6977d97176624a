#pragma once

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/Tutorial/BattleTutoInfoLayer.h"

// The battle layer of the tutorial, with the tutorial's information overlay on top. It stays
// hidden until the battle starts, lifts unit 2's view, hides the drag controller and keeps the
// play-speed buttons above the overlay; the back key goes to the overlay first.
class BattleTutoLayer : public BattleLayer {
public:
    static constexpr const char* kLoaderName = "BattleTutoLayer";
    static constexpr const char* kLayoutFile = "ccbi/tutorial/BattleTutoLayer.ccbi";
    // How far character 2's view stands above its usual home.
    static constexpr float kRaisedViewOffset = 50.0f;
    static constexpr unsigned int kRaisedViewNumber = 2;
    // The global z order that keeps the play-speed buttons above the overlay.
    static constexpr float kProgressButtonsZOrder = 10.0f;

    ENGINE_CREATE_FUNC(BattleTutoLayer)

    // The layer read from its layout file with its overlay added; null (with a log line) when the
    // file cannot be read or its root is another class. The layer stands without an overlay when
    // only the overlay's file is missing.
    static BattleTutoLayer* createFromCcbi();

    // None until createFromCcbi() has added it.
    virtual BattleTutoInfoLayer* getTutoInfoLayer() { return _tutoInfoLayer.get(); }

    // The battle layer's set-up, then hidden until the battle starts.
    void setupForInit() override;
    // Shown; the battle layer's battle start; character 2's view raised, the drag controller
    // hidden and, unless the stage hides the upper interface, the play-speed buttons lifted.
    void setupForBattleStart() override;
    // The back key reaches the overlay first; then the battle layer, which ignores it in the
    // tutorial.
    void keyClick(int key) override;
    // While shown, the drag controller alone takes the command buttons' touches, so that dragging
    // them does nothing; hidden, the buttons take their own touches again.
    virtual void setDragControllerVisible(bool visible);

    std::string getDumpClassName() const override { return "BattleTutoLayer"; }

private:
    engine::RefPtr<BattleTutoInfoLayer> _tutoInfoLayer;
};
