#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class HttpClient;
class WebViewDelegate;

// The platform web view, headless. It draws nothing, but a page load is a real HTTP request through
// an HttpClient, so the delegate's load start, finish and failure follow what the server did. The
// loaded page's text is kept, and a test or the host can follow one of its links, which asks the
// delegate exactly as a tap on the link would. Scripts run in the page are recorded, not run; a page
// script's message to the app can be sent with sendScriptMessage().
//
// Cookies the server sets are kept for all web views (per host, name and value only) and sent with
// later loads to that host, until deleteAllCookies().
//
// Main thread only. Callbacks to the delegate are posted to the main thread (the load start before
// the request goes out), so they never run inside the call that caused them, except shouldOpenUrl,
// which followLink() asks at once. After destroy() (or the destructor) nothing more is reported.
class WebView {
public:
    struct Rect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // One delegate for every web view; nullptr for none (callbacks are then dropped).
    static void setDelegate(WebViewDelegate* delegate);
    static WebViewDelegate* getDelegate();

    static void deleteAllCookies();

    // The web view made last that is not destroyed, or nullptr: the app shows one web view at a
    // time, so this is the page on screen, for the host's scripts.
    static WebView* current();

    // A visible web view with the rectangle, in whole pixels, using HttpClient::getInstance().
    static std::unique_ptr<WebView> create(int x, int y, int width, int height);

    WebView(int x, int y, int width, int height);
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    // The client page loads go through; it must outlive the web view. nullptr restores the shared one.
    void setHttpClient(HttpClient* client);

    void setRect(int x, int y, int width, int height);
    Rect getRect() const;
    void setVisible(bool visible);
    bool isVisible() const;
    // Scroll bouncing at the page edges; on until turned off.
    void setBounces(bool bounces);
    bool getBounces() const;

    // Loads the page with GET, or with POST and the body (application/x-www-form-urlencoded). A new load
    // replaces one still running, whose outcome is then never reported. False, with one log line and
    // no callback, for a URL that is not http or https or after destroy().
    bool loadUrl(const std::string& url);
    bool loadUrlWithPost(const std::string& url, const std::string& body);
    // Loads the last requested page again, with the same method and body. False when there is none.
    bool reload();
    bool isLoading() const;

    // The app went to the background; the next load clears it.
    void suspend();
    bool isSuspended() const;

    void runScript(const std::string& script);
    const std::vector<std::string>& scriptsRun() const;

    // Stops reporting and ends any load; every later call is ignored.
    void destroy();
    bool isDestroyed() const;

    // The page side, for tests and the host.
    // URL and text of the last page that finished loading (empty before the first).
    const std::string& currentUrl() const;
    const std::string& pageContent() const;
    // The href values of the current page's links, in page order, with "&amp;" read as "&".
    std::vector<std::string> links() const;
    // The same links with the text a reader sees on each: for an <a> element its content without
    // mark-up, the character references "&amp;", "&lt;", "&gt;", "&quot;" and "&#39;" read, runs of
    // white space as one space, trimmed; empty for an href outside an <a> element.
    struct Link {
        std::string href;
        std::string text;
    };
    std::vector<Link> pageLinks() const;
    // Follows a link of the current page as a tap would: the delegate's shouldOpenUrl gets the
    // resolved URL with method "GET" and an empty body, and when it agrees, an http or https URL is
    // loaded. Returns whether a load began. A link the page does not have gives false and a log line.
    bool followLink(const std::string& href);
    // Delivers text to the delegate as a page script's message.
    void sendScriptMessage(const std::string& text);

private:
    class State;
    std::shared_ptr<State> _state;
};

} // namespace engine
