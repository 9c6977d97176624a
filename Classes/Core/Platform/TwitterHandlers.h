#pragma once

#include <functional>
#include <set>
#include <string>

namespace quorel::plugin {

class ITwitterHandler;

// The receivers of Twitter results (not owned), ordered by identity. A result goes to the first
// receiver only: the web layer registers itself before a login and removes itself when the result
// has arrived. Main thread only.
class TwitterHandlers {
public:
    static TwitterHandlers* getInstance();

    TwitterHandlers(const TwitterHandlers&) = delete;
    TwitterHandlers& operator=(const TwitterHandlers&) = delete;

    // A null handler or one already registered changes nothing.
    void addHandler(ITwitterHandler* handler);
    void removeHandler(ITwitterHandler* handler);
    bool hasHandler(const ITwitterHandler* handler) const;
    std::size_t count() const { return _handlers.size(); }

    void successTweet(const std::string& text);
    void failedTweet(int code);

private:
    TwitterHandlers() = default;

    // std::less<> lets a const pointer be looked up.
    std::set<ITwitterHandler*, std::less<>> _handlers;
};

} // namespace quorel::plugin
