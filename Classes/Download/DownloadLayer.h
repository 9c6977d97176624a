#pragma once

#include "Core/Scene/KWLayer.h"
#include "Resource/Update/ProgressGauge.h"

#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/ui/Control.h"

#include <memory>
#include <string>
#include <vector>

class BattleCharacterForMotion;
class Download;
class DownloadCharacterLayer;
class KWJSON;

namespace engine {
class AnimationManager;
class Dictionary;
class HttpClient;
class HttpResponse;
class Label;
class Sprite;
} // namespace engine

namespace Resource {
class DownloadProgressReporter;
}

// The download scene's screen: registers the device when it has no login yet and asks for the
// download list, then fetches and unpacks the archives of the kept list with a gauge, its
// percentage, the finished count, random tips and a character running along the gauge, watches
// for stalls, reports the finished version to the server ("ver/vdu") and then offers a finish
// button that leads into the game. The finished count is stored after each archive with the
// list's fingerprint, so a stop resumes after the last archive stored.
class DownloadLayer : public KWLayer,
                      public engine::SelectorResolver,
                      public engine::MemberVariableAssigner,
                      public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kLoaderName = "DownloadLayer";
    static constexpr const char* kLayoutFile = "ccbi/download/DownloadLayer.ccbi";
    // Finished-archive count at which a first download reports its progress.
    static constexpr int CONNECTION_INTERVAL_FOR_PROGRESS = 50;
    // The stall alert's tag; the stall window in seconds (a window ends once older than 19).
    static constexpr int kStallAlertTag = 199;
    static constexpr float kStallWindowSeconds = 19.0f;
    static constexpr int kFinishButtonTag = 1;
    static constexpr int kVersionReportOk = 100000;
    static constexpr int kCharacterTag = 999;
    static constexpr const char* kTipsFile = "texts/tips.plist";
    // The tip character floats this far up and down, taking this long each way.
    static constexpr float kTipsFloatHeight = 20.0f;
    static constexpr float kTipsFloatSeconds = 2.0f;

    ENGINE_CREATE_FUNC(DownloadLayer)

    // The layer from its layout file; null (with a log line) without one. It starts the download
    // of the kept list when the device is registered.
    static DownloadLayer* createFromCcbi();
    DownloadLayer();
    ~DownloadLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void startDownload();
    // The first registration ("entry/pre_entry"); its answer asks for the download list.
    void startPreMember();
    // The version check ("ver/cf") whose list reply starts the download.
    void httpDownloadList();
    // The member login; its answer asks for the download list. Nothing sends it but its own retry.
    void startLogin();
    // Shows a tip drawn evenly from all tips of all categories; nothing without tips.
    void changeTips();
    // The tip at `draw` (0 to the number of tips - 1) as the categories give them in order, each
    // category from its end; empty for no tips.
    static std::string tipAt(const engine::Dictionary* tips, long draw);
    // The number of tips over all categories.
    static int countTips(const engine::Dictionary* tips);
    void onDownloadCompleteFile(engine::Ref* url);
    void onDownloadFinish();
    void onPressButtonToFinishOk(engine::Ref* sender, engine::Control::EventType event);

    // With n archives, p the percent of the lowest archive in flight and f the finished count:
    // p / 100 / n + f / n, at most 1; 0 for an empty list.
    static float computeRate(int urlCount, int lowestPercent, int finished);
    // "37.50%": the rate x 100 with two decimals.
    static std::string percentText(float rate);
    // "1 / 4".
    static std::string countText(int finished, int urlCount);

    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;

    Download* getDownloader() const { return _downloader.get(); }
    engine::Label* getGaugePercent() const { return _gauge.getPercent(); }
    engine::Label* getFileCount() const { return _gauge.getCount(); }
    const std::vector<std::string>& getUrls() const { return _urls; }
    engine::Label* getTipsText() const { return _tipsText.get(); }
    engine::Node* getUnitNode() const { return _unitNode.get(); }
    DownloadCharacterLayer* getCharacterLayer() const;
    BattleCharacterForMotion* getCharacter() const { return _character.get(); }

    std::string getDumpClassName() const override { return "DownloadLayer"; }

private:
    void updateDisplay();
    void watchStall();
    void showStallAlert();
    void removeStallAlert();
    void onStallAlertClosed(engine::Node* alert);
    void sendVersionReport();
    void onVersionReply(engine::HttpClient* client, const engine::HttpResponse* response);
    void onRetryVersionReport(engine::Node* alert);
    void onBackToTitle(engine::Node* alert);
    void onToStore(engine::Node* alert);
    void reportProgress();
    void setupCharacter();
    void setupSpine();
    void setupTips();
    void showStoreAlert();
    // "ConnectionError_Retry" whose button calls `retry`.
    void showRetryAlert(AlertCallback retry);
    // "ConnectionError_Retry_Contact" with "O K", whose button returns to the title.
    void showContactAlert();
    void onPreMemberReply(engine::HttpClient* client, const engine::HttpResponse* response);
    void onDownloadListReply(engine::HttpClient* client, const engine::HttpResponse* response);
    void onLoginReply(engine::HttpClient* client, const engine::HttpResponse* response);
    void onRetryPreMember(engine::Node* alert);
    void onRetryDownloadList(engine::Node* alert);
    void onRetryLogin(engine::Node* alert);

    engine::RefPtr<Download> _downloader;
    Resource::ProgressGauge _gauge;
    engine::AnimationManager* _animationManager = nullptr;
    std::vector<std::string> _urls;
    // Frame time since the layer was made: the stall watch and the finish button's tap rule.
    float _time = 0.0f;
    float _lastFinishPress = -1.0f;
    float _stallWindowStart = -1.0f;
    int _stallMark = 0;
    bool _stallAlertShown = false;
    bool _downloading = false;
    std::string _downloadedVersion;
    std::unique_ptr<Resource::DownloadProgressReporter> _reporter;
    engine::RefPtr<engine::Label> _tipsText;
    engine::RefPtr<engine::Sprite> _tipsChara;
    engine::RefPtr<engine::Node> _unitNode;
    engine::RefPtr<engine::Dictionary> _tips;
    engine::RefPtr<BattleCharacterForMotion> _character;
};
