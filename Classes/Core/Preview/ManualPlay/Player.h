#pragma once

#include "Connection/QOXHttpConnection.h"
#include "Core/Preview/Display.h"
#include "Core/Preview/ManualPlay/DataSource.h"

#include "engine/base/Ref.h"

#include <string>

class HttpConnector;
class KWJSON;

namespace CCCB::ManualPlay {

// The menu page that plays what the game server chooses: on entering it hides the scene's frame
// bars and background and asks the server (with the parameters of the link that opened it) for
// layout files and music; it plays every file at once, one preview each, and when all have ended
// follows the exit URL with the name of the last completed timeline as the query field
// "last_timeline". The first answer is kept: a later one replays its files and music.
class Player : public Display {
public:
    static constexpr int kPageId = 18;
    static constexpr const char* kApiPath = "play_ccbj/playback";
    static constexpr const char* kRequestTag = "manual_ccb_play_playback_info";
    static constexpr const char* kLastTimelineField = "last_timeline";

    ENGINE_CREATE_FUNC(Player)

    Player() = default;
    ~Player() override;

    // The display's.
    bool init() override;
    // The display's entering, the frame bars and background hidden, then the request.
    void onEnter() override;

    // The playback reply: the data source, its music and its files. Any other reply is left alone.
    // True in every case.
    bool handleSuccess(HttpConnector* connector) override;
    // The exit, once every preview has ended. Whether all have.
    bool completedAllCcbi(QOXCCBPreview* preview, const std::string& lastTimelineName) override;

    void requestPlayBackInfo();
    // Path, tag, POST, and as post fields the URL parameters the menu scene keeps for this page.
    void setRequestParamOfPlayBackInfo(QOXHttpConnection::RequestParam& param) const;

    void setup(KWJSON* json);
    // Makes and keeps the data source of the reply, unless the page has one.
    void setupDataSource(KWJSON* json);
    // The music of the source's number, looping; nothing for no source.
    void setupBgm(DataSource* source);
    // One preview per text of "paths" that is not the converter's marker.
    void playback(DataSource* source);
    // Follows the exit URL with the timeline's name; nothing without a source or an exit URL (the
    // converter's marker counts as none).
    void exit(const std::string& lastTimelineName);

    // The URL with "last_timeline" added as a query field in wire form, before any fragment.
    static std::string makeExitUrl(const std::string& url, const std::string& lastTimelineName);

    DataSource* getDataSource() const { return _dataSource.get(); }

    std::string getDumpClassName() const override { return "CCCB::ManualPlay::Player"; }

private:
    engine::RefPtr<DataSource> _dataSource;
};

} // namespace CCCB::ManualPlay
