#pragma once

#include "support/EngineTestFixture.h"
#include "support/LogCapture.h"

#include <string>
#include <vector>

namespace skeletontest {

// Each skeleton test starts from a fresh director and texture cache, with tests/data/skeleton on
// the search path, a temporary writable folder and the log collected as "tag: message".
class SkeletonTest : public testsupport::EngineTestFixture {
protected:
    SkeletonTest() : EngineTestFixture(testsupport::LogCapture::Format::TagAndMessage) {}

    std::vector<std::string> searchPaths() const override { return {dataDir()}; }

    static std::string dataDir() { return testData("skeleton/"); }
};

} // namespace skeletontest
