#pragma once

#include "Core/Scene/KWLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

#include <functional>

// The pause menu: a stack of panels with one button at the bottom. The battle menu is always the
// bottom panel; settings, help or the give-up confirmation replace the panel above it, and only
// the top panel shows. On the menu the button (and the back key) resumes the battle, on deeper
// panels it goes back one panel. The chosen action goes to the selected action (the battle layer).
class BattlePausingLayer : public KWLayer, public KeyEventHandleLayerObserver {
public:
    // The menu's choices, as the selected action hears them (and as the bottom button's tag).
    enum PausingActionID : int {
        PAUSING_ACTION_RESUME = 1,
        PAUSING_ACTION_BACK_TO_TOP = 2,
        PAUSING_ACTION_BACK = 3,
        PAUSING_ACTION_GIVE_UP = 4,
    };
    using SelectedAction = std::function<void(int)>;

    static constexpr const char* kButtonImage = "images/battle/btn_r.png";
    static constexpr const char* kButtonFont = "fonts/gsan-serif2.fnt";
    static constexpr const char* kResumeTextKey = "BattlePausingLayer_001";
    static constexpr const char* kBackTextKey = "BattlePausingLayer_002";
    static constexpr const char* kDecideSound = "sounds/web/se/dec.mp3";
    static constexpr int kBackButtonZOrder = 100;

    ENGINE_CREATE_FUNC(BattlePausingLayer)

    ~BattlePausingLayer() override;

    // The layer, an empty panel stack and the bottom button (showing the resume text).
    bool init() override;
    // Takes the scene's back key while shown.
    void onEnter() override;
    void onExit() override;

    // The back key presses the bottom button; other keys do nothing.
    void keyClick(int key) override;
    virtual engine::Array* getLayerStack() const { return _layerStack.get(); }
    virtual engine::ControlButton* getBackButton() const { return _backButton.get(); }

    // The menu's area: the layer takes its size and place, the bottom button its centre at the
    // bottom, and the battle menu becomes the only panel.
    void setupWithRect(const engine::Rect& rect);
    // Where the chosen action goes.
    void setSelectedAction(SelectedAction action) { _selectedAction = std::move(action); }
    // Hands the action id to the selected action; nothing without one.
    void sendAction(int actionId);

    // Panels: a new one on top; the top one off (never the last); the top one replaced by a new
    // one (the one below hidden while it shows; nothing for null); back to the panel below.
    void pushLayer(engine::Node* layer);
    void popLayer();
    void changeLayer(engine::Node* layer);
    void back();
    // The bottom button's text and tag for the depth of the stack.
    void updateBackButton();
    // The bottom button: resume (tag 1), back to the top (tag 2) or back one panel (tag 3).
    void actionOfButton(engine::Ref* sender, engine::Control::EventType event);
    // The give-up confirmation's surrender.
    void giveup();

    std::string getDumpClassName() const override { return "BattlePausingLayer"; }

private:
    void setupSubLayers();
    void setupLayerStackWithRootLayer(engine::Node* root);
    engine::Node* createMenuLayer();
    void setBackButtonText(const char* key, int tag);

    SelectedAction _selectedAction;
    engine::RefPtr<engine::Array> _layerStack;
    engine::RefPtr<engine::ControlButton> _backButton;
};
