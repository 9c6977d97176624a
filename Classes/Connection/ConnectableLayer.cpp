/*
 * Gives a layer its own server connector and the standard reactions to what comes back. The
 * connector is made in init, driven by a scheduled poll while the layer is on stage, and let go in
 * the destructor. Replies come in through the handle methods, whose result tells whether the busy
 * indicator may go: false keeps it up because another screen is on its way. Errors are sorted by
 * the reply's code into a scene change or an alert. Alerts call back through small answer objects,
 * which the layer keeps so that it can disarm them when it goes.
 */
#include "Connection/ConnectableLayer.h"

#include "Connection/HttpConnector.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Connection/ReplyErrorCode.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Url/QOXURLTransition.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Web/NativeScheme.h"
#include "Web/WebScene.h"

#include "engine/director/Director.h"
#include "engine/platform/Log.h"

#include <functional>

namespace {

constexpr const char* kTag = "ConnectableLayer";

} // namespace

// The answer of one alert: the alert keeps it as its user object and calls it when pressed; the
// layer that opened the alert forgets it when the layer goes, so a press after that does nothing.
class ConnectableLayer::AlertAnswer : public engine::Ref {
public:
    explicit AlertAnswer(std::function<void(engine::Node*)> answer) : _answer(std::move(answer)) {}

    void answer(engine::Node* alert)
    {
        if (_answer) {
            _answer(alert);
        }
    }
    // Only the way back into the layer is cut; the object itself lives on as long as the alert
    // holds it.
    void forget() { _answer = nullptr; }

private:
    std::function<void(engine::Node*)> _answer;
};

ConnectableLayer::ConnectableLayer() = default;

ConnectableLayer::~ConnectableLayer()
{
    // Each answer holds a bare pointer to this layer, so all of them are disarmed before anything
    // else is taken down.
    for (const engine::RefPtr<AlertAnswer>& answer : _alertAnswers) {
        answer->forget();
    }
    if (_connector == nullptr) {
        return;
    }
    // The request goes with the layer: a reply still out reaches nobody.
    if (_connector->getHandler() == this) {
        // Taken back only if it is still this layer; a handler set by someone else since then
        // stays in place.
        _connector->setHandler(nullptr);
    }
    _connector->releaseSubject();
    // Gives back the reference taken in init(), after the last use of the connector.
    _connector->release();
    _connector = nullptr;
}

bool ConnectableLayer::init()
{
    if (!KWLayer::init()) {
        return false;
    }
    // A second init() keeps the connector it finds, so the reference is taken once and matches the
    // single release in the destructor.
    if (_connector == nullptr) {
        _connector = HttpConnector::create();
        if (_connector == nullptr) {
            return false;
        }
        _connector->retain();
    }
    return true;
}

void ConnectableLayer::onEnter()
{
    KWLayer::onEnter();
    schedule(ENGINE_SCHEDULE_SELECTOR(ConnectableLayer::updateConnector), kPollInterval);
    if (_connector != nullptr) {
        // Set anew on each entry. onExit() stops the polling but leaves the handler in place, and
        // the destructor clears it.
        _connector->setHandler(this);
    }
}

void ConnectableLayer::onExit()
{
    KWLayer::onExit();
    unschedule(ENGINE_SCHEDULE_SELECTOR(ConnectableLayer::updateConnector));
}

void ConnectableLayer::updateConnector(float dt)
{
    if (_connector != nullptr) {
        _connector->update(dt);
    }
}

void ConnectableLayer::startConnectionByBothDirection(const QOXHttpConnection::RequestParam& param)
{
    if (_connector != nullptr) {
        _connector->startBothDirection(param);
    }
}

void ConnectableLayer::startConnectionByUniDirection(const QOXHttpConnection::RequestParam& param)
{
    if (_connector != nullptr) {
        _connector->startUnidirection(param);
    }
}

// ---- hand-over --------------------------------------------------------------------------------

bool ConnectableLayer::handleSuccess(HttpConnector* connector)
{
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    if (subject != nullptr) {
        // The JSON may be null here; playSetBgm() then falls back to the default number.
        playSetBgm(subject->getJson());
    }
    return true;
}

void ConnectableLayer::playSetBgm(KWJSON* json)
{
    // A reply without "bgm" is treated like no reply body at all: both give kDefaultBgmNumber.
    const int number = json != nullptr ? json->getIntegerByKey("bgm", kDefaultBgmNumber) : kDefaultBgmNumber;
    // A number with no file mapped to it leaves the current music as it is.
    if (AudioManager::sharedManager()->getFilenameWithMappingNo(number).empty()) {
        return;
    }
    // The link's own action, without a host: no decide sound, no hooks.
    if (NativeScheme* scheme = NativeScheme::createWithUri("native://audio/" + std::to_string(number))) {
        scheme->execute();
    }
}

bool ConnectableLayer::handleNotifyTransfer(HttpConnector* connector)
{
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    if (subject == nullptr) {
        return true;
    }
    // The result is turned round: a redirect that brings a new screen gives false, so the busy
    // indicator stays until that screen is there.
    return !redirectIfThereParameter(subject->getJson());
}

bool ConnectableLayer::redirectIfThereParameter(KWJSON* json)
{
    if (json == nullptr) {
        return false;
    }
    const std::string redirect = json->getStringByKey("redirect", "");
    // A missing "redirect" and an empty one count the same: no transfer.
    if (redirect.empty()) {
        return false;
    }
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(redirect);
    }
    // A page opened in the system browser, or a URL refused, leaves this screen where it is: the
    // busy indicator must not wait for a next screen that never comes.
    const QOXURLTransition::Destination destination = QOXURLTransition::routeOf(redirect).destination;
    return destination == QOXURLTransition::Destination::WebScene ||
           destination == QOXURLTransition::Destination::Native;
}

bool ConnectableLayer::handleError(HttpConnector* connector)
{
    return handleErrorMin(connector);
}

bool ConnectableLayer::handleErrorMin(HttpConnector* connector)
{
    using Reaction = QOXHttpConnectionSubject::Reaction;
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    // Without a subject the message is empty, and the alert is still shown.
    const std::string message = subject != nullptr ? subject->getMessage() : std::string();
    KWJSON* json = subject != nullptr ? subject->getJson() : nullptr;
    // With no JSON there is no error code to sort by, so the player is simply offered another try.
    if (json == nullptr) {
        displayAlertForRetry(message);
        return true;
    }
    // The -1 is the fallback for JSON that carries no code. The switch has no default, so a
    // compiler that checks enum switches can point out a reaction added later.
    switch (QOXHttpConnectionSubject::reactionForErrorCode(ReplyErrorCode::of(json, -1))) {
    case Reaction::VersionPage:
        // The address is a static of the web scene and has to be in place before the scene is
        // replaced.
        WebScene::_accessUrl = kVersionPageUrl;
        SceneManager::sharedManager()->replace(scene_def::SCENE_WEB);
        break;
    case Reaction::Fatal:
        toFatal();
        break;
    case Reaction::Title:
        displayAlertToTitle(message);
        break;
    case Reaction::Store:
        displayAlertToStore(message);
        break;
    case Reaction::Maintenance:
        if (KWScene* scene = sceneOfLayer()) {
            scene->toMaintenance(json);
        } else {
            engine::Log::warning(kTag, "handleErrorMin: no scene to hand the maintenance reply to");
        }
        break;
    // Success and NotifyTransfer are not errors; a code that maps to them here is answered like a
    // retry, so the player is never left without an answer.
    case Reaction::Success:
    case Reaction::NotifyTransfer:
    case Reaction::Retry:
        displayAlertForRetry(message);
        break;
    }
    return true;
}

void ConnectableLayer::toFatal()
{
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(kFatalUrl);
    }
}

void ConnectableLayer::retryOnceFromNode(engine::Node*)
{
    KWAudioEngine::sharedInstance()->playEffect(kDecideSound);
    if (_connector != nullptr) {
        // The connector's current subject is sent again, so a retry repeats the last request
        // without the layer keeping its parameters.
        _connector->retry(_connector->getSubject());
    }
}

// ---- alerts -----------------------------------------------------------------------------------

void ConnectableLayer::displayAlertForRetry(const std::string& message)
{
    displayAlertWithAnswer(message, kRetryCaption, &ConnectableLayer::retryOnceFromNode);
}

void ConnectableLayer::displayAlertToStore(const std::string& message)
{
    displayAlertWithAnswer(message, kStoreCaption, &ConnectableLayer::answerToStore);
}

void ConnectableLayer::displayAlertToTitle(const std::string& message)
{
    displayAlertWithAnswer(message, kTitleCaption, &ConnectableLayer::answerToTitle);
}

// The scene is looked up when the button is pressed, not when the alert opens, and the press does
// nothing if none is found.
void ConnectableLayer::answerToStore(engine::Node* alert)
{
    if (KWScene* scene = sceneOfLayer()) {
        scene->toStore(alert);
    }
}

void ConnectableLayer::answerToTitle(engine::Node* alert)
{
    if (KWScene* scene = sceneOfLayer()) {
        scene->toTitle(alert);
    }
}

// The shared path of the three alerts: the chosen member function is wrapped in an answer object,
// and that object, not the layer, becomes the alert's target.
void ConnectableLayer::displayAlertWithAnswer(const std::string& message, const char* caption,
                                              void (ConnectableLayer::*answer)(engine::Node*))
{
    // Answers whose alert has gone are held by this layer alone.
    std::erase_if(_alertAnswers,
                  [](const engine::RefPtr<AlertAnswer>& kept) { return kept->getReferenceCount() == 1; });
    // A new object starts with one reference and the RefPtr adds a second; the release below
    // brings it back to one. The alert's hold makes it two again, so a count of one later means
    // that the alert has gone.
    engine::RefPtr<AlertAnswer> reply(new AlertAnswer([this, answer](engine::Node* alert) { (this->*answer)(alert); }));
    reply->release(); // the RefPtr holds the one reference
    KWAlertLayer* alert = displayAlertToScene(
        reply.get(), ENGINE_CALLFUNCN_SELECTOR(ConnectableLayer::AlertAnswer::answer), message, caption);
    // Leaving here drops the only reference, so an answer without an alert is not kept in the
    // list.
    if (alert == nullptr) {
        engine::Log::warning(kTag, "no running scene to show the alert on");
        return;
    }
    // The box does not keep its target; it keeps the answer as its user object instead.
    alert->setUserObject(reply.get());
    _alertAnswers.push_back(std::move(reply));
}

QOXHttpConnectionSubject* ConnectableLayer::subjectOf(HttpConnector* connector)
{
    return connector != nullptr ? connector->getSubject() : nullptr;
}

// A layer that is not in a KWScene falls back to the running scene. The result is null when that
// is of another class too, so callers check it.
KWScene* ConnectableLayer::sceneOfLayer() const
{
    if (auto* scene = dynamic_cast<KWScene*>(getScene())) {
        return scene;
    }
    return dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene());
}
