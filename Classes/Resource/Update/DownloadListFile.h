#pragma once

#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

namespace Resource {

// The download list: the decoded text of a "ver/dup" reply with "error_cd" 1, kept as
// "dl-list.txt" directly in the writable path so that a download can resume after a restart.
// Its "host" is the archive server's base URL and its "versions" names, per data version in
// download order, the archive files in download order.
class DownloadListFile {
public:
    static constexpr const char* kFileName = "dl-list.txt";

    static std::string path();
    static bool exists();
    // False when the text could not be written.
    static bool save(const std::string& text);
    static void remove();
    // The parsed list; null when the file is missing or not a JSON object.
    static engine::Dictionary* load();

    // The size folder of a resource directory: "s", "l" or "xl"; `unknown` for any other name.
    static std::string sizeFolderFor(const std::string& resourceDirectory, const std::string& unknown);
    // The size folder of the resource directory chosen for the device.
    static std::string currentSizeFolder(const std::string& unknown);
    // Every archive URL of the list in order: host + version + "/" + size folder + "/" + file.
    // Without a "host" the game-server root followed by "data/" is used. Entries that are not
    // texts, and a "versions" that is not an object, are skipped.
    static std::vector<std::string> makeUrls(const engine::Dictionary* list, const std::string& sizeFolder);
};

} // namespace Resource
