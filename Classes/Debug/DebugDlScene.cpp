#include "Debug/DebugDlScene.h"

#include "Connection/ServerSettings.h"
#include "Core/Platform/Loading.h"
#include "Core/Timer/TimeMeasurer.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Debug/Scene.h"
#include "Debug/TestBattleEditBox.h"
#include "Download/Download.h"
#include "Resource/Update/DownloadResumePoint.h"

#include "engine/actions/CallFuncN.h"
#include "engine/base/Color.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"

namespace {

constexpr const char* kTag = "DebugDlScene";
constexpr float kDesignWidth = 640.0f;
constexpr float kBoxWidthShare = 0.9f;
constexpr float kBoxHeight = 100.0f;
constexpr float kFontSize = 24.0f;
constexpr float kButtonFontSize = 40.0f;

} // namespace

DebugDlScene::~DebugDlScene()
{
    releaseDownload();
}

bool DebugDlScene::init()
{
    if (!KWScene::init()) {
        return false;
    }
    _timeMeasurer = TimeMeasurer::create();
    return true;
}

std::string DebugDlScene::getDefaultUrl()
{
    return ServerSettings::getGameServerUrl() + kDefaultPath;
}

std::string DebugDlScene::getDownloadUrl()
{
    const std::string stored = engine::UserDefault::getInstance()->getStringForKey(kUrlKey);
    if (stored.empty() || stored == ServerSettings::getGameServerUrl()) {
        return getDefaultUrl();
    }
    return stored;
}

void DebugDlScene::onEnter()
{
    if (!_built) {
        buildScreen();
        _built = true;
    }
    KWScene::onEnter();
}

void DebugDlScene::onExit()
{
    if (_download != nullptr) {
        unscheduleUpdate();
        releaseDownload();
        Loading::dismiss();
    }
    KWScene::onExit();
}

void DebugDlScene::buildScreen()
{
    const engine::Size size = getContentSize().width > 0.0f ? getContentSize() : getVisibleSize();
    const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / kDesignWidth;

    _urlBox = TestBattleEditBox::create();
    if (_urlBox != nullptr) {
        const int fontSize = static_cast<int>(kFontSize * scale);
        _urlBox->setup(engine::Size(kBoxWidthShare * size.width, kBoxHeight), fontSize, fontSize, 0, "url", this,
                       engine::EditBox::InputMode::ANY, engine::EditBox::KeyboardReturnType::DONE);
        _urlBox->setPosition(engine::Vec2(0.05f * size.width, size.height / 2.0f - 50.0f));
        _urlBox->setTitle("please input url.");
        _urlBox->setBoxString(getDownloadUrl());
        addChild(_urlBox.get());
    } else {
        engine::Log::warning(kTag, "no address box");
    }

    auto addButton = [this](const char* title, float y, const engine::Color3B& pressed,
                            engine::Control::SEL_ControlHandler handler) {
        engine::ControlButton* button = engine::ControlButton::create(title, "Helvetica-Bold", kButtonFontSize);
        if (button == nullptr) {
            engine::Log::writef(engine::LogLevel::Warning, kTag, "no button \"%s\"", title);
            return;
        }
        button->setTitleColorForState(pressed, engine::Control::State::HIGH_LIGHTED);
        button->setZoomOnTouchDown(false);
        button->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        button->setPosition(engine::Vec2(320.0f, y));
        button->addTargetWithActionForControlEvents(this, handler, engine::Control::EventType::TOUCH_UP_INSIDE);
        addChild(button);
    };
    addButton("Download", 700.0f, engine::Color3B::RED, ENGINE_CONTROL_SELECTOR(DebugDlScene::touchUpDlButton));
    addButton("Reset", 140.0f, engine::Color3B::RED, ENGINE_CONTROL_SELECTOR(DebugDlScene::touchUpResetButton));
    addButton("Back", 60.0f, engine::Color3B::BLACK, ENGINE_CONTROL_SELECTOR(DebugDlScene::touchUpBackButton));
}

void DebugDlScene::editBoxEditingDidEnd(engine::EditBox* editBox)
{
    if (editBox == nullptr) {
        return;
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(kUrlKey, editBox->getText());
    store->flush();
}

void DebugDlScene::touchUpDlButton(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    startDownload();
}

void DebugDlScene::touchUpResetButton(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(kUrlKey, ServerSettings::getGameServerUrl());
    store->flush();
    if (_urlBox != nullptr) {
        const std::string address = getDefaultUrl();
        _urlBox->setBoxString(address);
        if (engine::EditBox* field = _urlBox->getEditBox()) {
            field->setPlaceHolder(address);
        }
    }
}

void DebugDlScene::touchUpBackButton(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    Debug::Scene::changePageById(kResourceMenuPageId);
}

void DebugDlScene::startDownload()
{
    if (_download != nullptr) {
        // One download at a time: a second press while one runs would lose the first's workers.
        engine::Log::info(kTag, "a download is already running; the press is ignored");
        return;
    }
    Loading::show();
    _download = Download::create();
    if (_download == nullptr) {
        engine::Log::warning(kTag, "no downloader");
        Loading::dismiss();
        return;
    }
    const std::string url = getDownloadUrl();
    _download->addDownloadFile(url);
    _download->setCompleteFileDownloadCallBack(this, ENGINE_CALLFUNCO_SELECTOR(DebugDlScene::onDownloadCompleteFile));
    _download->setFinishCallBack(this, ENGINE_CALLFUNC_SELECTOR(DebugDlScene::onDownloadFinish));
    _download->setFinishDownloadCount(Resource::DownloadResumePoint::load(_download->getDownloadFiles()));
    if (!_download->execDownload()) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "the download of \"%s\" did not start", url.c_str());
    }
    // Even a download that did not start ends by the time limit, so the failure is shown.
    scheduleUpdate();
    if (_timeMeasurer != nullptr) {
        _timeMeasurer->startByCurrent();
    }
}

void DebugDlScene::update(float dt)
{
    KWScene::update(dt);
    const double elapsed =
        _timeMeasurer != nullptr ? _timeMeasurer->measureElapsed(TimeMeasurer::Unit::Seconds) : kTimeLimitSeconds + 1;
    if (elapsed > kTimeLimitSeconds) {
        unscheduleUpdate();
        displayTimeOut();
    }
}

void DebugDlScene::displayTimeOut()
{
    Loading::dismiss();
    removeChildByName(kAlertName);
    if (KWAlertLayer* alert =
            KWAlertLayer::create(kFailedMessage, this, ENGINE_CALLFUNCN_SELECTOR(DebugDlScene::stopDownload))) {
        alert->setName(kAlertName);
        addChild(alert);
    } else {
        engine::Log::warning(kTag, "the download failed and its alert could not be made");
    }
    if (_download != nullptr) {
        _download->cancelDownload();
    }
}

void DebugDlScene::stopDownload(engine::Node* /*node*/)
{
    releaseDownload();
    onDownloadFinish();
    removeChildByName(kAlertName);
}

void DebugDlScene::onDownloadFinish()
{
    unscheduleUpdate();
    Loading::dismiss();
    // The downloader is done with, so the next press can start another. It calls this from its own
    // step, so it is let go at the end of the frame rather than here.
    if (_download != nullptr && !_download->isDownloading()) {
        _download->retain();
        _download->autorelease();
        _download.reset();
    }
}

void DebugDlScene::releaseDownload()
{
    if (_download != nullptr) {
        _download->cancelDownload();
        _download.reset();
    }
}
