/*
 * Records the Twitter requests with their arguments and does nothing further, so true means the
 * method was present and not that a login or an alert took place.
 */
#include "engine/java/HeadlessTwitterSupportJava.h"

namespace engine {

HeadlessTwitterSupportJava::HeadlessTwitterSupportJava()
    : JavaCallRecorder(std::string(kClassName), {"login", "initialize", "displayAlertWithMessage"})
{
}

bool HeadlessTwitterSupportJava::login()
{
    return call("login");
}

bool HeadlessTwitterSupportJava::initialize(const std::string& consumerKey, const std::string& consumerSecret)
{
    // The key comes first in the recorded arguments, then the secret.
    return call("initialize", {text(consumerKey), text(consumerSecret)});
}

bool HeadlessTwitterSupportJava::displayAlertWithMessage(const std::string& message)
{
    return call("displayAlertWithMessage", {text(message)});
}

} // namespace engine
