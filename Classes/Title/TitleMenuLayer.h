#pragma once

#include "Core/Scene/KWLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/ui/Control.h"

#include <string>

class KWScene;

namespace engine {
class AnimationManager;
class HttpClient;
class HttpResponse;
} // namespace engine

// The title's support menu, opened by the title's menu button as a child of the title layer: the
// data reset that sends the player to the resource update, the deletion of a broken battle save
// with a report of what it held, the inquiry mails and the account take-over. It lives until its
// "End" timeline completes or the scene is replaced.
class TitleMenuLayer : public KWLayer,
                       public engine::SelectorResolver,
                       public engine::MemberVariableAssigner,
                       public engine::AnimationManagerDelegate,
                       public KeyEventHandleLayerObserver {
public:
    static constexpr const char* kLoaderName = "TitleMenuLayer";
    static constexpr const char* kLayoutFile = "ccbi/title/TitleMenuLayer.ccbi";
    static constexpr const char* kDecideSound = "sounds/web/se/dec.mp3";
    static constexpr const char* kBattleReportPath = "native/bdel";
    static constexpr const char* kBattleReportField = "bdj";
    static constexpr int kResourceUpdatePageId = 27;
    // The data reset waits this long behind the busy indicator, so the indicator shows first.
    static constexpr float kResetDelaySeconds = 0.5f;
    // The take-over button takes one tap; a tap more than this many seconds later only clears it.
    static constexpr int kHandOverRearmSeconds = 2;

    ENGINE_CREATE_FUNC(TitleMenuLayer)

    // The menu read from its layout file (its loader stays registered), made the delegate of the
    // file's animation manager; null (with a log line) without the file.
    static TitleMenuLayer* createFromCcbi();

    TitleMenuLayer() = default;
    ~TitleMenuLayer() override;

    // Takes the keys from the key-event layer of the title's scene.
    void onEnter() override;
    // Lets go of the keys and of the animation manager.
    void onExit() override;

    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // "End" removes the menu from its parent.
    void completedAnimationSequenceNamed(const char* name) override;

    // The back key closes the alert that shows, else the menu; other keys do nothing.
    void keyClick(int key) override;

    void onPressButtonToData(engine::Ref* sender, engine::Control::EventType event);
    void onPressButtonToMail(engine::Ref* sender, engine::Control::EventType event);
    void onPressButtonToHandOver(engine::Ref* sender, engine::Control::EventType event);
    void onPressButtonToDeleteBattleData(engine::Ref* sender, engine::Control::EventType event);
    void onPressButtonToBack(engine::Ref* sender, engine::Control::EventType event);
    void onPressButtonToAccountInquiry(engine::Ref* sender, engine::Control::EventType event);
    void onPressButtonToCoinInquiry(engine::Ref* sender, engine::Control::EventType event);
    void onPressButtonToBugInquiry(engine::Ref* sender, engine::Control::EventType event);
    void onPressButtonToRequestInquiry(engine::Ref* sender, engine::Control::EventType event);
    void onPressButtonToInquiryBack(engine::Ref* sender, engine::Control::EventType event);

    // The version check "ver/cf" whose list reply opens the download scene. No button sends it.
    void httpDownloadList();

    // Resets the stored resource state and deletes the app data folder (never anything else of
    // the writable path), then opens the resource update page.
    void resetData(float dt);
    // Deletes the battle data and reports what the battle save held; closes the menu.
    void deleteBattleData();
    // What the battle-data deletion reports of the save: its "stage_data_dic" text, "no
    // stage_data_dic" without one, "Faild load data. [path] <path>" when it does not load.
    static std::string battleReportText(bool* saveExists);

    engine::AnimationManager* getAnimationManager() const { return _animationManager; }
    int getLastHandOverPress() const { return _lastHandOverPress; }

    std::string getDumpClassName() const override { return "TitleMenuLayer"; }

private:
    void setAnimationManager(engine::AnimationManager* manager);
    void runTimeline(const char* name);
    void openInquiry(const char* uri);
    KWScene* ownScene() const;
    bool isAlertShowing() const;
    void showAlert(const std::string& message, AlertCallback okCallback, AlertCallback closeCallback,
                   const std::string& okCaption = "");

    void onDataResetConfirmed(engine::Node* alert);
    void onBattleDeleteConfirmed(engine::Node* alert);
    void onAlertClosed(engine::Node* alert);
    void onRetryDownloadList(engine::Node* alert);
    void onOpenStore(engine::Node* alert);
    void onBackToTitle(engine::Node* alert);
    void onDownloadListReply(engine::HttpClient* client, const engine::HttpResponse* response);
    void onBattleReportReply(engine::HttpClient* client, const engine::HttpResponse* response);

    static void playDecideSound();

    engine::AnimationManager* _animationManager = nullptr;
    int _lastHandOverPress = 0;
    bool _keysTaken = false;
};
