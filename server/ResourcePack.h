#pragma once

#include <optional>
#include <string>
#include <vector>

namespace server {

// The downloaded half of the sample pack (resources/server/) as the game server delivers it: one
// zip archive per top-level folder of the pack, in name order ("fonts.zip", "localize.zip", ...;
// files lying at the top go into "base.zip", first), each entry named by its path from the pack's
// top ("sounds/mapping.plist"), so unpacking into the app's data folder puts every file where the
// search paths find it. Generator scripts (*.py) stay behind. The archives are made in memory when
// the pack is read, with fixed times and modes, so the same folder always gives the same bytes.
//
// The pack has one data version (such as "1.0.0") and one set of archives for every size class.
class ResourcePack {
public:
    struct Archive {
        std::string name;  // "fonts.zip"
        std::string bytes; // the zip file
    };

    // Reads the folder. Nothing, with the reason in error, when it cannot be read, holds no file or
    // the version is not three numbers joined by ".".
    static std::optional<ResourcePack> build(const std::string& folder, const std::string& version, std::string& error);

    const std::string& version() const { return _version; }
    const std::vector<Archive>& archives() const { return _archives; }

    // The download list as JSON text: "error_cd" 0 when clientVersion is the pack's version,
    // otherwise "error_cd" 1, "host" (archiveRoot, the URL the archive paths hang from, ending with
    // "/") and "versions" ({version: [archive names in download order]}).
    std::string listJson(const std::string& clientVersion, const std::string& archiveRoot) const;

private:
    std::string _version;
    std::vector<Archive> _archives;
};

} // namespace server
