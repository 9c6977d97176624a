#pragma once

#include "Core/Scene/KWScene.h"

#include "engine/ui/Control.h"
#include "engine/ui/EditBoxDelegate.h"

#include <string>

class TestBattleEditBox;

namespace engine {
class Ref;
}

// The development server address tool (scene 44): an edit box for the address a developer's
// build is meant to talk to, kept under "localIp" and stored on every end of editing. Nothing
// else reads the key; requests keep going to the configured game-server root.
class LocalIpScene : public KWScene, public engine::EditBoxDelegate {
public:
    static constexpr const char* kSavedAddressKey = "localIp";
    // The tags of the preset buttons and of Back.
    static constexpr int kFirstPresetTag = 1;
    static constexpr int kPresetCount = 5;
    static constexpr int kBackTag = 0;

    ~LocalIpScene() override;

    bool init() override;
    // Builds the screen (once) and fills the box with the saved address.
    void onEnter() override;

    // The configured game-server root; empty before one is configured.
    static std::string getDefaultIP();
    // The stored address, or getDefaultIP() when none was ever stored.
    static std::string getSavedIP();
    // Stores the address under "localIp" and writes the store out.
    static void save(const std::string& address);
    // save(), then the address in the box.
    void selectIP(const std::string& address);

    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;

    // The preset address of the sender's tag, if the table has one.
    void touchUpIPPattern(engine::Ref* sender, engine::Control::EventType event);
    // Back to the debug menu.
    void touchUpBackButton(engine::Ref* sender, engine::Control::EventType event);

    TestBattleEditBox* getEditBox() const { return _editBox; }

    std::string getDumpClassName() const override { return "LocalIpScene"; }

private:
    void buildScreen();

    // A child of the scene once built.
    TestBattleEditBox* _editBox = nullptr;
};
