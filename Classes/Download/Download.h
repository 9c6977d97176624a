#pragma once

#include "engine/actions/CallFunc.h"
#include "engine/base/Ref.h"

#include <map>
#include <string>
#include <vector>

// Fetches a list of resource archives and unpacks each into the app data folder, in list order,
// reporting each unpacked archive and the end of the list to member callbacks on the main thread.
// The finished count is the resume point: a list started with count n fetches from archive n on.
//
// This is the least form the update screens need until the threaded downloader is in: one archive
// at a time over the engine's HTTP client, unpacked on the main thread, a failed archive fetched
// again after a pause. The interface is the downloader's.
class Download : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(Download)

    Download() = default;
    ~Download() override;

    bool init();

    void addDownloadFile(const std::string& url);
    std::vector<std::string> getDownloadFiles() const { return _fileUrls; }
    void setFinishDownloadCount(int count) { _finished = count; }
    int getNumFinishDownloadFiles() const { return _finished; }
    // A null member means none. The target is not retained: its owner cancels before it goes.
    void setFinishCallBack(engine::Ref* target, engine::SEL_CALLFUNC member);
    void setCompleteFileDownloadCallBack(engine::Ref* target, engine::SEL_CALLFUNCO member);

    // Starts the transfers and the per-frame poll; false for an empty list.
    bool execDownload();
    // Stops the poll; a reply still out is no longer looked at.
    void cancelDownload();
    // The progress in percent (0 to 100) of the lowest archive in flight; 0 when none is.
    int getProgressOfCurrentFile() const;

    // The first "/"-separated segment of three all-number parts separated by "."; empty for none.
    static std::string getVersionFromUrl(const std::string& url);
    static bool isDigitByVectorString(const std::vector<std::string>& parts);

private:
    void poll(float dt);
    void startTransfer();
    void onTransferred(bool succeeded, const std::vector<char>& body);
    bool unpack(const std::string& zipPath) const;
    void finishFile();

    std::vector<std::string> _fileUrls;
    int _finished = 0;
    engine::Ref* _finishTarget = nullptr;
    engine::SEL_CALLFUNC _finishMember = nullptr;
    engine::Ref* _fileTarget = nullptr;
    engine::SEL_CALLFUNCO _fileMember = nullptr;
    bool _polling = false;
    // The archive in flight: -1 none; it waits `_pause` seconds before a retry.
    int _activeIndex = -1;
    bool _transferring = false;
    bool _transferred = false;
    int _progress = 0;
    float _pause = 0.0f;
    // Tells a reply of an earlier transfer (before a cancel) from the current one.
    unsigned _serial = 0;
};

// Creates the folder (mode 0700); an existing folder counts as success.
bool createDirectory(const std::string& path);
