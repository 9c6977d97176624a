#pragma once

#include <string>

namespace quorel::plugin {

// Starts the platform's Twitter login; the result comes back through the Twitter entry points to
// TwitterHandlers. Calls the platform lacks do nothing.
class TwitterSupport {
public:
    // The number is not passed on.
    static void login(int number);
    // Hands the build's consumer key and secret (both empty in this build) to the platform.
    static void initialize();
    static void displayAlertWithMessage(const std::string& text);
};

} // namespace quorel::plugin
