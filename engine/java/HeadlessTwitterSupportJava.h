#pragma once

#include "engine/java/JavaCallRecorder.h"
#include "engine/java/TwitterSupportJava.h"

namespace engine {

// The headless Twitter bridge: records the calls. No result comes back by itself; a test or the host
// delivers one through the game's Twitter entry points.
class HeadlessTwitterSupportJava : public TwitterSupportJava, public JavaCallRecorder {
public:
    HeadlessTwitterSupportJava();

    bool login() override;
    bool initialize(const std::string& consumerKey, const std::string& consumerSecret) override;
    bool displayAlertWithMessage(const std::string& message) override;
};

} // namespace engine
