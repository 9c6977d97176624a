#pragma once

#include <string>

namespace engine {

class WebView;

// What the web view tells the app. There is one delegate at a time for all web views
// (WebView::setDelegate); every call comes on the main thread.
class WebViewDelegate {
public:
    virtual ~WebViewDelegate() = default;

    // A script of the page sent text to the app.
    virtual void onScriptMessage(WebView& view, const std::string& text) = 0;

    // The page wants to open url (a followed link): every URL a page opens passes here first,
    // "native://" ones included. Returning false keeps the web view where it is. The web view itself
    // opens only http and https URLs; any other accepted URL is left alone.
    virtual bool shouldOpenUrl(WebView& view, const std::string& url, const std::string& method,
                               const std::string& body) = 0;

    // A page load began: from loadUrl, loadUrlWithPost, reload or an accepted link.
    virtual void onLoadStarted(WebView& view, const std::string& url, const std::string& method,
                               const std::string& body) = 0;

    // The load that began last ended with a 2xx page.
    virtual void onLoadFinished(WebView& view, const std::string& url) = 0;

    // The load that began last got no page: no answer, a TLS failure, a time-out or a status that is
    // not 2xx (the web view follows no redirects, as the HTTP client does not).
    virtual void onLoadFailed(WebView& view, const std::string& url) = 0;
};

} // namespace engine
