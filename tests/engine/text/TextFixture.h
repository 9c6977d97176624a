#pragma once

#include "support/EngineTestFixture.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace text {

// Each text test starts from a fresh director and texture cache, with tests/data on the search
// path (so the bitmap font is "text/test.fnt"), a temporary folder for files a test writes, and
// the log collected.
class TextTest : public testsupport::EngineTestFixture {
protected:
    std::vector<std::string> searchPaths() const override { return {testData("")}; }

    // Writes a file into the temporary folder with plain stdio; returns its full path.
    std::string put(const std::string& name, const std::string& contents)
    {
        const std::string path = _dir.file(name);
        std::ofstream out(path, std::ios::binary);
        out << contents;
        return path;
    }

    // Copies the fixture page image beside fonts written into the temporary folder.
    std::string putPage(const std::string& name)
    {
        std::ifstream in(testData("text/test.png"), std::ios::binary);
        return put(name, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
};

} // namespace text
