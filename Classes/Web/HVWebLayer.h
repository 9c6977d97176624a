#pragma once

#include "Core/Platform/CollaboSupport.h"
#include "Core/Platform/ITwitterHandler.h"
#include "Core/Scene/KWLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "Web/NativeSchemeHandler.h"

#include "engine/network/WebView.h"
#include "engine/network/WebViewDelegate.h"

#include <memory>
#include <string>

class KWJSON;
class KWUriParser;
class NativeSchemeAction;
class PostData;

namespace engine {
class HttpClient;
class HttpResponse;
class Node;
} // namespace engine

// The contents layer of the web scene: the platform web view laid over the surface, showing the
// game server's pages. It opens the first page when its scene has come in (the take-over page, the
// tutorial, a pending battle result, the page another scene asked for, or the home page), sends
// page requests with the pending post data, the login blob and the version fields, sets each
// page's music, turns the pages' "native://" links into native actions (and is their host: the
// hooks start battles, carry out the account take-over, re-log in, post stored values and
// collaboration parameters and run the Twitter login), reacts to failed pages, passes the back key
// to the page and asks once for a store review.
//
// Where the login blob may go. It is written only into POST bodies toward pages of the game server
// (ServerSettings::isGameServerUrl); a page elsewhere gets the other fields without it, and no
// query ever carries it. Native links are run only while the page shown is the game server's.
// Other http and https links open in the system browser; every other scheme is refused.
//
// The web view reports to one delegate at a time: the layer is it from its init until it goes.
// Main thread only.
class HVWebLayer : public KWLayer,
                   public engine::WebViewDelegate,
                   public quorel::plugin::ITwitterHandler,
                   public KeyEventHandleLayerObserver,
                   public NativeSchemeHandler {
public:
    static constexpr int kTagWhiteCover = 999000;
    static constexpr const char* kClickSound = "sounds/web/se/dec.mp3";
    static constexpr const char* kBackKeyScript = "backkey()";
    // The music of a page whose own music is unknown.
    static constexpr int kDefaultMusicNo = 2;

    // Server paths the layer opens.
    static constexpr const char* kTakeOverInputPath = "handover2/input_code/1";
    static constexpr const char* kTutorialPath = "tuto/index/2?bgm=9";
    static constexpr const char* kHomePath = "mypage/index?ncollabo";
    static constexpr const char* kFatalPath = "err/fatal";
    static constexpr const char* kTakeOverEndPath = "handover2/end";
    static constexpr const char* kTweetCallbackPath = "sns/tw_callback";
    static constexpr const char* kTwitterPackage = "com.twitter.android";
    static constexpr const char* kContactCaption = "O K";

    ENGINE_CREATE_FUNC(HVWebLayer)

    // Takes the take-over flag of the web scene being made.
    HVWebLayer();
    // Stops being the web view's delegate and the owner of any request still out; the web view goes.
    ~HVWebLayer() override;

    // The web view in its rectangle, visible, without bouncing, with this layer as its delegate;
    // during the tutorial a white cover (tag kTagWhiteCover) until the first page has loaded.
    bool init() override;
    // The first page, then the back key (through the scene's key-event layer).
    void onEnterTransitionDidFinish() override;
    // Gives the back key up.
    void onExit() override;

    // ---- own operations, in slot order ------------------------------------------------------
    // The app goes to the background: a load under way is suspended.
    void suspend() override;
    // A launch URL: its "redirect" query value, decoded, is opened under the server root when it is
    // a relative server path; anything else is ignored with a log line.
    void handleOpenURL(std::string url) override;
    // The back key runs the page's "backkey()" unless the web view is loading or the busy
    // indicator shows; other keys are ignored.
    void keyClick(int key) override;
    void successTweet(const std::string& text) override;
    void failedTweet(int code) override;
    virtual void callbackFromJS(engine::WebView& view, const std::string& text);
    // True lets the web view open the URL (pages of the game server only).
    virtual bool callbackFromNativeByUrlAccess(engine::WebView& view, const std::string& url, const std::string& method,
                                               const std::string& body);
    virtual void callbackFromNativeByStartLoad(engine::WebView& view, const std::string& url, const std::string& method,
                                               const std::string& body);
    virtual void callbackFromNativeByOnPageFinished(engine::WebView& view, const std::string& url);
    virtual void callbackFromNativeByOnPageFinishedWithError(engine::WebView& view, const std::string& url);
    void nativeExecuteBefore(NativeSchemeAction* action) override;
    void nativeExecuteAfter(NativeSchemeAction* action) override;

    // ---- the web view's delegate (forwarded to the operations above) ------------------------
    void onScriptMessage(engine::WebView& view, const std::string& text) override;
    bool shouldOpenUrl(engine::WebView& view, const std::string& url, const std::string& method,
                       const std::string& body) override;
    void onLoadStarted(engine::WebView& view, const std::string& url, const std::string& method,
                       const std::string& body) override;
    void onLoadFinished(engine::WebView& view, const std::string& url) override;
    void onLoadFailed(engine::WebView& view, const std::string& url) override;

    // ---- pages --------------------------------------------------------------------------------
    // Make the web view visible and load the URL by GET, or by POST with the body; true when the
    // load began. An empty URL (a path the server settings refused) loads nothing; a URL the web
    // view refuses (not http or https) is a failed page: the failure alert offers the retry.
    bool loadURL(const std::string& url);
    bool loadURLWithPost(const std::string& url, const std::string& body);
    void reloadWebView();
    // Hides the web view so that native drawing shows; nativeCancel shows it again.
    void showNativeLayer();
    void nativeCancel(engine::Node* sender);
    void setTakingOver(bool takingOver) { _takingOver = takingOver; }
    bool isTakingOver() const { return _takingOver; }
    void playClickSound();

    // The web view's rectangle in whole pixels (see the initialisation).
    static engine::WebView::Rect calcRectOfWebView();
    // The body of the first page toward `url`: the pending post data, then the login fields.
    static std::string makeFirstPageBody(const std::string& pendingPostData, const std::string& url);
    // Appends "ldata=" and the blob (only toward a page of the game server), then "ver",
    // "ver_mst" and the size field.
    static void appendLoginFields(std::string& body, const std::string& url);

    // On the home page opened for collaboration ("mypage/index?ncollabo"), the saved parameter of
    // its app is deleted: the page has sent it. Nothing for any other page or null.
    void deleteCollaboParamByUriParser(const KWUriParser* uri);
    // The alert button of a failed page: the last page again, with fresh login and version fields.
    void retryHttpConnection(engine::Node* sender);

    // The review prompt's buttons.
    void onPressButtonToEnjoy(engine::Node* sender);
    void onPressButtonToNotEnjoy(engine::Node* sender);
    void onPressButtonToReview(engine::Node* sender);
    void onPressButtonToThankYou(engine::Node* sender);

    // ---- the action hooks' requests and alerts ---------------------------------------------
    void onHttpRequestCompletedFromBattle(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpRequestCompletedFromHandover(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpRequestCompletedFromHandover2(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpRequestCompletedFromCollabo(engine::HttpClient* client, const engine::HttpResponse* response);
    void failedTweetToDismissWithAlert(int code);
    // Shows the web view again.
    void close(engine::Node* sender);
    void openStoreToTwitter(engine::Node* sender);
    // Runs the native link of the last page again, with this layer as its host.
    void nativeRetry(engine::Node* sender);
    // The click sound, then the title scene.
    void toTitle(engine::Node* sender);
    static quorel::plugin::CollaboSupport::Param getCollaboParam();
    // "clbi", "clbk" and "clbv" with app name, keys and values as form fields joined by "&";
    // empty when the app name is.
    static std::string convertPostParamFromCollaboParam(const quorel::plugin::CollaboSupport::Param& param);

    // ---- state, for the scene and for tests ------------------------------------------------
    engine::WebView* getWebView() const { return _webView.get(); }
    const KWUriParser* getLastUri() const { return _lastUri.get(); }
    const std::string& getHandKey() const { return _handKey; }

private:
    using AlertCallback = engine::SEL_CALLFUNCN;

    // Runs the link with this layer as its host.
    void runNativeLink(const std::string& uri);
    // The URL of the action's link becomes the last page, so that a retry repeats its request.
    void rememberActionUri(NativeSchemeAction* action);
    void setWebViewVisible(bool visible);
    struct FirstPage {
        // Empty when no address could be made.
        std::string url;
        // The home page carries the saved collaboration parameter.
        bool withCollaboration = false;
        // The target of a pending battle result.
        bool isBattleResult = false;
    };
    // A refused result address: the failure alert's retry posts the pending result to the
    // server's result page.
    void keepResultForTheFallbackPage(const std::string& pendingPostData);
    // Reports a load the web view refused as a failed page; gives `started`.
    bool loadStarted(bool started, const std::string& url);
    // The first page that applies (consuming the take-over flag and the access URL).
    FirstPage chooseFirstPage(PostData& pending);
    // The music to play when the page has loaded.
    void choosePageMusic(const KWUriParser& page);
    // The review prompt on the quest map, once.
    void askForReviewOnce();

    // A message box on the scene with one or two buttons (captions empty: the box's own).
    void showAlert(const std::string& message, AlertCallback first, const std::string& firstCaption = "",
                   AlertCallback second = nullptr, const std::string& secondCaption = "");
    // The three failure endings of the hooks' requests: the web view hidden, the busy indicator
    // dismissed and an alert that repeats the native action, returns to the title, or shows the
    // message and returns to the title.
    void failWithRetry();
    void failWithContact();
    void failToTitle(const std::string& message);

    // The hooks' work after the action.
    void startTakeOver(NativeSchemeAction* action);
    void relogin();
    void postStoredValues(NativeSchemeAction* action);
    void requestCollaboReward(NativeSchemeAction* action);
    // The reply's credentials into the protected store, the take-over's resets, then step two.
    void finishTakeOver(const std::string& replyBody, const KWJSON& reply);

    std::unique_ptr<engine::WebView> _webView;
    std::unique_ptr<KWUriParser> _lastUri;
    std::string _handKey;
    bool _takingOver = false;
    // The first page sends a pending battle result to the page that deletes the battle's data:
    // ours goes only once that page has loaded, so a result that never reached the server is sent
    // again (by the retry, or on the next entry) instead of being lost.
    bool _deleteBattleDataWhenResultLoaded = false;
};
