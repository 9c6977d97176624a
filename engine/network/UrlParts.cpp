/*
 * Lets libcurl's URL API split a URL into scheme and host, copies both into strings and frees
 * libcurl's own memory on one shared path.
 */
#include "engine/network/UrlParts.h"

#include <curl/curl.h>

namespace engine {

std::optional<std::pair<std::string, std::string>> urlSchemeAndHost(const std::string& url)
{
    CURLU* handle = curl_url();
    if (handle == nullptr) {
        return std::nullopt;
    }
    std::optional<std::pair<std::string, std::string>> result;
    // Null to begin with: the && chain stops at the first failing call, and curl_free accepts
    // null.
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        result.emplace(scheme, host);
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(handle);
    return result;
}

} // namespace engine
