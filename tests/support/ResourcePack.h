#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

// The two halves of the sample resource pack. The packaged half is what the app package holds:
// tests install it as the default resource root, as the host does. The server half is what the
// game server delivers: a test that needs one of its files adds it as a search path itself, in
// place of the download that would bring it.
//
// Header only: it needs DH_SOURCE_DIR and DH_TEST_DATA_DIR, which only the test programs have.
inline std::string packagedResourcesPath()
{
    return std::string(DH_SOURCE_DIR) + "/resources/packaged/";
}

inline std::string serverResourcesPath()
{
    return std::string(DH_SOURCE_DIR) + "/resources/server/";
}

// The reply of that name in the embedded game server's fixture set (server/fixtures/api), so a
// battle the host plays is the one a test plays; "" when there is no such file.
inline std::string serverFixtureText(const std::string& name)
{
    std::ifstream in(std::string(DH_SOURCE_DIR) + "/server/fixtures/api/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The file at that path under tests/data; "" when there is no such file.
inline std::string testDataText(const std::string& relative)
{
    std::ifstream in(std::string(DH_TEST_DATA_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace testsupport
