#include "Core/Platform/TwitterHandlers.h"

#include "Core/Platform/ITwitterHandler.h"

namespace quorel::plugin {

TwitterHandlers* TwitterHandlers::getInstance()
{
    // Never destroyed, so a handler that goes away during exit can still remove itself.
    static TwitterHandlers* instance = new TwitterHandlers();
    return instance;
}

void TwitterHandlers::addHandler(ITwitterHandler* handler)
{
    if (handler) {
        _handlers.insert(handler);
    }
}

void TwitterHandlers::removeHandler(ITwitterHandler* handler)
{
    _handlers.erase(handler);
}

bool TwitterHandlers::hasHandler(const ITwitterHandler* handler) const
{
    return _handlers.find(handler) != _handlers.end();
}

void TwitterHandlers::successTweet(const std::string& text)
{
    if (_handlers.empty()) {
        return;
    }
    (*_handlers.begin())->successTweet(text);
}

void TwitterHandlers::failedTweet(int code)
{
    if (_handlers.empty()) {
        return;
    }
    (*_handlers.begin())->failedTweet(code);
}

} // namespace quorel::plugin
