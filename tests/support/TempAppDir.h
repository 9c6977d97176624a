#pragma once

#include <string>

namespace testsupport {

// A fresh folder under the system's temporary folder for one test, removed with everything in it
// when the object goes. path() ends with "/", like the engine's writable path.
class TempAppDir {
public:
    TempAppDir();
    ~TempAppDir();
    TempAppDir(const TempAppDir&) = delete;
    TempAppDir& operator=(const TempAppDir&) = delete;

    const std::string& path() const { return _path; }
    // path() + relative.
    std::string file(const std::string& relative) const { return _path + relative; }

private:
    std::string _path;
};

} // namespace testsupport
