#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Timer/TimeMeasurer.h"
#include "Debug/TestBattleEditBox.h"
#include "Download/Download.h"
#include "engine/base/Ref.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBoxDelegate.h"

#include <string>

namespace engine {
class Node;
}

// The download timing tool of the debug build (scene 46): fetches the one file at the typed address
// with the start-up's resource downloader and gives it a fixed time; a download still running then
// is cancelled and reported as failed. The address is remembered between visits.
class DebugDlScene : public KWScene, public engine::EditBoxDelegate {
public:
    static constexpr const char* kUrlKey = "downloadUrl";
    static constexpr const char* kDefaultPath = "data/debug/1.zip";
    static constexpr const char* kAlertName = "alert";
    static constexpr const char* kFailedMessage = "Failed download.";
    static constexpr double kTimeLimitSeconds = 5.0;
    static constexpr int kResourceMenuPageId = 28;

    ENGINE_CREATE_FUNC(DebugDlScene)

    ~DebugDlScene() override;

    bool init() override;
    void onEnter() override;
    // Leaving in the middle of a download stops it and takes the busy indicator away.
    void onExit() override;

    void editBoxEditingDidEnd(engine::EditBox* editBox) override;
    void editBoxReturn(engine::EditBox* /*editBox*/) override {}

    void touchUpDlButton(engine::Ref* sender, engine::Control::EventType event);
    void touchUpResetButton(engine::Ref* sender, engine::Control::EventType event);
    void touchUpBackButton(engine::Ref* sender, engine::Control::EventType event);

    void startDownload();
    void update(float dt) override;
    void displayTimeOut();
    void stopDownload(engine::Node* node);
    void onDownloadFinish();
    void onDownloadCompleteFile(engine::Ref* /*url*/) {}

    // The game server's root followed by "data/debug/1.zip".
    static std::string getDefaultUrl();
    // The stored address, or the default one when nothing or only the bare server root is stored.
    static std::string getDownloadUrl();

    TestBattleEditBox* getUrlBox() const { return _urlBox.get(); }
    Download* getDownload() const { return _download.get(); }

    std::string getDumpClassName() const override { return "DebugDlScene"; }

private:
    void buildScreen();
    void releaseDownload();

    engine::RefPtr<TestBattleEditBox> _urlBox;
    engine::RefPtr<Download> _download;
    engine::RefPtr<TimeMeasurer> _timeMeasurer;
    bool _built = false;
};
