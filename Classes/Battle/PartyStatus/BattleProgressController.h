#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"

#include <optional>
#include <string>

namespace engine {
class ControlButton;
class Ref;
} // namespace engine

// The stage's pause, play-speed and auto-battle buttons. They talk only to the battle system:
// pause, play modes, auto-battle mode and the button sound.
class BattleProgressController : public engine::Layer {
public:
    static constexpr int kStopButtonTag = 30;
    static constexpr int kFastButtonTag = 31;
    static constexpr int kAutoButtonTag = 33;
    static constexpr const char* kImageFolder = "images/battle";
    static constexpr const char* kTapSound = "sounds/web/se/dec.mp3";

    ENGINE_CREATE_FUNC(BattleProgressController)

    std::string getDumpClassName() const override { return "BattleProgressController"; }

    bool init() override;
    // The buttons; none while the tutorial hides the upper interface, no auto button when the
    // stage does not allow auto battle.
    virtual void initSubLayers();
    virtual engine::ControlButton* getStopButton() const { return _stopButton; }
    virtual engine::ControlButton* getFastButton() const { return _fastButton; }
    virtual engine::ControlButton* getAutoButton() const { return _autoButton; }

    // Size and place of the group; the buttons sit on its bottom edge.
    void setupWithRect(const engine::Rect& rect);
    // Lifts the speed button over a tutorial overlay.
    void setupTutorial(float z);
    // Ignored while the last wave is being won or after a game over.
    void buttonTapAction(engine::Ref* sender, engine::Control::EventType event);
    // The back key: the stop button's tap, when there is one.
    void pauseProgress();
    void updatePauseState();
    // Normal, fast, mega fast, normal again.
    void updateBattleSpeed();
    void updateAuteBattleMode();
    // The speed button's picture for play modes 1 to 3; other modes keep it.
    void setupFastPlayButtonState(int mode);
    // The auto button's picture for an auto-battle mode.
    void setupFastAutoBattleButtonState(int mode);
    // The file under the image folder as the button's picture in every state.
    void setButtonTexture(engine::ControlButton* button, const std::string& file);

    // The picture of each mode; empty for modes that have none.
    static std::string fastButtonImage(int playMode);
    static std::string autoButtonImage(int autoBattleMode);
    // The file the button shows now (as set by setButtonTexture), empty for a button never set.
    static std::string buttonImageOf(const engine::ControlButton* button);

private:
    // The button of the picture, sized to `size` when there is one; null without the picture.
    engine::ControlButton* createButton(const std::string& file, int tag, const std::optional<engine::Size>& size);
    void playTapSound();

    engine::ControlButton* _stopButton = nullptr;
    engine::ControlButton* _fastButton = nullptr;
    engine::ControlButton* _autoButton = nullptr;
};
