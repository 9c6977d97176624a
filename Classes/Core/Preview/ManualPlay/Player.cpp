/*
 * Runs one playback directed by the server, from request to exit. Entering the page sends the
 * request; the reply reaches handleSuccess, which fills the data source, starts the music and
 * hands the paths to the inherited preview playback. The end of each preview comes back through
 * completedAllCcbi, and the last one leads to the exit URL. _dataSource joins the two halves: the
 * first reply fills it and the exit reads it again.
 */
#include "Core/Preview/ManualPlay/Player.h"

#include "Connection/FormEncoding.h"
#include "Connection/HttpConnector.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Preview/ManualPlay/DataSource.h"
#include "Core/Preview/ManualPlay/JsonConverter/PlayBack.h"
#include "Core/Scene/KWScene.h"
#include "Core/Url/QOXURLTransition.h"
#include "QOX/PageMenu/QOXBaseScene.h"

#include "engine/base/Array.h"
#include "engine/base/ValueObjects.h"

#include <vector>

namespace CCCB::ManualPlay {

Player::~Player() = default;

bool Player::init()
{
    return Display::init();
}

void Player::onEnter()
{
    // The inherited entering comes first because it makes the preview container; without one, the
    // paths of a reply would play nothing.
    Display::onEnter();
    hideSceneFrame();
    requestPlayBackInfo();
}

// ---- request ----------------------------------------------------------------------------------

void Player::requestPlayBackInfo()
{
    QOXHttpConnection::RequestParam param;
    setRequestParamOfPlayBackInfo(param);
    startConnectionByBothDirection(param);
}

// In a scene that is no QOXBaseScene the request still goes out, with path, tag and type but no
// post fields.
void Player::setRequestParamOfPlayBackInfo(QOXHttpConnection::RequestParam& param) const
{
    param.path = kApiPath;
    param.tag = kRequestTag;
    param.requestType = QOXHttpConnection::kRequestTypePost;
    // The link's values go through the form encoding, so none can add or split a field.
    if (auto* scene = dynamic_cast<QOXBaseScene*>(sceneOfLayer())) {
        QOXHttpConnection::addPostData(scene->getUrlParametersById(getPageId()), param);
    }
}

bool Player::handleSuccess(HttpConnector* connector)
{
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    if (subject == nullptr || subject->getRequestParam().tag != kRequestTag) {
        return true;
    }
    // setup() must run before playback(), which reads the paths from the data source filled here.
    setup(subject->getJson());
    playback(_dataSource.get());
    return true;
}

// ---- reply ------------------------------------------------------------------------------------

void Player::setup(KWJSON* json)
{
    setupDataSource(json);
    setupBgm(_dataSource.get());
}

void Player::setupDataSource(KWJSON* json)
{
    if (_dataSource) {
        return;
    }
    DataSource* source = DataSource::create();
    if (source == nullptr) {
        return;
    }
    source->setup(json);
    _dataSource = source;
}

void Player::setupBgm(DataSource* source)
{
    if (source == nullptr) {
        return;
    }
    AUDIO_MAPPING_DATA music;
    music.no = source->getBgmNo();
    music.loop = true;
    AudioManager::sharedManager()->pushWithAudioMappingData(music);
}

void Player::playback(DataSource* source)
{
    engine::Array* listed = source != nullptr ? source->getPlayingFilePaths() : nullptr;
    if (listed == nullptr) {
        return;
    }
    playbackOnPreview(listedPaths(listed));
}

// ---- exit -------------------------------------------------------------------------------------

bool Player::completedAllCcbi(QOXCCBPreview* preview, const std::string& lastTimelineName)
{
    // False until the last preview has ended: with three previews the first two reports stop here,
    // and the exit gets the timeline name of the third.
    if (!Display::completedAllCcbi(preview, lastTimelineName)) {
        return false;
    }
    exit(lastTimelineName);
    return true;
}

void Player::exit(const std::string& lastTimelineName)
{
    if (!_dataSource) {
        return;
    }
    const std::string url = _dataSource->getURLOfExited();
    JsonConverter::PlayBack* converter = JsonConverter::PlayBack::create();
    // A reply without "url_exited" holds the converter's marker: there is nowhere to go.
    if (url.empty() || converter == nullptr || converter->isDefault(url.c_str())) {
        return;
    }
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(makeExitUrl(url, lastTimelineName));
    }
}

std::string Player::makeExitUrl(const std::string& url, const std::string& lastTimelineName)
{
    // The fragment is cut off first, since the query has to stand before it and a '?' behind the
    // '#' must not count as its start. "page?id=3#top" gives "page?id=3" and "#top", and the field
    // goes between them.
    const std::size_t fragmentAt = url.find('#');
    std::string exitUrl = url.substr(0, fragmentAt);
    const std::string fragment = fragmentAt != std::string::npos ? url.substr(fragmentAt) : std::string();

    const std::size_t queryAt = exitUrl.find('?');
    bool separated = true;
    if (queryAt == std::string::npos) {
        exitUrl += '?';
        // A URL ending in '?' or '&', such as "page?id=3&", already has its separator, as does one
        // that just got its '?' here. back() has a character to read in the other branch because a
        // '?' was found.
        separated = false;
    } else if (exitUrl.back() == '?' || exitUrl.back() == '&') {
        separated = false;
    }
    FormEncoding::appendField(exitUrl, kLastTimelineField, lastTimelineName, separated);
    return exitUrl + fragment;
}

} // namespace CCCB::ManualPlay
