/*
 * Picks a recorder's calls by exact method name and copies out their arguments, so the result does
 * not depend on the recorder; no match gives an empty list.
 */
#include "support/JavaCalls.h"

#include "engine/java/JavaCallRecorder.h"

namespace testsupport {

std::vector<std::vector<std::string>> javaCallArguments(const engine::JavaCallRecorder& recorder,
                                                        std::string_view method)
{
    std::vector<std::vector<std::string>> found;
    for (const engine::JavaCall& call : recorder.calls()) {
        if (call.method == method) {
            found.push_back(call.args);
        }
    }
    return found;
}

} // namespace testsupport
