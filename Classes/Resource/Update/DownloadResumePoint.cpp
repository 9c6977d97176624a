/*
 * Stores how many archives are done beside a hash of the URL list, and trusts the count only while
 * that hash still matches. save and load must therefore be given the same URLs in the same order.
 */
#include "Resource/Update/DownloadResumePoint.h"

#include "engine/platform/UserDefault.h"

#include <cstdint>
#include <cstdio>

namespace Resource {

int DownloadResumePoint::load(const std::vector<std::string>& urls)
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const int count = store->getIntegerForKey(kCountKey, 0);
    if (count <= 0 || store->getStringForKey(kFingerprintKey, "") != fingerprint(urls)) {
        return 0;
    }
    return count;
}

void DownloadResumePoint::save(const std::vector<std::string>& urls, int count)
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(kCountKey, count);
    store->setStringForKey(kFingerprintKey, fingerprint(urls));
    // Flushed on every save so that the count survives if the app ends abruptly.
    store->flush();
}

void DownloadResumePoint::reset()
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(kCountKey, 0);
    // Without a fingerprint, load returns 0 for every list; the caller has to flush.
    store->deleteValueForKey(kFingerprintKey);
}

std::string DownloadResumePoint::fingerprint(const std::vector<std::string>& urls)
{
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211ull;
    };
    for (const std::string& url : urls) {
        for (unsigned char byte : url) {
            mix(byte);
        }
        // The separator keeps ["ab", "c"] apart from ["a", "bc"].
        mix('\n');
    }
    // Sixteen hex digits for 64 bits, zero-padded, plus the terminating null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

} // namespace Resource
