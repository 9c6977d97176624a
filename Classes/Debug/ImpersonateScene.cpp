#include "Debug/ImpersonateScene.h"

#include "Connection/KWHttpConnection.h"
#include "Connection/KWHttpConnectionExt.h"
#include "Connection/RegistrationKeys.h"
#include "Connection/ReplyErrorCode.h"
#include "Core/Json/KWJSON.h"
#include "Core/Platform/Loading.h"
#include "Debug/Scene.h"
#include "Web/AccountSwitch.h"
#include "Web/HVWebLayerSupport.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBounceIn.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Color.h"
#include "engine/director/Director.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/Log.h"
#include "engine/platform/SecureStore.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kTag = "ImpersonateScene";
constexpr const char* kFont = "fonts/mplus-1c-bold.ttf";
constexpr const char* kButtonFont = "Helvetica-Bold";
constexpr float kButtonTitleSize = 40.0f;
constexpr float kTextSize = 24.0f;
constexpr int kDebugMenuPage = 14;

// The hop of the user id: two jumps in place.
constexpr float kHopSeconds = 0.5f;
constexpr float kHopHeight = 18.0f;
constexpr int kHopCount = 2;

// The toast's slide in, stay and slide out.
constexpr float kSlideSeconds = 0.2f;
constexpr float kStaySeconds = 1.2f;

// A button with its title in the system font that keeps its size when pressed; the title takes
// the pressed colour while the finger is on it.
engine::ControlButton* makeButton(const char* title, float size, const engine::Color3B& pressed)
{
    engine::ControlButton* button = engine::ControlButton::create(title, kButtonFont, size);
    if (button == nullptr) {
        return nullptr;
    }
    button->setTitleColorForState(pressed, engine::Control::State::HIGH_LIGHTED);
    button->setZoomOnTouchDown(false);
    button->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    return button;
}

} // namespace

ImpersonateScene::~ImpersonateScene()
{
    KWHttpConnection::cancelCallbacksFor(this);
}

bool ImpersonateScene::init()
{
    return KWScene::init();
}

void ImpersonateScene::onEnter()
{
    KWScene::onEnter();
    if (getChildByTag(kUserIdTag) == nullptr) {
        buildScreen();
    }
    updateUserID();
}

void ImpersonateScene::buildScreen()
{
    const engine::Size size = getContentSize();
    // Debug screens are laid out for a 640-wide design; Exec's title grows with the design width.
    const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;

    if (engine::ControlButton* exec = makeButton("Exec", kButtonTitleSize * scale, engine::Color3B::RED)) {
        exec->setPosition(engine::Vec2(320.0f, 140.0f));
        exec->addTargetWithActionForControlEvents(this, ENGINE_CONTROL_SELECTOR(ImpersonateScene::touchUpExecButton),
                                                  engine::Control::EventType::TOUCH_UP_INSIDE);
        addChild(exec);
    }
    if (engine::ControlButton* back = makeButton("Back", kButtonTitleSize, engine::Color3B::BLACK)) {
        back->setPosition(engine::Vec2(320.0f, 60.0f));
        back->addTargetWithActionForControlEvents(this, ENGINE_CONTROL_SELECTOR(ImpersonateScene::touchUpBackButton),
                                                  engine::Control::EventType::TOUCH_UP_INSIDE);
        addChild(back);
    }

    const float rowY = size.height / 2.0f + 60.0f;
    if (engine::Label* caption = engine::Label::createWithTTF("あなたのIDは...", kFont, kTextSize, engine::Size::ZERO,
                                                              engine::TextHAlignment::RIGHT)) {
        caption->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        caption->setPosition(engine::Vec2(320.0f, rowY));
        addChild(caption);
    }
    if (engine::Label* userId = engine::Label::createWithTTF("", kFont, kTextSize)) {
        userId->setColor(engine::Color3B::YELLOW);
        userId->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        userId->setPosition(engine::Vec2(340.0f, rowY));
        userId->setTag(kUserIdTag);
        addChild(userId);
    }
}

void ImpersonateScene::touchUpExecButton(engine::Ref*, engine::Control::EventType)
{
    Loading::show();
    auto* request = KWHttpConnectionExt::createWithCallback(this, &ImpersonateScene::onHttpRequestCompleted);
    if (request == nullptr) {
        engine::Log::warning(kTag, "the impersonation request could not be made");
        onHttpRequestCompleted(nullptr, nullptr);
        return;
    }
    request->httpConnectStartWithURL(kRequestPath);
}

void ImpersonateScene::touchUpBackButton(engine::Ref*, engine::Control::EventType)
{
    Debug::Scene::changePageById(kDebugMenuPage);
}

void ImpersonateScene::onHttpRequestCompleted(engine::HttpClient*, const engine::HttpResponse* response)
{
    Loading::dismiss();
    if (response == nullptr || !response->isSucceed()) {
        alertMessage(kFailedText);
        return;
    }
    KWJSON* reply = HVWebLayerSupport::decodeReply(response);
    if (reply == nullptr) {
        // The reply is a login: none of it goes to the log.
        engine::Log::warning(kTag, "the impersonation reply is not Base64 JSON");
        alertMessage(kFailedText);
        return;
    }
    const int code = ReplyErrorCode::of(reply, ReplyErrorCode::kUnreadable);
    if (code != 0) {
        engine::Log::writef(engine::LogLevel::Info, kTag, "the impersonation was refused (error %d)", code);
        alertMessage(messageForErrorCode(code));
        return;
    }
    handleSuccess(*reply, response->getResponseDataString());
}

void ImpersonateScene::handleSuccess(const KWJSON& json, const std::string& replyText)
{
    // A key of another type than text or number would be stored as a made-up key and lose the login.
    const AccountSwitch::Login login = AccountSwitch::Login::fromReply(replyText, json);
    if (!RegistrationKeys::areWellTyped(json) || !login.isComplete()) {
        engine::Log::warning(kTag, "the impersonation reply lacks part of the login; nothing is stored");
        alertMessage(kFailedText);
        return;
    }
    AccountSwitch::switchTo(login);
    alertMessage(kSucceededText);
    updateUserID();
}

void ImpersonateScene::alertMessage(const std::string& text)
{
    engine::Label* toast = engine::Label::createWithTTF(text, kFont, kTextSize);
    if (toast == nullptr) {
        return;
    }
    const engine::Size size = getContentSize();
    const float y = size.height / 2.0f - 10.0f;
    toast->setPosition(engine::Vec2(size.width, y));
    addChild(toast);
    toast->runAction(engine::Sequence::create(
        engine::EaseBounceOut::create(engine::MoveTo::create(kSlideSeconds, engine::Vec2(size.width / 2.0f, y))),
        engine::DelayTime::create(kStaySeconds),
        engine::EaseBounceIn::create(engine::MoveTo::create(kSlideSeconds, engine::Vec2(0.0f, y))),
        engine::RemoveSelf::create()));
}

void ImpersonateScene::updateUserID()
{
    auto* label = getChildByTag<engine::Label>(kUserIdTag);
    if (label == nullptr) {
        return;
    }
    label->setString(engine::SecureStore::getInstance()->getStringForKey("userId"));
    label->stopAllActions();
    label->runAction(engine::JumpBy::create(kHopSeconds, engine::Vec2::ZERO, kHopHeight, kHopCount));
}

std::string ImpersonateScene::messageForErrorCode(int code)
{
    switch (code) {
    case 1:
        return "<ERROR>相手が登録されていません";
    case 2:
        return "<ERROR>相手が不正です";
    case 3:
        return "<ERROR>相手のPreMemberが存在しません";
    default:
        return kFailedText;
    }
}
