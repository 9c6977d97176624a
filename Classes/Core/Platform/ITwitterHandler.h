#pragma once

#include <string>

namespace quorel::plugin {

// Receives the result of a Twitter login started through TwitterSupport.
class ITwitterHandler {
public:
    // A handler that goes away while still registered removes itself from TwitterHandlers, so a
    // late result reaches nobody instead of a destroyed object.
    virtual ~ITwitterHandler();

    virtual void successTweet(const std::string& text) = 0;
    virtual void failedTweet(int code) = 0;
};

} // namespace quorel::plugin
