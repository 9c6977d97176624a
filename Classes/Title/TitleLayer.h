#pragma once

#include "Core/Platform/AdvertisingIdReceiver.h"
#include "Core/Scene/KWLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include "engine/base/Ref.h"
#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/ui/Control.h"

#include <array>
#include <cstddef>
#include <string>

class HttpConnector;
class KWAlertLayer;
class KWJSON;
class KWScene;
class KeyEventHandleLayer;

namespace engine {
class AnimationManager;
class HttpClient;
class HttpResponse;
class Label;
class Node;
} // namespace engine

// The title screen's layer. Once the white fade into the title has ended it walks its start-up
// phases, one a step: the clean-up of a battle save left for three days, the new-install report,
// and the first registration of a device that has no login blob yet. Only then does the start
// button take a tap: it asks the platform for the advertising id, checks the app and data versions
// with the server and goes where the game was left (the tutorial battle, a battle to resume, or
// the server's first page). Every failure ends in an alert over the title that asks again or
// explains; no failure changes a stored credential.
//
// Replies reach the layer only while it is on stage: leaving (or being destroyed) forgets every
// request and the advertising-id answer, so a title that is gone never changes the scene.
class TitleLayer : public KWLayer,
                   public engine::SelectorResolver,
                   public engine::MemberVariableAssigner,
                   public engine::AnimationManagerDelegate,
                   public KeyEventHandleLayerObserver,
                   public quorel::plugin::AdvertisingIdReceiver {
public:
    static constexpr const char* kLoaderName = "TitleLayer";
    static constexpr const char* kLayoutFile = "ccbi/title/TitleLayer2.ccbi";
    static constexpr const char* kDecideSound = "sounds/web/se/dec.mp3";
    // The crash log the native side leaves in the writable path, and where it is reported.
    static constexpr const char* kCrashLogFile = "assert.log";
    static constexpr const char* kCrashLogPath = "native/bdel";
    static constexpr const char* kCrashLogField = "bdj";
    // At most this much of the log goes out: its end, where the latest failures are.
    static constexpr std::size_t kCrashLogMaxBytes = 64 * 1024;
    // The new-install report: the path is followed by the device's unique id.
    static constexpr const char* kNewInstallPath = "elinej/isnew/";
    static constexpr const char* kNewInstallTag = "eeline-new-regist";
    static constexpr int kIdLabelCount = 5;
    // A start tap is taken once; a tap more than this many seconds later re-arms the button.
    static constexpr int kStartRearmSeconds = 2;
    static constexpr int kResourceUpdatePageId = 27;

    enum Phase : int {
        PHASE_WAIT_TRANSITION = 0,
        PHASE_CLEAN_UP = 1,
        PHASE_BANNER = 2,
        PHASE_NEW_INSTALL = 3,
        PHASE_REGISTRATION = 4,
        PHASE_REGISTERING = 5,
        PHASE_REGISTERED = 6,
        PHASE_READY = 7,
    };

    ENGINE_CREATE_FUNC(TitleLayer)

    // The layer read from its layout file, made the delegate of the file's animation manager;
    // null (with a log line) when the file is missing or its root is not this class.
    static TitleLayer* createFromCcbi();

    TitleLayer() = default;
    // Forgets its requests and the advertising-id answer.
    ~TitleLayer() override;

    // Takes the keys, shows the player's id and sends the crash log, if one was left.
    void onEnter() override;
    // The title music, then the phases start (a layer that comes back goes on where it was).
    void onEnterTransitionDidFinish() override;
    // Stops the phases, lets go of the keys and of the animation manager, and forgets every
    // answer still due; a registration still out is sent again should the layer come back.
    void onExit() override;
    // One phase step.
    void update(float dt) override;

    // ---- layout bindings ----------------------------------------------------------------------
    // Menu items resolve to nothing; the controls "onPressButtonToGameStart",
    // "onPressButtonToHandover" and "onPressButtonToDebug".
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // "id1" to "id5", labels: where the player's id shows.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Timeline completions need nothing here.
    void completedAnimationSequenceNamed(const char* name) override;

    // The back key (1) asks whether to quit, or closes the alert that shows; other keys do nothing.
    void keyClick(int key) override;
    // Keeps the id and flag and starts the version check.
    void onReceiveAdvertisingId(const std::string& id, bool ok) override;

    // ---- buttons ------------------------------------------------------------------------------
    // Taken only in the last phase and while no alert shows; see kStartRearmSeconds.
    void onPressButtonToGameStart(engine::Ref* sender, engine::Control::EventType event);
    // Opens the title menu over the title, unless an alert shows.
    void onPressButtonToHandover(engine::Ref* sender, engine::Control::EventType event);
    void onPressButtonToDebug(engine::Ref* sender, engine::Control::EventType event);

    // ---- the server ---------------------------------------------------------------------------
    // Sends the first registration ("entry/pre_entry").
    void registerPreMember();
    // Shows the busy indicator and sends the version check ("ver/cf") with the advertising id.
    void confirmVersion();
    // After a good version check: the tutorial battle while the tutorial flag is set, else a saved
    // battle (the tutorial's or a normal one), else the web scene's first page.
    static void gotoNextScene();
    // Whether the device still has to register: no login blob, or the placeholder "nothing".
    static bool isRegistrationNeeded();
    // Stores what a registration answered with code 0 in the protected store: the login blob (the
    // reply's body as it came), the user data and keys and the user id; false when it could not
    // be written (the values then last for this run only).
    static bool storeRegistration(const std::string& body, KWJSON* reply);

    // Deletes the battle files and clears the tutorial flag when the battle document is at least
    // three days old (a missing one counts as old), and tears the battle system down.
    static void cleanUpOldBattleSave();
    // Sends the crash log, if one is there; the file goes only once the server has taken it.
    static void uploadCrashLog();
    // The text that is sent for the log: at most kCrashLogMaxBytes of its end, starting on a
    // character (a UTF-8 sequence is never cut).
    static std::string crashLogText(const std::string& log);

    // ---- accessors ----------------------------------------------------------------------------
    int getPhase() const { return _phase; }
    int getLastStartPress() const { return _lastStartPress; }
    const std::string& getAdvertisingId() const { return _advertisingId; }
    bool getAdvertisingFlag() const { return _advertisingFlag; }
    engine::AnimationManager* getAnimationManager() const { return _animationManager; }
    // Not retained: the manager lives on this layer, the root of the layout it was read with.
    void setAnimationManager(engine::AnimationManager* manager);
    // Labels 1 to 5; null for another number or a label the layout does not have.
    engine::Label* getIdLabel(int number) const;
    // Retains the label (null lets go of it); nothing for a number outside 1 to 5.
    void setIdLabel(int number, engine::Label* label);

private:
    // Runs the work of the current phase and moves on.
    void stepPhase();
    // The new-install report, one-way, for a device without login blob.
    void reportNewInstall();
    void showUserId();

    void onPreMemberReply(engine::HttpClient* client, const engine::HttpResponse* response);
    void onVersionReply(engine::HttpClient* client, const engine::HttpResponse* response);
    // Code 0 of the registration: the login blob (the reply's body as it came) and the user keys.
    void storeCredentials(const std::string& body, KWJSON* reply);

    // The alert of a store update: the button opens the app's store page.
    void showStoreAlert(const std::string& message);
    void showRetryRegistrationAlert();
    // Two buttons: OK checks the version again, close does nothing.
    void showRetryVersionAlert(const std::string& message);
    // A box on this layer with an OK button (and a close button when closeCallback is set).
    KWAlertLayer* showAlert(const std::string& message, AlertCallback okCallback, AlertCallback closeCallback,
                            const std::string& okCaption = "");
    bool isAlertShowing() const;

    // Alert buttons.
    void onRetryRegistration(engine::Node* alert);
    void onRetryVersionCheck(engine::Node* alert);
    void onOpenStore(engine::Node* alert);
    void onQuit(engine::Node* alert);
    void onAlertDismissed(engine::Node* alert);

    // The scene the layer is on (its managing scene, else the nearest one above it); null for none.
    KWScene* ownScene() const;
    // The key-event layer of that scene; null when there is none.
    KeyEventHandleLayer* keyEventLayer() const;
    // Keeps the server's maintenance reply and switches to the maintenance scene.
    void toMaintenance(KWJSON* reply);
    static void playDecideSound();

    engine::AnimationManager* _animationManager = nullptr;
    std::array<engine::Label*, kIdLabelCount> _idLabels{};
    int _lastStartPress = 0;
    HttpConnector* _connector = nullptr;
    int _phase = PHASE_WAIT_TRANSITION;
    std::string _advertisingId;
    bool _advertisingFlag = false;
};
