#pragma once

#include "Core/Scene/KWLayer.h"

#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/ui/Control.h"

#include <string>

class KWJSON;

namespace engine {
class AnimationManager;
class HttpClient;
class HttpResponse;
class Label;
class Node;
class Ref;
} // namespace engine

// The maintenance screen: the server's notice (the dates the maintenance runs and its message,
// from the reply MaintenanceScene keeps) and an update button that asks the server again. The
// answer leads back into the game, to the resource-update page, or keeps the notice up with the
// new reply; every failure ends in an alert that asks again or goes back to the title.
class MaintenanceLayer : public KWLayer,
                         public engine::SelectorResolver,
                         public engine::MemberVariableAssigner,
                         public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kLoaderName = "MaintenanceLayer";
    static constexpr const char* kLayoutFile = "ccbi/maintenance/MaintenanceLayer.ccbi";
    static constexpr const char* kDecideSound = "sounds/web/se/dec.mp3";
    // The date of a reply that does not know it, once its seconds are cut.
    static constexpr const char* kUnknownDate = "0000-00-00 00:00";

    ENGINE_CREATE_FUNC(MaintenanceLayer)

    // The layer read from its layout file, made the delegate of the file's animation manager;
    // null (with a log line) when the file is missing or its root is not this class.
    static MaintenanceLayer* createFromCcbi();

    MaintenanceLayer() = default;
    // Forgets its version check: an answer after that reaches nobody.
    ~MaintenanceLayer() override;

    // Builds the notice on every entry, so a reply kept meanwhile shows.
    void onEnter() override;
    // Detaches from the animation manager.
    void onExit() override;

    // ---- layout bindings ----------------------------------------------------------------------
    // Menu items resolve to nothing; the controls "onPressButtonToUpdate" and "onPressButtonToLobi".
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // "_ccbMaintenanceText", a label: the notice.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Timeline completions need nothing here.
    void completedAnimationSequenceNamed(const char* name) override;

    // Writes the notice of the kept reply into the notice label (nothing without one).
    void changeText();
    // The notice of a reply (missing members read as empty texts; a null reply as an empty one).
    static std::string makeNoticeText(KWJSON* reply);

    // The decide sound; then, unless the busy indicator already shows (a check is under way),
    // the version check with the busy indicator.
    void onPressButtonToUpdate(engine::Ref* sender, engine::Control::EventType event);
    // The community button: only the decide sound.
    void onPressButtonToLobi(engine::Ref* sender, engine::Control::EventType event);

    // The answer to the version check: `responded` false when no answer came at all, `reply` the
    // decoded document (null when the answer could not be decoded). Dismisses the busy indicator,
    // then routes the answer by its "error_cd".
    void onVersionChecked(KWJSON* reply, bool responded);

    engine::AnimationManager* getAnimationManager() const { return _animationManager; }
    engine::Label* getMaintenanceText() const { return _maintenanceText; }

private:
    // Not retained: the manager lives on this layer, the root of the layout it was read with.
    void setAnimationManager(engine::AnimationManager* manager);

    // Sends the version check and shows the busy indicator; nothing while the indicator shows.
    void startVersionCheck();
    // The request itself: "ver/cf" without advertising information, answered in onVersionReply.
    void sendVersionCheck();
    // The engine's reply, decoded (Base64, then JSON) for onVersionChecked; a reply that did not
    // arrive whole with a 2xx status counts as no answer.
    void onVersionReply(engine::HttpClient* client, const engine::HttpResponse* response);

    // The reply's code 0: back into the game.
    void goToGame();

    // Alert buttons.
    void onRetryAfterNoResponse(engine::Node* alert);
    void onRetryAfterErrorCode(engine::Node* alert);
    void onBackToTitle(engine::Node* alert);

    static void playDecideSound();

    engine::AnimationManager* _animationManager = nullptr;
    engine::Label* _maintenanceText = nullptr;
};
