/*
 * Fetches missing battle background layers over HTTP and stores them under the writable folder.
 * Each picture sits in the downloading list while its request runs; its reply takes it out, and a
 * failure moves it to the failed list. Both lists must be empty before the process queue is
 * cleared, so one failed picture holds completion back until a retry brings it in. The retry alert
 * waits for the last running request and so covers all failures together.
 */
#include "Battle/DownloadResourceProcessor.h"

#include "Battle/BattleDataManager.h"
#include "Battle/BattleStageData.h"
#include "Battle/System.h"
#include "Connection/KWHttpConnectionExt.h"
#include "Core/Text/StringTranslator.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Data.h"
#include "engine/base/ValueObjects.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/Image.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kTag = "DownloadResourceProcessor";
constexpr int kBackgroundLayers = 3;

// The format must take one string and then two integers, in that order; a result longer than 511
// characters is cut.
std::string formatted(const char* format, const std::string& text, int first, int second)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, text.c_str(), first, second);
    return buffer;
}

} // namespace

DownloadResourceProcessor::~DownloadResourceProcessor()
{
    // Replies still on their way must not reach a processor that is gone.
    KWHttpConnection::cancelCallbacksFor(this);
}

void DownloadResourceProcessor::execute()
{
    Process* process = getProcessOfStandBy();
    if (process == nullptr || process->name != PROCESS_START_BG) {
        return;
    }
    // startBG() may complete at once, which ends the entry: it is finished first.
    process->status = PROCESS_STATUS_FINISHED;
    startBG();
}

void DownloadResourceProcessor::startBG()
{
    Battle::System* system = Battle::System::sharedSystem();
    BattleDataManager* manager = system != nullptr ? system->getDataManager() : nullptr;
    BattleStageData* stage = manager != nullptr ? manager->getStageData() : nullptr;
    engine::String* directory = ResourcesManager::sharedManager()->resourceDirectoryName();
    // Without a stage or directory no paths can be built, so nothing is requested and the
    // completion check runs straight away.
    if (stage == nullptr || directory == nullptr) {
        engine::Log::warning(kTag, "no stage or no resource directory: no background to fetch");
        checkComplete();
        return;
    }
    const std::string root = engine::FileUtils::getInstance()->getWritablePath();
    const std::string directoryName = directory->getString();
    const int background = stage->getBackgroundID();
    const std::string backgroundName = std::to_string(background);
    for (int layer = 1; layer <= kBackgroundLayers; ++layer) {
        TDownloadData data;
        // Server and local paths share their tail: background 12, layer 2 ends in "12-2.png" on
        // both sides, inside the resource directory's folder.
        data.resourcePath = formatted("sp/image/battle_bg/%s/%d-%d.png", directoryName, background, layer);
        data.localPath = root + formatted("images/battle_bg/%s/%d-%d.png", directoryName, background, layer);
        // A file already present is taken as good and not requested again, which is why only
        // checked pictures may be written there.
        if (!engine::FileUtils::getInstance()->isFileExist(data.localPath)) {
            download(data);
        }
    }
    // Completes at once when every layer was already on the device; otherwise the entries in the
    // lists keep it open.
    checkComplete();
}

void DownloadResourceProcessor::download(const TDownloadData& data)
{
    // Listed before the request is made, so the picture already counts as under way when a reply
    // looks for it. The argument must not refer to an element of either list, since growing or
    // shrinking them could invalidate it.
    _downloading.push_back(data);
    KWHttpConnectionExt* request =
        KWHttpConnectionExt::createWithCallback(this, &DownloadResourceProcessor::onHttpRequestCompleted);
    if (request == nullptr) {
        engine::Log::error(kTag, "a background request could not be made");
        // The entry just pushed is still the last one, so this moves exactly this picture to the
        // failed list.
        _downloading.pop_back();
        _failed.push_back(data);
        return;
    }
    // The reply names its picture by the server path, which is one per picture.
    request->setUserData(data.resourcePath);
    request->httpConnectStartWithURL(data.resourcePath);
}

void DownloadResourceProcessor::onHttpRequestCompleted(engine::HttpClient*, const engine::HttpResponse* response)
{
    // A null response also goes to the failure path, where it matches no download and changes
    // nothing.
    if (response != nullptr && response->isSucceed()) {
        handleSuccess(response);
    } else {
        handleFailure(response);
    }
}

bool DownloadResourceProcessor::takeDownloading(const engine::HttpResponse* response, TDownloadData& taken)
{
    if (response == nullptr) {
        return false;
    }
    const std::string& key = response->getHttpRequest().getUserData();
    auto found = std::find_if(_downloading.begin(), _downloading.end(),
                              [&](const TDownloadData& data) { return data.resourcePath == key; });
    // A reply whose path is no longer listed is ignored by both handlers, so one download cannot
    // be settled twice.
    if (found == _downloading.end()) {
        return false;
    }
    // Copied before the erase, which invalidates the iterator.
    taken = *found;
    _downloading.erase(found);
    return true;
}

void DownloadResourceProcessor::handleSuccess(const engine::HttpResponse* response)
{
    TDownloadData data;
    if (!takeDownloading(response, data)) {
        return;
    }
    // An entry without a local path counts as done once its reply succeeds; nothing is decoded or
    // written.
    if (!data.localPath.empty()) {
        const std::vector<char>& body = response->getResponseData();
        engine::Data bytes(reinterpret_cast<const unsigned char*>(body.data()), body.size());
        engine::Image image;
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // Everything before the last slash, so the folder can be created before the file is
        // written into it.
        const std::string folder = data.localPath.substr(0, data.localPath.rfind('/'));
        // A body that is no picture, or a picture that cannot be kept, is a failed download: the
        // player is offered to fetch it again instead of a battle without its background.
        if (!image.initWithImageData(bytes) || !files->createDirectory(folder) ||
            !files->writeDataToFile(bytes, data.localPath)) {
            engine::Log::warning(kTag, "a background picture could not be read or kept");
            _failed.push_back(data);
        }
    }
    // At most one of these two calls acts: the alert needs a failed picture, completion needs
    // none.
    alertIfFailedAndFinished();
    checkComplete();
}

void DownloadResourceProcessor::handleFailure(const engine::HttpResponse* response)
{
    TDownloadData data;
    if (!takeDownloading(response, data)) {
        return;
    }
    engine::Log::warning(kTag, "a background picture could not be fetched");
    // No completion check follows, because the failed list now holds at least this picture.
    _failed.push_back(data);
    alertIfFailedAndFinished();
}

void DownloadResourceProcessor::alertIfFailedAndFinished()
{
    // While other requests run, the failure just stays listed; the reply that empties the
    // downloading list comes back here and raises the alert.
    if (isDownloading() || !isFailedToDownload() || _displayTargetNode == nullptr) {
        return;
    }
    const std::string message = StringTranslator::sharedInstance()->getString("ConnectionError_Retry");
    KWAlertLayer* alert =
        KWAlertLayer::create(message.c_str(), this, ENGINE_CALLFUNCN_SELECTOR(DownloadResourceProcessor::retry));
    if (alert == nullptr) {
        return;
    }
    alert->setButtonStringToYes("Retry");
    _displayTargetNode->addChild(alert);
}

void DownloadResourceProcessor::retry(engine::Node*)
{
    std::vector<TDownloadData> again;
    // Emptied by the swap before the loop, because download() may append to the failed list again
    // while the old entries are being walked.
    again.swap(_failed);
    for (const TDownloadData& data : again) {
        download(data);
    }
    checkComplete();
}

void DownloadResourceProcessor::checkComplete()
{
    if (!isDownloading() && !isFailedToDownload()) {
        complete();
    }
}
