#pragma once

#include "Battle/Result/Base/BattleResultLayer.h"

#include <string>

class BRFriendLayer;
class BRPlayMovieShareLayer;
class PvPBRRewardLayer;
class PvPBRStartLayer;

namespace engine {
class Node;
}

// The contents layer of a PvP result: the PvP start page, the event reward pages, the movie-share
// page when the data asks for it and always the friend page, which ends the result. It has no
// header, keeps no result data and no page state (so the auto cycle never finds a page to come)
// and does not listen for the back key.
class PvPBattleResultLayer : public BattleResultLayer {
public:
    static constexpr const char* kLoaderName = "PvPBattleResultLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/PvPBattleResultLayer.ccbi";

    ENGINE_CREATE_FUNC(PvPBattleResultLayer)

    // The layer read from its layout; null (with a log line) when the file cannot be read.
    static PvPBattleResultLayer* createFromCcbi();

    // The engine's entry only.
    void onEnter() override;

    PvPBRStartLayer* getPvPStartPage() const { return _pvpStartPage; }
    PvPBRRewardLayer* getPvPRewardPage() const { return _pvpRewardPage; }
    BRPlayMovieShareLayer* getPvPMovieSharePage() const { return _pvpMovieSharePage; }
    BRFriendLayer* getPvPFriendPage() const { return _pvpFriendPage; }
    int getPvPRewardIndex() const { return _pvpRewardIndex; }

protected:
    // Its own "start" opens the start page; the start page's "end_win" or "end_lose" and a reward
    // page's "end" open the next page; the movie-share page's "end" or "end_ng" opens the friend
    // page.
    void handleCompletion(const std::string& name, engine::Node* node) override;

private:
    // The next reward page, else the movie-share page when flagged, else the friend page; a page
    // whose layout cannot be read is left out, and without even the friend page the result ends.
    void addNextPage();
    void addFriendPage();

    PvPBRStartLayer* _pvpStartPage = nullptr;
    PvPBRRewardLayer* _pvpRewardPage = nullptr;
    BRPlayMovieShareLayer* _pvpMovieSharePage = nullptr;
    BRFriendLayer* _pvpFriendPage = nullptr;
    int _pvpRewardIndex = 0;
};
