#pragma once

#include "Garden/View/GardenAction.h"
#include "engine/base/Ref.h"

#include <map>
#include <vector>

// Makes the garden actions by id and draws the random ones. Stateless.
class GardenActionList : public engine::Ref {
public:
    // One group of a weighted choice: its weight and the ids it picks among evenly.
    struct Group {
        int rate = 0;
        std::vector<GardenAction::ActionID> ids;
    };
    // Groups by group number; the numbers order the weight walk.
    using Groups = std::map<int, Group>;

    ENGINE_CREATE_FUNC(GardenActionList)

    GardenActionList() = default;
    ~GardenActionList() override = default;

    // Always succeeds.
    virtual bool init();

    // A new autoreleased action of the id's class; 0 and ids above 24 give a no-reaction action.
    GardenAction* createActionById(int id);
    GardenAction* pickById(int id);
    // A new action of the random successor's id (pickRandomActionID).
    GardenAction* pickRandom();

    // The successor of an action that chose none: PowerUp or Sleep by weight 10, Win, Combo or
    // Pinch by 20, Walk or Dash by 30, Idling by 40.
    static GardenAction::ActionID pickRandomActionID();
    static const Groups& randomActionGroups();
    static const Groups& tappedActionGroups();
    // A group drawn by weight (BattleLogics::randomChoiceFromRate), then one of its ids on a fresh
    // lrand48 draw; whenEmpty when the drawn group has no ids (or there are no groups).
    static GardenAction::ActionID chooseFromGroups(const Groups& groups, GardenAction::ActionID whenEmpty);
    // The member for a draw u in [0, 1): k = int(1 + 10n × u), at most 10n, takes index k mod n,
    // so each of 2 or 3 members gets the same share. whenEmpty for no ids.
    static GardenAction::ActionID memberOf(const std::vector<GardenAction::ActionID>& ids, double u,
                                           GardenAction::ActionID whenEmpty);
};
