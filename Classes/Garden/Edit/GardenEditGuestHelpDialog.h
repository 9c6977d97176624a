#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"

#include <string>

namespace engine {
class Event;
class Touch;
} // namespace engine

// The page that explains the guest lists. It shows itself in a modal layer over the running scene
// and closes on its close button or the back key; touches on it go no further.
class GardenEditGuestHelpDialog : public CCBCustomLayer,
                                  public engine::MemberVariableAssigner,
                                  public engine::SelectorResolver,
                                  public KeyEventHandleLayerObserver {
public:
    static constexpr const char* kLoaderName = "GardenEditGuestHelpDialog";
    static constexpr const char* kLayoutFile = "ccbi/garden/edit/GardenEditGuestHelpDialog.ccbi";
    static constexpr unsigned char kBackdropOpacity = 150;

    ENGINE_CREATE_FUNC(GardenEditGuestHelpDialog)

    GardenEditGuestHelpDialog() = default;
    ~GardenEditGuestHelpDialog() override = default;

    // The dialog read from its layout file; null (with a log line) without the file or when its
    // root is of another class.
    static GardenEditGuestHelpDialog* createFromCcbi();

    void onEnter() override;
    void onExit() override;
    // Claims the touches inside its own rectangle.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Binds nothing: the page has no member to fill.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // The back key closes.
    void keyClick(int key) override;

    // Centred in a modal layer over black, without the modal layer's close button, in place of the
    // scene's shown one; nothing when the running scene is not one of ours.
    void showAsModal();
    void actionOfCloseButton(engine::Ref* sender);
    // Dismisses the running scene's shown modal layer.
    void close();

    std::string getDumpClassName() const override { return "GardenEditGuestHelpDialog"; }
};
