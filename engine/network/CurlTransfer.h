#pragma once

#include <curl/curl.h>

#include <atomic>
#include <string>

namespace engine {

// What every transfer of the engine's network code is sent with, whatever it does with the body:
// the URL, no signals, the error buffer, the allowed protocols ("https" or "http,https"), no
// redirects followed, TLS peer and host-name verification on (against caBundlePath, or libcurl's
// default store when it is empty), the connect time-out and the low-speed rule (less than
// lowSpeedBytes bytes a second, on average, for lowSpeedTime seconds aborts; 0 turns the rule off).
void setCommonTransferOptions(CURL* easy, const std::string& url, char* errorBuffer, const char* protocols,
                              const std::string& caBundlePath, int connectTimeout, int lowSpeedTime,
                              long lowSpeedBytes = 1);

// How a transfer run on a multi handle ended.
struct MultiTransferEnd {
    CURLcode result = CURLE_FAILED_INIT; // the easy handle's result; CURLE_FAILED_INIT when it never ended
    std::string multiFailure;            // why the multi interface gave up, when it did
    bool interrupted = false;            // stopped by the flag before it ended
};

// Runs the easy handle on the multi handle until it ends or `stop` is raised (seen at once when the
// raiser calls curl_multi_wakeup, else within a second). failPerform makes curl_multi_perform count
// as failed, for tests. The easy handle is removed from the multi handle afterwards.
MultiTransferEnd runOnMulti(CURLM* multi, CURL* easy, const std::atomic<bool>& stop, bool failPerform = false);

} // namespace engine
