#pragma once

#include "Battle/Result/Base/BattleResultLayoutLayer.h"

#include "Maintenance/KeyEventHandleLayerObserver.h"

#include <string>

class BREquipAndRecipeLayer;
class BRFirstClearLayer;
class BRFriendLayer;
class BRHeaderLayer;
class BRPlayMovieShareLayer;
class BRRewardLayer;
class BRStartLayer;
class BRUnitAndMateLayer;
class BattleResultData;
class TaskComponent;

namespace engine {
class Node;
}

// The contents layer of a quest result: the header, then one page after another, each chosen by
// the result data and each opened when the previous one's "end" has ended; pages with nothing to
// show are skipped, and when the last one is done the result follows RESULT_URL. The result
// scene asks it, during the auto cycle, whether another page is still to come.
//
// States: 0 start, 1 units and mates, 2 equipment and recipes, 3 first clear, 4 and 5 event
// rewards (5 repeats per further reward; the movie-share page stands in when it is skipped and
// the data asks for it), 6 friend, 7 and above nothing.
class BattleResultLayer : public BattleResultLayoutLayer, public KeyEventHandleLayerObserver {
public:
    static constexpr const char* kLoaderName = "BattleResultLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BattleResultLayer.ccbi";

    enum State : int {
        STATE_START = 0,
        STATE_UNIT_AND_MATE = 1,
        STATE_EQUIP_AND_RECIPE = 2,
        STATE_FIRST_CLEAR = 3,
        STATE_REWARD = 4,
        STATE_REWARD_MORE = 5,
        STATE_FRIEND = 6,
        STATE_NONE = 7,
    };

    ENGINE_CREATE_FUNC(BattleResultLayer)

    // The layer read from its layout; null (with a log line) when the file cannot be read.
    static BattleResultLayer* createFromCcbi();

    // Adds the header (once), takes the running scene's result data and listens for the back key.
    void onEnter() override;
    // Detaches from the animation manager and the key events.
    void onExit() override;

    // The back key goes to the friend page while it shows.
    void keyClick(int key) override;

    // Adds the page of the state, or goes on through the states whose pages are skipped.
    void addChildWithNowState(int state);
    // The state's page has nothing to show (always for states from 7; never for state 0).
    bool needSkipForNextState(int state) const;

    // ---- auto-cycle queries (false, or 8, without result data) ------------------------------
    // The first state from `state` on that is not skipped, plus one; 8 when none up to 7 is left.
    int getNextValidState(int state) const;
    // Another unit, equipment, first-clear or reward page is still to come.
    bool isThereNextValidStateForAuto() const;
    // A detail pop-up's task always goes on; any other task while a page is still to come.
    bool isThereNextValidTaskForAuto(TaskComponent* task) const;

    // The end of a result: the decide sound, the saved battle deleted, RESULT_URL followed. A link
    // the result may not follow ends, like an unreadable reply, in the alert that leads to the title.
    static void endResult();
    // How a result is left: the saved battle deleted, then the result link followed; a link the
    // result may not follow ends, like an unreadable reply, in the alert that leads to the title.
    static void leaveResultBy(const std::string& url);

    int getNextState() const { return _nextState; }
    int getRewardIndex() const { return _rewardIndex; }
    BattleResultData* getResultData() const { return _resultData; }
    BRHeaderLayer* getHeader() const { return _header; }
    BRStartLayer* getStartPage() const { return _startPage; }
    BRUnitAndMateLayer* getUnitPage() const { return _unitPage; }
    BREquipAndRecipeLayer* getEquipPage() const { return _equipPage; }
    BRFirstClearLayer* getFirstClearPage() const { return _firstClearPage; }
    BRRewardLayer* getRewardPage() const { return _rewardPage; }
    BRPlayMovieShareLayer* getMovieSharePage() const { return _movieSharePage; }
    BRFriendLayer* getFriendPage() const { return _friendPage; }

protected:
    // The header's "start" opens the first page; a page's "end" (or the movie-share page's
    // "end_ng") removes it and opens the next.
    void handleCompletion(const std::string& name, engine::Node* node) override;

    void setResultData(BattleResultData* data) { _resultData = data; }

    // Takes the page off its parent and forgets it; true when the node was the page.
    template <typename T> static bool removePage(T*& page, engine::Node* node)
    {
        if (page == nullptr || node != page) {
            return false;
        }
        T* ended = page;
        page = nullptr;
        ended->removeFromParent();
        return true;
    }

private:
    // Adds the page of a state that is not skipped; false when its layout could not be read, so
    // the result goes on without it.
    bool addPageOfState(int state);
    // Takes a page whose "end" has ended off the layer; false when the node is none of them.
    bool removeEndedPage(const std::string& name, engine::Node* node);
    void changeHeaderText(const std::string& text);
    void changeHeaderTextByKey(const char* key);

    BRHeaderLayer* _header = nullptr;
    BRStartLayer* _startPage = nullptr;
    BRUnitAndMateLayer* _unitPage = nullptr;
    BREquipAndRecipeLayer* _equipPage = nullptr;
    BRFirstClearLayer* _firstClearPage = nullptr;
    BRRewardLayer* _rewardPage = nullptr;
    BRPlayMovieShareLayer* _movieSharePage = nullptr;
    BRFriendLayer* _friendPage = nullptr;
    int _nextState = STATE_START;
    int _rewardIndex = 0;
    // Owned by the result scene.
    BattleResultData* _resultData = nullptr;
};
