#pragma once

#include <string>
#include <vector>

namespace Resource {

// The stored number of archives already fetched and unpacked ("dataDlFinishCount"), kept together
// with a fingerprint of the URL list it counts ("dataDlListFingerprint"). A count saved for another
// list (the server changed the list between two runs) would skip archives of the new one, so a
// count whose fingerprint does not match the list is read as 0.
class DownloadResumePoint {
public:
    static constexpr const char* kCountKey = "dataDlFinishCount";
    static constexpr const char* kFingerprintKey = "dataDlListFingerprint";

    // The stored count when it was saved for this list; 0 otherwise.
    static int load(const std::vector<std::string>& urls);
    // Stores the count with the list's fingerprint and flushes.
    static void save(const std::vector<std::string>& urls, int count);
    // Count 0 and no fingerprint (the list is done with); not flushed.
    static void reset();
    // A stable text digest of the list (FNV-1a over the URLs in order).
    static std::string fingerprint(const std::vector<std::string>& urls);
};

} // namespace Resource
