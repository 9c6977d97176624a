#pragma once

#include "engine/base/Ref.h"

#include <string>

class HttpConnector;

namespace Resource {

// Tells the server how far a player's first download has come: a one-way request to
// "dlj/state/USER/DONE/TOTAL" when nothing is done yet and at every multiple of
// kReportInterval finished archives. It has a connector of its own, so the page's requests are
// not disturbed.
class DownloadProgressReporter {
public:
    static constexpr int kReportInterval = 50;

    DownloadProgressReporter();
    ~DownloadProgressReporter();
    DownloadProgressReporter(const DownloadProgressReporter&) = delete;
    DownloadProgressReporter& operator=(const DownloadProgressReporter&) = delete;

    // Sends when done is 0 or a multiple of the interval; true when a report went out.
    bool report(int done, int total);
    // Sends whatever done is (the end of the list); true when a report went out.
    bool reportNow(int done, int total);

private:
    engine::RefPtr<HttpConnector> _connector;
};

} // namespace Resource
