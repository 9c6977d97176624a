#pragma once

#include "Battle/Result/Base/BattleResultPageLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include <array>
#include <string>

namespace engine {
class Label;
class Node;
class Ref;
class Sprite;
} // namespace engine

// The last page of a quest or PvP result: the player whose unit fought in the party, with that
// unit, and the choice to ask for friendship or decline. The page sends nothing itself: send and
// cancel delete the battle data files, so the finished battle cannot be resumed, and follow
// RESULT_URL2 or RESULT_URL, whose server page does the rest. Which buttons show is the start
// timeline's, chosen by the friend flag and the two full lists.
class BRFriendLayer : public BattleResultPageLayer {
public:
    static constexpr const char* kLoaderName = "BRFriendLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BRFriendLayer.ccbi";
    static constexpr const char* kTaskEndWhenAlreadyFriend = "taskEndWhenAlreadyFriend";
    static constexpr const char* kTaskEndWhenRequestSend = "taskEndWhenRequestSend";
    static constexpr const char* kTaskEndWhenRequestCancel = "taskEndWhenRequestCancel";
    static constexpr int kKeyBack = KeyEventHandleLayerObserver::KEY_BACK;

    ENGINE_CREATE_FUNC(BRFriendLayer)

    ~BRFriendLayer() override;

    // The page read from its layout; null (with a log line) when the file cannot be read.
    static BRFriendLayer* createFromCcbi();

    // KWLayer's init, then the task component with the three tasks, all disabled.
    bool init() override;

    // "onPressButtonToFriend", "onPressButtonToSend" and "onPressButtonToCancel".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // "cardSprite" and the labels of the friend record.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Shows the friend record and plays its start timeline.
    void onEnter() override;

    // The decide sound, then "end" (once).
    void onPressButtonToFriend(engine::Ref* sender, engine::Control::EventType event);
    // The battle files deleted, then RESULT_URL2 followed (once).
    void onPressButtonToSend(engine::Ref* sender, engine::Control::EventType event);
    // The battle files deleted, then RESULT_URL followed (once).
    void onPressButtonToCancel(engine::Ref* sender, engine::Control::EventType event);

    // The back key (1) declines as the cancel button does while the offer may be declined: the
    // other player is no friend yet and neither list is full. Anything else does nothing.
    virtual void keyClick(int key);

    // The start timeline of a friend flag and the two full lists; null for a flag with none.
    static const char* startTimelineOf(int friendFlag, bool friendIsMax, bool mineIsMax);

    engine::Sprite* getCardSprite() const { return _cardSprite; }
    // The bound label of the name ("userName", "unitHp", ...); null when the layout has none.
    engine::Label* getLabel(const std::string& name) const;

protected:
    // Any own timeline with "start" in its name arms the cancel (the button and the back key).
    void handleCompletion(const std::string& name, engine::Node* node) override;

private:
    // The labels the friend record fills, by their names in the layout.
    static constexpr std::array<const char*, 16> kLabelNames = {
        "userLevel",    "userName",     "unitName",    "unitLevel",  "unitHp",       "unitCost",
        "unitAtk",      "unitDef",      "unitHeal",    "unitSpeed",  "commandName1", "commandName2",
        "commandName3", "commandName4", "leaderSkill", "unitDetail",
    };

    void taskEndWhenAlreadyFriend();
    // Leaves the result by the URL, once for send and cancel together: the battle files are
    // deleted first.
    void leaveBy(const std::string& url);
    void setLabel(const char* name, const std::string& text);

    engine::Sprite* _cardSprite = nullptr;
    std::array<engine::Label*, kLabelNames.size()> _labels{};
    bool _left = false;
};
