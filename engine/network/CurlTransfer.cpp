/*
 * Holds the settings shared by the network code's libcurl transfers and the loop that drives one
 * transfer to its end. A caller sets up its easy handle first, then runs it on a multi handle,
 * which lets another thread cut a wait short.
 */
#include "engine/network/CurlTransfer.h"

#include <algorithm>

namespace engine {

void setCommonTransferOptions(CURL* easy, const std::string& url, char* errorBuffer, const char* protocols,
                              const std::string& caBundlePath, int connectTimeout, int lowSpeedTime, long lowSpeedBytes)
{
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Keeps libcurl from using signals for time-outs, which is not safe with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // libcurl keeps this pointer, so the buffer must outlive the handle's use.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caBundlePath.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, caBundlePath.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout));
    if (lowSpeedTime > 0) {
        // A limit of 0 would switch the rule off in libcurl, so 0 bytes with a time of 60 becomes
        // 1 byte a second.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, std::max(1L, lowSpeedBytes));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(lowSpeedTime));
    }
}

MultiTransferEnd runOnMulti(CURLM* multi, CURL* easy, const std::atomic<bool>& stop, bool failPerform)
{
    MultiTransferEnd end;
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        end.multiFailure = "the transfer could not be started";
        return end;
    }
    // Starts at 1 so the loop is entered, and a stop raised beforehand counts as an interruption.
    int stillRunning = 1;
    while (stillRunning > 0 && !stop) {
        CURLMcode code = failPerform ? CURLM_INTERNAL_ERROR : curl_multi_perform(multi, &stillRunning);
        if (code != CURLM_OK) {
            end.multiFailure = std::string("transfer failed: ") + curl_multi_strerror(code);
            break;
        }
        if (stillRunning > 0) {
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }
    int left = 0;
    // Read before the handle is removed, since removal discards its messages. Without a DONE
    // message the result stays CURLE_FAILED_INIT.
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy) {
            end.result = message->data.result;
        }
    }
    // A stop that comes after the transfer ended is not an interruption, as stillRunning is then
    // 0.
    end.interrupted = stillRunning > 0 && stop;
    curl_multi_remove_handle(multi, easy);
    return end;
}

} // namespace engine
