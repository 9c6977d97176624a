// The web layer as the host of native links: what the actions need done around them, the replies
// of the requests those hooks send, and the Twitter results.
#include "Web/HVWebLayer.h"

#include "Battle/BattleDataManager.h"
#include "Connection/FormEncoding.h"
#include "Connection/KWHttpConnectionBattleStart.h"
#include "Connection/KWHttpConnectionCollabo.h"
#include "Connection/KWHttpConnectionHandover.h"
#include "Connection/KWHttpConnectionHandover2.h"
#include "Connection/KWHttpConnectionTutoBattleStart.h"
#include "Connection/PostData.h"
#include "Connection/RegistrationKeys.h"
#include "Connection/ReplyErrorCode.h"
#include "Connection/ServerSettings.h"
#include "Core/Json/KWJSON.h"
#include "Core/Platform/Loading.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Platform/TwitterHandlers.h"
#include "Core/Platform/TwitterSupport.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Url/KWUriParser.h"
#include "Web/AccountSwitch.h"
#include "Web/HVWebLayerSupport.h"
#include "Web/NativeSchemeAction.h"

#include "engine/base/Base64.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/Log.h"
#include "engine/platform/SecureStore.h"
#include "engine/platform/UserDefault.h"

#include <array>
#include <cstdio>
#include <memory>
#include <sstream>
#include <vector>

namespace {

constexpr const char* kTag = "HVWebLayer";
// Name under which failedTweet schedules its one-shot callback.
constexpr const char* kFailedTweetKey = "failedTweet";

// The take-over reply codes that are not a success.
constexpr int kTakeOverRetry = 200009;

// The collaboration reply codes that end on the fatal page.
constexpr std::array<int, 3> kCollaboFatalCodes = {100001, 300001, 300002};

// What the protected store keeps: a page asking for stored values never gets one of these, even
// when an old plain copy is still in the key-value store.
constexpr std::array<const char*, 5> kCredentialKeys = {"preRequestData", "userData", "numKey", "strKey", "userId"};

// The action's word; empty for none.
std::string wordOf(const NativeSchemeAction* action)
{
    return action != nullptr ? action->getName() : std::string();
}

// Two tests in a row: the fixed list refuses its names even when the protected store holds nothing
// under them, and the store lookup refuses whatever else is kept there. A key newly put into the
// protected store is therefore covered without touching the list.
bool isCredentialKey(const std::string& key)
{
    for (const char* credential : kCredentialKeys) {
        if (key == credential) {
            return true;
        }
    }
    return engine::SecureStore::getInstance()->hasKey(key);
}

std::string formatted(const char* format, double value)
{
    char text[64];
    // Text longer than 63 characters is cut to fit the buffer, terminator included.
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The stored value of a "getparam" pair as the page gets it; an unknown type letter gives "".
std::string storedValueText(const std::string& key, const std::string& type)
{
    // Answered before the store is touched and whatever the type letter, so a stored value under
    // this key never reaches a page.
    if (key == "noahGetOfferFlg") {
        return "0";
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (type == "s") {
        return store->getStringForKey(key, "");
    }
    if (type == "i") {
        return std::to_string(store->getIntegerForKey(key, 0));
    }
    if (type == "f") {
        // "%f" prints six decimals: a stored 0.5 becomes "0.500000". The "d" branch gives the same
        // form.
        return formatted("%f", store->getFloatForKey(key, 0.0f));
    }
    if (type == "d") {
        return formatted("%f", store->getDoubleForKey(key, 0.0));
    }
    if (type == "b") {
        return store->getBoolForKey(key, false) ? "1" : "0";
    }
    return "";
}

std::vector<std::string> splitAtCommas(const std::string& text)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    // getline keeps empty parts in the middle but yields none after a final comma: "a,,b" gives
    // "a", "", "b", while "a,s," gives just "a", "s". Empty text gives an empty list.
    while (std::getline(stream, part, ',')) {
        parts.push_back(part);
    }
    return parts;
}

bool transferFailed(const engine::HttpResponse* response)
{
    // Null counts as a failure, so the reply callbacks may dereference the response once this has
    // returned false.
    return response == nullptr || !response->isSucceed();
}

} // namespace

// ---- the hooks ----------------------------------------------------------------------------------

void HVWebLayer::nativeExecuteBefore(NativeSchemeAction* action)
{
    const std::string word = wordOf(action);
    if (word == "battle" || word == "tutobattle") {
        Loading::show();
        // Stored before the request goes out, because two later steps depend on it: nativeRetry
        // runs this link again, and the battle reply reads its host to tell a tutorial from a
        // normal battle.
        rememberActionUri(action);
        setWebViewVisible(false);
        quorel::plugin::PlatformSupport::surfaceVisible();
    } else if (word == "handover") {
        Loading::show();
        rememberActionUri(action);
    } else if (word == "relogin") {
        Loading::show();
    } else if (word == "getcollabo") {
        rememberActionUri(action);
    } else if (word == "page") {
        // A "page" link is not remembered by this hook, so the clean-up gets the link stored
        // earlier, or null when there is none.
        deleteCollaboParamByUriParser(_lastUri.get());
    }
}

void HVWebLayer::nativeExecuteAfter(NativeSchemeAction* action)
{
    const std::string word = wordOf(action);
    if (word == "battle") {
        // "battle" and "tutobattle" use different request classes but share one reply callback,
        // which tells them apart by the remembered link.
        if (auto* request =
                KWHttpConnectionBattleStart::createWithCallback(this, &HVWebLayer::onHttpRequestCompletedFromBattle)) {
            request->httpConnectStart();
        }
    } else if (word == "tutobattle") {
        if (auto* request = KWHttpConnectionTutoBattleStart::createWithCallback(
                this, &HVWebLayer::onHttpRequestCompletedFromBattle)) {
            request->httpConnectStart();
        }
    } else if (word == "top" || word == "of2" || word == "gl" || word == "browser" || word == "noah") {
        Loading::dismiss();
    } else if (word == "handover") {
        startTakeOver(action);
    } else if (word == "relogin") {
        relogin();
    } else if (word == "twitter") {
        Loading::dismiss();
        // Registered before the login starts, so that the result can reach successTweet or
        // failedTweet. Both take the handler off again, which keeps one registration per attempt.
        quorel::plugin::TwitterHandlers::getInstance()->addHandler(this);
        quorel::plugin::TwitterSupport::login(-1);
    } else if (word == "getparam") {
        postStoredValues(action);
    } else if (word == "getcollabo") {
        requestCollaboReward(action);
    }
}

void HVWebLayer::rememberActionUri(NativeSchemeAction* action)
{
    KWUriParser* link = action != nullptr ? action->getUriParser() : nullptr;
    if (link == nullptr) {
        return;
    }
    // A new parser is built from the link's text, so _lastUri does not depend on how long the
    // action and its own parser live. An action without a link leaves the earlier value in place.
    _lastUri.reset(KWUriParser::initializeByNew(link->uri().c_str(), "", ""));
}

void HVWebLayer::nativeRetry(engine::Node*)
{
    if (!_lastUri) {
        engine::Log::warning(kTag, "nothing to retry: no native action ran");
        return;
    }
    // The whole link is run again, not just the request that failed. After a failed "handover"
    // reply this means starting from the link stored by nativeExecuteBefore.
    runNativeLink(_lastUri->uri());
}

void HVWebLayer::toTitle(engine::Node*)
{
    playClickSound();
    SceneManager::sharedManager()->replace(scene_def::SCENE_TITLE);
}

// ---- failure endings ----------------------------------------------------------------------------

void HVWebLayer::failWithRetry()
{
    // The three failure endings share this order: web view hidden, loading display dismissed, then
    // the alert. They differ in the message and in what the button does: this one repeats the
    // link, the other two go to the title scene.
    setWebViewVisible(false);
    Loading::dismiss();
    showAlert(HVWebLayerSupport::translate("ConnectionError_Retry"),
              ENGINE_CALLFUNCN_SELECTOR(HVWebLayer::nativeRetry));
}

void HVWebLayer::failWithContact()
{
    setWebViewVisible(false);
    Loading::dismiss();
    showAlert(HVWebLayerSupport::translate("ConnectionError_Retry_Contact"),
              ENGINE_CALLFUNCN_SELECTOR(HVWebLayer::toTitle), kContactCaption);
}

void HVWebLayer::failToTitle(const std::string& message)
{
    setWebViewVisible(false);
    Loading::dismiss();
    showAlert(message, ENGINE_CALLFUNCN_SELECTOR(HVWebLayer::toTitle));
}

// ---- battle start -------------------------------------------------------------------------------

void HVWebLayer::onHttpRequestCompletedFromBattle(engine::HttpClient*, const engine::HttpResponse* response)
{
    if (transferFailed(response)) {
        failWithRetry();
        return;
    }
    std::string text;
    // Text that is not Base64 leaves the string empty; it still goes to saveBattleDataWithString,
    // whose result decides about the fatal page.
    if (auto bytes = engine::Base64::decode(response->getResponseDataString())) {
        text.assign(bytes->begin(), bytes->end());
    }
    // The old battle is wiped only once a reply has arrived, so a failed transfer leaves its files
    // alone. It must also come before the save, or the wipe would take the new data with it.
    BattleDataManager* battle = HVWebLayerSupport::renewBattleData();
    if (battle == nullptr || !battle->saveBattleDataWithString(text)) {
        loadURL(ServerSettings::makeApiUrl(kFatalPath));
        return;
    }
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // The continue count starts again at 0 for the new battle, and is flushed before the scene
    // changes. A reply that could not be saved does not get this far and keeps the old count.
    settings->setIntegerForKey("battleContinueCount", 0);
    settings->flush();
    const bool tutorial = _lastUri && _lastUri->host() == "tutobattle";
    if (!tutorial && !battle->isSaveJsonData()) {
        failWithContact();
        return;
    }
    quorel::plugin::PlatformSupport::surfaceVisible();
    setWebViewVisible(false);
    SceneManager::sharedManager()->replace(tutorial ? scene_def::SCENE_BATTLE_TUTORIAL : scene_def::SCENE_BATTLE);
}

// ---- account take-over --------------------------------------------------------------------------

void HVWebLayer::startTakeOver(NativeSchemeAction* action)
{
    KWUriParser* link = action != nullptr ? action->getUriParser() : nullptr;
    // Kept in a member because finishTakeOver sends the same key again with the second request.
    // Without a link the key is empty.
    _handKey = link != nullptr ? link->action() : std::string();
    if (auto* request =
            KWHttpConnectionHandover::createWithCallback(this, &HVWebLayer::onHttpRequestCompletedFromHandover)) {
        request->setHandKey(_handKey);
        request->httpConnectStart();
    }
}

void HVWebLayer::onHttpRequestCompletedFromHandover(engine::HttpClient*, const engine::HttpResponse* response)
{
    if (transferFailed(response)) {
        failWithRetry();
        return;
    }
    KWJSON* reply = HVWebLayerSupport::decodeReply(response);
    // A body that could not be decoded arrives as null and ends here too, so the reply can be
    // dereferenced further down.
    if (!HVWebLayerSupport::hasErrorCode(reply)) {
        failWithContact();
        return;
    }
    // The outcome by code: 0 finishes the take-over, 200009 offers a retry, and everything else,
    // such as 100001 or the fallback -1, shows a message and goes to the title.
    const int code = ReplyErrorCode::of(reply, -1);
    // The registration values are checked before finishTakeOver, so a reply with code 0 but
    // ill-typed values does not switch the account.
    if (code == 0 && !RegistrationKeys::areWellTyped(*reply)) {
        failWithContact();
        return;
    }
    if (code == 0) {
        finishTakeOver(response->getResponseDataString(), *reply);
        return;
    }
    if (code == kTakeOverRetry) {
        failWithRetry();
        return;
    }
    failToTitle(HVWebLayerSupport::translate("HVWebLayer_001"));
}

void HVWebLayer::finishTakeOver(const std::string& replyBody, const KWJSON& reply)
{
    // The account is switched first and the second request is created afterwards, so by the time
    // onHttpRequestCompletedFromHandover2 runs the new login is already in place.
    AccountSwitch::switchTo(AccountSwitch::Login::fromReply(replyBody, reply));
    if (auto* request =
            KWHttpConnectionHandover2::createWithCallback(this, &HVWebLayer::onHttpRequestCompletedFromHandover2)) {
        request->setHandKey(_handKey);
        request->httpConnectStart();
    }
}

void HVWebLayer::onHttpRequestCompletedFromHandover2(engine::HttpClient*, const engine::HttpResponse*)
{
    // The response is not looked at: success and failure load the same closing page, since the
    // switch was made before this request was sent.
    loadURL(ServerSettings::makeApiUrl(kTakeOverEndPath));
}

// ---- re-login -----------------------------------------------------------------------------------

void HVWebLayer::relogin()
{
    // Without a last page the url is empty. The code below dereferences _lastUri and so relies on
    // the server test refusing an empty url.
    const std::string url = _lastUri ? _lastUri->uri() : std::string();
    // The blob goes only in a POST body to the game server: a GET page logs in again by POST.
    if (!ServerSettings::isGameServerUrl(url)) {
        engine::Log::warning(kTag, "re-login ignored: the last page is not the game server's");
        Loading::dismiss();
        return;
    }
    // The page's own blob, if its body had one, gives way to the fresh one: "ldata" goes once.
    std::string body = FormEncoding::withoutField(_lastUri->body(), "ldata");
    // The separator is added only when other fields are left: "a=1&ldata=x" shrinks to "a=1" and
    // gets "&" before the fresh field, while an empty body becomes the field alone.
    body += (body.empty() ? "" : "&") + KWHttpConnection::loginDataField();
    loadURLWithPost(url, body);
}

// ---- stored values ------------------------------------------------------------------------------

void HVWebLayer::postStoredValues(NativeSchemeAction* action)
{
    KWUriParser* link = action != nullptr ? action->getUriParser() : nullptr;
    if (link == nullptr) {
        return;
    }
    std::string body = PostData::createWithLoadData()->description();
    const std::vector<std::string> pairs = splitAtCommas(link->action());
    // The list alternates key and type letter: "volume,i,name,s" is read as volume/i at index 0
    // and name/s at index 2. A last key without a letter gets an empty type and is sent with an
    // empty value.
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        const std::string& key = pairs[i];
        if (isCredentialKey(key)) {
            engine::Log::warning(kTag, "getparam: a credential was asked for and is not sent");
            // Only this pair is dropped. The step of two still passes over its type letter, so the
            // letter is not taken for the next key.
            continue;
        }
        const std::string type = i + 1 < pairs.size() ? pairs[i + 1] : std::string();
        FormEncoding::appendField(body, key, storedValueText(key, type), !body.empty());
    }
    // Here the controller part of the link names the page to load and the action part carries the
    // list. In "getcollabo" links the action part names the page.
    loadURLWithPost(ServerSettings::makeApiUrl(KWUriParser::urlToDecode(link->controller())), body);
}

// ---- collaboration ------------------------------------------------------------------------------

quorel::plugin::CollaboSupport::Param HVWebLayer::getCollaboParam()
{
    return quorel::plugin::CollaboSupport::makeParamFromSaveData();
}

std::string HVWebLayer::convertPostParamFromCollaboParam(const quorel::plugin::CollaboSupport::Param& param)
{
    std::string fields;
    // Without an appli there is nothing to send, and the empty result lets a caller tell that from
    // a set of empty fields.
    if (param.appli.empty()) {
        return fields;
    }
    FormEncoding::appendField(fields, "clbi", param.appli, false);
    FormEncoding::appendField(fields, "clbk", param.key, true);
    FormEncoding::appendField(fields, "clbv", param.value, true);
    return fields;
}

void HVWebLayer::requestCollaboReward(NativeSchemeAction* action)
{
    KWUriParser* link = action != nullptr ? action->getUriParser() : nullptr;
    if (link == nullptr) {
        return;
    }
    const quorel::plugin::CollaboSupport::Param saved =
        quorel::plugin::CollaboSupport::makeParamFromSaveDataWithAppli(KWUriParser::urlToDecode(link->controller()));
    auto* request = KWHttpConnectionCollabo::createWithCallback(this, &HVWebLayer::onHttpRequestCompletedFromCollabo);
    if (request == nullptr) {
        return;
    }
    // The link travels with the request, so the reply callback finds its own link even if another
    // action has replaced _lastUri in the meantime.
    request->setUserData(link->uri());
    request->addPostParam("clbi", saved.appli);
    request->addPostParam("clbk", saved.key);
    request->addPostParam("clbv", saved.value);
    request->httpConnectStart();
    Loading::show();
    setWebViewVisible(true);
}

void HVWebLayer::onHttpRequestCompletedFromCollabo(engine::HttpClient*, const engine::HttpResponse* response)
{
    if (transferFailed(response)) {
        failWithRetry();
        return;
    }
    KWJSON* reply = HVWebLayerSupport::decodeReply(response);
    if (reply == nullptr || reply->getDataSize() == 0) {
        failWithContact();
        return;
    }
    const int code = ReplyErrorCode::of(reply, -1);
    // Only the listed codes stop here. Any other code, 0 and the fallback -1 included, goes on to
    // the deletion and the next page.
    for (int fatal : kCollaboFatalCodes) {
        if (code == fatal) {
            loadURL(ServerSettings::makeApiUrl(kFatalPath));
            return;
        }
    }
    const std::string uri = response->getHttpRequest().getUserData();
    std::unique_ptr<KWUriParser> link(KWUriParser::initializeByNew(uri.c_str(), "", ""));
    // The saved entry is deleted only after the transfer and code checks. Deleting it earlier
    // would leave a retry without the values that requestCollaboReward reads from the save data.
    quorel::plugin::CollaboSupport::deleteKey(KWUriParser::urlToDecode(link->controller()));
    std::string body;
    const KWJSON::Node& root = reply->getJsonData();
    // Presence is tested apart from the value: a reply without "is_get" posts an empty body, not
    // an "is_get" field with no value.
    if (root && root->getItem("is_get") != nullptr) {
        FormEncoding::appendField(body, "is_get", reply->getStringByKey("is_get", ""), false);
    }
    loadURLWithPost(ServerSettings::makeApiUrl(KWUriParser::urlToDecode(link->action())), body);
}

// ---- Twitter ------------------------------------------------------------------------------------

void HVWebLayer::successTweet(const std::string& text)
{
    quorel::plugin::TwitterHandlers::getInstance()->removeHandler(this);
    loadURLWithPost(ServerSettings::makeApiUrl(kTweetCallbackPath), text);
}

void HVWebLayer::failedTweet(int code)
{
    quorel::plugin::TwitterHandlers::getInstance()->removeHandler(this);
    // The alert is handed to the layer's scheduler with no delay instead of being built inside the
    // Twitter callback. The code is captured by value, as the call has returned by then.
    scheduleOnce([this, code](float) { failedTweetToDismissWithAlert(code); }, 0.0f, kFailedTweetKey);
}

void HVWebLayer::failedTweetToDismissWithAlert(int code)
{
    // One alert: the message is already translated, while the captions are still message keys,
    // translated when the alert is shown. A null second caption means a single button.
    struct Row {
        std::string message;
        const char* firstCaption;
        AlertCallback first;
        const char* secondCaption;
        AlertCallback second;
    };
    const AlertCallback toStore = ENGINE_CALLFUNCN_SELECTOR(HVWebLayer::openStoreToTwitter);
    const AlertCallback toClose = ENGINE_CALLFUNCN_SELECTOR(HVWebLayer::close);
    Row row;
    switch (code) {
    case 1:
        row = {HVWebLayerSupport::translate("HVWebLayer_007"), "HVWebLayer_008", toStore, "HVWebLayer_009", toClose};
        break;
    case 2:
        row = {HVWebLayerSupport::translate("HVWebLayer_012"), "HVWebLayer_011", toClose, nullptr, nullptr};
        break;
    case 3:
        row = {HVWebLayerSupport::translate("HVWebLayer_013"), "HVWebLayer_008", toStore, "HVWebLayer_009", toClose};
        break;
    case 4:
        row = {HVWebLayerSupport::translate("ConnectionError_Retry"), "HVWebLayer_005",
               ENGINE_CALLFUNCN_SELECTOR(HVWebLayer::retryHttpConnection), nullptr, nullptr};
        break;
    case 5:
        row = {HVWebLayerSupport::translate("HVWebLayer_010"), "HVWebLayer_011", toClose, nullptr, nullptr};
        break;
    default: {
        char detail[48];
        // The fixed text takes 12 characters and the longest int, -2147483648, takes 11, so 48
        // bytes are enough.
        std::snprintf(detail, sizeof detail, "\n \n Error : %d", code);
        row = {HVWebLayerSupport::translate("HVWebLayer_018") + detail, "HVWebLayer_011", toClose, nullptr, nullptr};
        break;
    }
    }
    // Hidden for the alert; close and openStoreToTwitter make it visible again.
    setWebViewVisible(false);
    Loading::dismiss();
    showAlert(row.message, row.first, HVWebLayerSupport::translate(row.firstCaption), row.second,
              row.secondCaption != nullptr ? HVWebLayerSupport::translate(row.secondCaption) : std::string());
}

void HVWebLayer::close(engine::Node*)
{
    // Closes the alert's part only: the layer stays and its page is shown again.
    setWebViewVisible(true);
}

void HVWebLayer::openStoreToTwitter(engine::Node*)
{
    quorel::plugin::PlatformSupport::openStore(kTwitterPackage);
    setWebViewVisible(true);
}
