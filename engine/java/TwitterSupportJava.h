#pragma once

#include <string>
#include <string_view>

namespace engine {

// The Twitter bridge's Java class (static methods). Its results come back through the platform's
// Twitter entry points, not through these calls. False when the platform does not have the method.
class TwitterSupportJava {
public:
    static constexpr std::string_view kClassName = "org/kw/support/TwitterSupport";

    virtual ~TwitterSupportJava();

    virtual bool login() = 0;
    virtual bool initialize(const std::string& consumerKey, const std::string& consumerSecret) = 0;
    virtual bool displayAlertWithMessage(const std::string& message) = 0;
};

} // namespace engine
