/*
 * Fetches pages over HTTP for a view that draws nothing: it keeps the page text, the cookies and
 * the links, and tells one shared delegate what happens. Each WebView is a thin front for a shared
 * State; load() sends a numbered request, and onReply() accepts the answer only while that number
 * is still the latest. Callbacks hold the State weakly and check that it is not destroyed before
 * they touch its owner. The delegate, the list of views and the cookie jar are process-wide and
 * have no lock, so everything here belongs on the main thread.
 */
#include "engine/network/WebView.h"

#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/WebViewDelegate.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>
#include <utility>

namespace engine {
namespace {

constexpr const char* kLogTag = "WebView";

// Returns a reference to the pointer itself, so that setDelegate() can assign through it.
WebViewDelegate*& currentDelegate()
{
    static WebViewDelegate* delegate = nullptr;
    return delegate;
}

// The web views alive, oldest first. Main thread only, like the web views.
std::vector<WebView*>& liveViews()
{
    static std::vector<WebView*> views;
    return views;
}

// Cookie name to value, per host. Main thread only, like the web views.
std::map<std::string, std::map<std::string, std::string>>& cookieJar()
{
    static std::map<std::string, std::map<std::string, std::string>> jar;
    return jar;
}

// Maps byte by byte and so keeps the length: an offset found in the lowered text is valid in the
// original too, which links() and anchorText() rely on.
std::string lowerCase(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view trim(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// The scheme in lower case ("https"), or empty when the text does not start with one.
std::string schemeOf(std::string_view url)
{
    std::size_t colon = url.find(':');
    if (colon == 0 || colon == std::string_view::npos || !std::isalpha(static_cast<unsigned char>(url[0]))) {
        return {};
    }
    // A character outside the scheme alphabet before the colon means that the colon belongs to a
    // path or query: "page?u=a:b" fails at '?' and counts as having no scheme.
    for (std::size_t i = 0; i < colon; ++i) {
        char c = url[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') {
            return {};
        }
    }
    return lowerCase(url.substr(0, colon));
}

// The "://" is required as well as the scheme, so "https:page" is refused. originOf() and hostOf()
// need this form, as they look for "://" without checking that it is there.
bool isWebUrl(std::string_view url)
{
    std::string scheme = schemeOf(url);
    return (scheme == "http" || scheme == "https") && url.substr(scheme.size()).rfind("://", 0) == 0;
}

// "https://host:port" of an http(s) URL.
std::string originOf(std::string_view url)
{
    std::size_t start = url.find("://") + 3;
    // Without a path, query or fragment, end is npos and the whole URL is the origin.
    std::size_t end = url.find_first_of("/?#", start);
    return std::string(url.substr(0, end));
}

// The host of an http(s) URL in lower case, without user or port.
std::string hostOf(std::string_view url)
{
    std::string origin = originOf(url);
    std::string_view authority = std::string_view(origin).substr(origin.find("://") + 3);
    std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    std::size_t colon = authority.rfind(':');
    // A colon with a ']' after it lies inside a bracketed IPv6 address and is not a port
    // separator: "[::1]" stays whole, while "[::1]:80" loses ":80".
    if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
        authority = authority.substr(0, colon);
    }
    return lowerCase(authority);
}

// A link of a page at base, made absolute the way a browser does (without folding "." and ".."
// segments, which the game's pages do not use).
std::string resolveLink(const std::string& base, const std::string& href)
{
    // Any scheme passes through unchanged, not just http and https, so the caller has to check the
    // result before loading it.
    if (!schemeOf(href).empty()) {
        return href;
    }
    if (href.rfind("//", 0) == 0) {
        return schemeOf(base) + ":" + href;
    }
    std::string origin = originOf(base);
    if (href.rfind('/', 0) == 0) {
        return origin + href;
    }
    std::string_view rest = std::string_view(base).substr(origin.size());
    rest = rest.substr(0, rest.find_first_of("?#"));
    if (href.rfind('?', 0) == 0 || href.rfind('#', 0) == 0 || href.empty()) {
        return origin + std::string(rest) + href;
    }
    std::size_t slash = rest.rfind('/');
    std::string folder = slash == std::string_view::npos ? "/" : std::string(rest.substr(0, slash + 1));
    return origin + folder + href;
}

// Stores the Set-Cookie lines of a reply under exactly this host. "Set-Cookie: id=7; Path=/"
// leaves id with the value 7; lines without a colon, such as the status line, and pairs without a
// name are skipped.
void keepCookies(const std::string& host, const std::vector<std::string>& headerLines)
{
    for (const std::string& line : headerLines) {
        std::size_t colon = line.find(':');
        if (colon == std::string::npos || lowerCase(trim(std::string_view(line).substr(0, colon))) != "set-cookie") {
            continue;
        }
        std::string_view value = std::string_view(line).substr(colon + 1);
        std::string_view pair = trim(value.substr(0, value.find(';')));
        std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || equals == 0) {
            continue;
        }
        std::string name(trim(pair.substr(0, equals)));
        std::string lowered = lowerCase(value);
        bool expired = lowered.find("max-age=0") != std::string::npos || lowered.find("max-age=-") != std::string::npos;
        if (expired) {
            cookieJar()[host].erase(name);
        } else {
            cookieJar()[host][name] = std::string(trim(pair.substr(equals + 1)));
        }
    }
}

// Builds the complete header line, ordered by name as the map is: a=1 and b=2 give "Cookie: a=1;
// b=2".
std::string cookieHeader(const std::string& host)
{
    auto found = cookieJar().find(host);
    // Erasing a host's last cookie leaves an empty map behind, so an empty entry must count like a
    // missing one.
    if (found == cookieJar().end() || found->second.empty()) {
        return {};
    }
    std::string header = "Cookie: ";
    bool first = true;
    for (const auto& [name, value] : found->second) {
        header += (first ? "" : "; ") + name + "=" + value;
        first = false;
    }
    return header;
}

// Names the bool argument where links() passes it.
constexpr bool kAmpersandOnly = true;

// The text with the character references a page's links and labels use read: "&amp;" always, and
// "&lt;", "&gt;", "&quot;" and "&#39;" unless ampersandOnly (an href needs only the first).
std::string readCharacterReferences(std::string_view text, bool ampersandOnly = false)
{
    static constexpr std::pair<std::string_view, char> kReferences[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool replaced = false;
        for (const auto& [reference, character] : kReferences) {
            // Relies on "&amp;" being the first entry of the table; moved further down, it would
            // never be reached in this mode.
            if (ampersandOnly && character != '&') {
                break;
            }
            if (text.substr(i, reference.size()) == reference) {
                out += character;
                // Skips the reference just read, so its output is not read again: "&amp;lt;"
                // becomes "&lt;" and not "<".
                i += reference.size() - 1;
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            out += text[i];
        }
    }
    return out;
}

// The visible text of the <a> element whose href attribute starts at hrefAt and whose value ends
// before valueEnd, or empty when the attribute is not inside an <a> start tag. lowered is content
// in lower case.
std::string anchorText(const std::string& content, const std::string& lowered, std::size_t hrefAt, std::size_t valueEnd)
{
    // Looks back for the tag that holds the attribute. White space must follow the "a", which
    // rules out longer element names, and a '>' before hrefAt means the tag had already closed and
    // the match is plain text.
    std::size_t open = lowered.rfind('<', hrefAt);
    if (open == std::string::npos || lowered.compare(open, 2, "<a") != 0 || open + 2 >= lowered.size() ||
        !std::isspace(static_cast<unsigned char>(lowered[open + 2])) || lowered.find('>', open) < hrefAt) {
        return {};
    }
    // The search starts behind the closing quote, so a '>' inside the href value is not taken for
    // the end of the tag.
    std::size_t start = lowered.find('>', valueEnd);
    if (start == std::string::npos) {
        return {};
    }
    std::size_t close = lowered.find("</a", start);
    std::string_view inner = std::string_view(content).substr(
        start + 1, close == std::string::npos ? std::string_view::npos : close - start - 1);
    // Tags dropped, white space folded.
    std::string text;
    bool inTag = false;
    bool space = false;
    for (char c : inner) {
        if (c == '<') {
            inTag = true;
        } else if (c == '>') {
            inTag = false;
        } else if (!inTag) {
            if (std::isspace(static_cast<unsigned char>(c))) {
                // A space is only noted here and written before the next visible character, which
                // drops leading and trailing white space and turns a run into one space.
                space = !text.empty();
            } else {
                if (space) {
                    text += ' ';
                    space = false;
                }
                text += c;
            }
        }
    }
    // References are read after the tags are dropped; the other way round, an escaped "&lt;" would
    // start a tag and swallow label text.
    return readCharacterReferences(text);
}

} // namespace

// Held by shared pointer, apart from the WebView, so that posted work and HTTP callbacks can find
// out through a weak pointer whether the view still exists.
class WebView::State : public std::enable_shared_from_this<WebView::State> {
public:
    explicit State(WebView* owner, Rect rect) : _owner(owner), _rect(rect) {}

    bool load(const std::string& url, const std::string& method, const std::string& body);
    bool followLink(const std::string& href);
    void sendScriptMessage(const std::string& text);
    std::vector<Link> links() const;

    // Valid only while _destroyed is false: the WebView's destructor sets that flag before the
    // object goes, so check it before each use.
    WebView* _owner = nullptr;
    HttpClient* _client = nullptr;
    Rect _rect;
    bool _visible = true;
    bool _bounces = true;
    bool _loading = false;
    bool _suspended = false;
    bool _destroyed = false;
    // Numbers the loads, so that only the outcome of the last one is reported.
    unsigned long _loadNumber = 0;
    // The last load taken on, for reload(). _currentUrl and _content change only on success, so
    // after a failed load these name the failed page and those still the one before.
    std::string _lastUrl;
    std::string _lastMethod;
    std::string _lastBody;
    std::string _currentUrl;
    std::string _content;
    std::vector<std::string> _scripts;

private:
    void onReply(unsigned long number, const std::string& url, const HttpResponse& response);
};

bool WebView::State::load(const std::string& url, const std::string& method, const std::string& body)
{
    if (_destroyed) {
        Log::warning(kLogTag, "load ignored: the web view is destroyed");
        return false;
    }
    if (!isWebUrl(url)) {
        Log::error(kLogTag, "load refused: only http and https pages can be opened");
        return false;
    }
    // Taking a new number makes the reply and the start notice of any earlier load stale.
    unsigned long number = ++_loadNumber;
    _loading = true;
    _suspended = false;
    _lastUrl = url;
    _lastMethod = method;
    _lastBody = body;

    std::weak_ptr<State> weak = weak_from_this();
    // Posted, so the delegate is not called from inside load(). It is looked up when the notice
    // runs, and a notice overtaken by a newer load is dropped.
    MainThread::post([weak, number, url, method, body] {
        std::shared_ptr<State> state = weak.lock();
        WebViewDelegate* delegate = currentDelegate();
        if (state && !state->_destroyed && state->_loadNumber == number && delegate != nullptr) {
            delegate->onLoadStarted(*state->_owner, url, method, body);
        }
    });

    HttpRequest request;
    request.setUrl(url);
    request.setTag("WebView");
    request.setRequestType(method == "POST" ? HttpRequest::Type::Post : HttpRequest::Type::Get);
    if (method == "POST") {
        request.setRequestData(body);
    }
    std::string cookies = cookieHeader(hostOf(url));
    if (!cookies.empty()) {
        request.setHeaders({cookies});
    }
    request.setResponseCallback([weak, number, url](HttpClient&, const HttpResponse& response) {
        if (std::shared_ptr<State> state = weak.lock()) {
            state->onReply(number, url, response);
        }
    });
    // Chosen anew for each load, so a client set later applies from the next load on.
    HttpClient* client = _client != nullptr ? _client : HttpClient::getInstance();
    if (!client->send(std::move(request))) {
        // The client is shut down and will answer nothing; report the failure ourselves.
        HttpResponse failed{HttpRequest()};
        MainThread::post([weak, number, url, failed] {
            if (std::shared_ptr<State> state = weak.lock()) {
                state->onReply(number, url, failed);
            }
        });
    }
    // True means the load was taken on, not that it succeeded; a refused send also ends in
    // onLoadFailed().
    return true;
}

void WebView::State::onReply(unsigned long number, const std::string& url, const HttpResponse& response)
{
    // Comes before the cookies are kept, so a superseded reply changes nothing: after loads 1 and
    // 2, the answer to 1 finds _loadNumber at 2 and is dropped.
    if (_destroyed || number != _loadNumber) {
        return;
    }
    keepCookies(hostOf(url), response.getResponseHeaders());
    // Cleared before the delegate is called, since the delegate may start another load, whose
    // _loading = true must stand.
    _loading = false;
    if (response.isSucceed()) {
        _currentUrl = url;
        _content = response.getResponseDataString();
    }
    WebViewDelegate* delegate = currentDelegate();
    if (delegate == nullptr) {
        return;
    }
    // The delegate call comes last: it may load again or destroy the view, so no member should be
    // used after it.
    if (response.isSucceed()) {
        delegate->onLoadFinished(*_owner, url);
    } else {
        delegate->onLoadFailed(*_owner, url);
    }
}

// Scans the text for quoted href attributes of any element, without building a document tree.
// Hrefs come in page order, duplicates included, and the label is empty outside an anchor.
std::vector<WebView::Link> WebView::State::links() const
{
    std::vector<Link> found;
    std::string lowered = lowerCase(_content);
    std::size_t at = 0;
    while ((at = lowered.find("href", at)) != std::string::npos) {
        std::size_t i = at + 4;
        // Moves on past this "href" at once, so that each continue below still makes progress.
        at = i;
        while (i < lowered.size() && std::isspace(static_cast<unsigned char>(lowered[i]))) {
            ++i;
        }
        if (i >= lowered.size() || lowered[i] != '=') {
            continue;
        }
        ++i;
        while (i < lowered.size() && std::isspace(static_cast<unsigned char>(lowered[i]))) {
            ++i;
        }
        if (i >= lowered.size() || (lowered[i] != '"' && lowered[i] != '\'')) {
            continue;
        }
        // The value ends at the same kind of quote that opened it, and is cut from _content to
        // keep its case. With "href" at offset 3 in href="x", the quotes are at 8 and 10, at - 4
        // is 3 again, and the scan resumes at 11.
        std::size_t end = _content.find(lowered[i], i + 1);
        if (end == std::string::npos) {
            break;
        }
        std::string href = readCharacterReferences(_content.substr(i + 1, end - i - 1), kAmpersandOnly);
        found.push_back(Link{std::move(href), anchorText(_content, lowered, at - 4, end + 1)});
        at = end + 1;
    }
    return found;
}

bool WebView::State::followLink(const std::string& href)
{
    if (_destroyed) {
        Log::warning(kLogTag, "link ignored: the web view is destroyed");
        return false;
    }
    // The href must equal one that links() returns. A match also proves that a page was loaded, so
    // _currentUrl is an http(s) URL that resolveLink() can work from.
    std::vector<Link> pageLinks = links();
    if (std::none_of(pageLinks.begin(), pageLinks.end(), [&href](const Link& link) { return link.href == href; })) {
        Log::error(kLogTag, "link ignored: the current page has no such link");
        return false;
    }
    std::string url = resolveLink(_currentUrl, href);
    WebViewDelegate* delegate = currentDelegate();
    // The delegate may destroy this web view; the caller's shared pointer keeps the state alive.
    if (delegate != nullptr && !delegate->shouldOpenUrl(*_owner, url, "GET", "")) {
        return false;
    }
    if (_destroyed) {
        return false;
    }
    // Checked after the delegate was asked, so that it also sees links with other schemes and can
    // act on them itself.
    if (!isWebUrl(url)) {
        Log::info(kLogTag, "link not opened: the web view opens only http and https");
        return false;
    }
    return load(url, "GET", "");
}

// Not tied to a load number: a message still arrives if another load starts first, but is dropped
// if the view is destroyed or no delegate is set by then.
void WebView::State::sendScriptMessage(const std::string& text)
{
    std::weak_ptr<State> weak = weak_from_this();
    MainThread::post([weak, text] {
        std::shared_ptr<State> state = weak.lock();
        WebViewDelegate* delegate = currentDelegate();
        if (state && !state->_destroyed && delegate != nullptr) {
            delegate->onScriptMessage(*state->_owner, text);
        }
    });
}

// One delegate serves all web views and is not owned here, so it must be replaced or set to null
// before it goes. With null, notices are dropped and links open without being asked about.
void WebView::setDelegate(WebViewDelegate* delegate)
{
    currentDelegate() = delegate;
}

WebViewDelegate* WebView::getDelegate()
{
    return currentDelegate();
}

void WebView::deleteAllCookies()
{
    cookieJar().clear();
}

std::unique_ptr<WebView> WebView::create(int x, int y, int width, int height)
{
    return std::make_unique<WebView>(x, y, width, height);
}

// Starts with an empty rectangle and goes through setRect(), so a negative size is refused here
// too and leaves the view at zero size.
WebView::WebView(int x, int y, int width, int height) : _state(std::make_shared<State>(this, Rect{}))
{
    setRect(x, y, width, height);
    liveViews().push_back(this);
}

WebView::~WebView()
{
    // Has to come first: callbacks may still hold the State, and the flag keeps them from using
    // the dying owner.
    destroy();
    auto& views = liveViews();
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
}

// The newest view not destroyed. Destroyed ones stay listed until their destructor runs, hence the
// check: of A, B and C with C destroyed, this is B.
WebView* WebView::current()
{
    const auto& views = liveViews();
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        if (!(*it)->isDestroyed()) {
            return *it;
        }
    }
    return nullptr;
}

void WebView::setHttpClient(HttpClient* client)
{
    _state->_client = client;
}

void WebView::setRect(int x, int y, int width, int height)
{
    // A refused call keeps the old rectangle whole, position included; zero sizes are accepted.
    if (width < 0 || height < 0) {
        Log::error(kLogTag, "setRect ignored: negative size");
        return;
    }
    _state->_rect = Rect{x, y, width, height};
}

WebView::Rect WebView::getRect() const
{
    return _state->_rect;
}

void WebView::setVisible(bool visible)
{
    _state->_visible = visible;
}

bool WebView::isVisible() const
{
    return _state->_visible;
}

void WebView::setBounces(bool bounces)
{
    _state->_bounces = bounces;
}

bool WebView::getBounces() const
{
    return _state->_bounces;
}

bool WebView::loadUrl(const std::string& url)
{
    return _state->load(url, "GET", "");
}

bool WebView::loadUrlWithPost(const std::string& url, const std::string& body)
{
    return _state->load(url, "POST", body);
}

// Repeats the last load taken on, even a failed one; a POST sends its body again.
bool WebView::reload()
{
    if (_state->_lastUrl.empty()) {
        Log::warning(kLogTag, "reload ignored: nothing was loaded");
        return false;
    }
    // Copies, because load() takes references and writes to these very fields.
    std::string url = _state->_lastUrl;
    std::string method = _state->_lastMethod;
    std::string body = _state->_lastBody;
    return _state->load(url, method, body);
}

bool WebView::isLoading() const
{
    return _state->_loading;
}

// Only sets a flag, which the next load clears; replies and notices still come through.
void WebView::suspend()
{
    _state->_suspended = true;
}

bool WebView::isSuspended() const
{
    return _state->_suspended;
}

// Scripts are recorded in order for scriptsRun(), not executed, and a new load does not clear
// them.
void WebView::runScript(const std::string& script)
{
    if (_state->_destroyed) {
        Log::warning(kLogTag, "script ignored: the web view is destroyed");
        return;
    }
    _state->_scripts.push_back(script);
}

const std::vector<std::string>& WebView::scriptsRun() const
{
    return _state->_scripts;
}

// Final, as nothing resets the flag, and harmless to repeat, as the destructor does. The delegate
// is not told, and the last page, its links and the scripts stay readable.
void WebView::destroy()
{
    _state->_destroyed = true;
    _state->_loading = false;
}

bool WebView::isDestroyed() const
{
    return _state->_destroyed;
}

// Empty until a first load succeeds.
const std::string& WebView::currentUrl() const
{
    return _state->_currentUrl;
}

const std::string& WebView::pageContent() const
{
    return _state->_content;
}

// The hrefs as the page gives them, not made absolute, which is the form followLink() expects
// back.
std::vector<std::string> WebView::links() const
{
    std::vector<std::string> hrefs;
    for (Link& link : _state->links()) {
        hrefs.push_back(std::move(link.href));
    }
    return hrefs;
}

std::vector<WebView::Link> WebView::pageLinks() const
{
    return _state->links();
}

bool WebView::followLink(const std::string& href)
{
    // The delegate may delete this WebView during the call, and _state with it; the local copy
    // keeps the State alive until followLink() returns.
    std::shared_ptr<State> keep = _state;
    return keep->followLink(href);
}

void WebView::sendScriptMessage(const std::string& text)
{
    _state->sendScriptMessage(text);
}

} // namespace engine
