#include "Core/Platform/TwitterSupport.h"

#include "engine/java/JavaBridge.h"

namespace quorel::plugin {

namespace {

// This build carries no Twitter credentials.
constexpr const char* kConsumerKey = "";
constexpr const char* kConsumerSecret = "";

engine::TwitterSupportJava& twitterJava()
{
    return engine::JavaBridge::getInstance().twitterSupport();
}

} // namespace

void TwitterSupport::login(int number)
{
    (void)number;
    twitterJava().login();
}

void TwitterSupport::initialize()
{
    twitterJava().initialize(kConsumerKey, kConsumerSecret);
}

void TwitterSupport::displayAlertWithMessage(const std::string& text)
{
    twitterJava().displayAlertWithMessage(text);
}

} // namespace quorel::plugin
