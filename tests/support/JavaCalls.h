#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class JavaCallRecorder;
}

namespace testsupport {

// The arguments of every call of that method a headless Java class recorded, in order.
std::vector<std::vector<std::string>> javaCallArguments(const engine::JavaCallRecorder& recorder,
                                                        std::string_view method);

} // namespace testsupport
