#pragma once

#include "Battle/AT/BenchWarmerIconState.h"
#include "Battle/PartyStatus/BattleUnitStatusIcon.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
class ActionInterval;
}

namespace Battle {

// One face icon of the bench row and the state that moves it: in from the left, resting, gliding
// to a new place, backing out.
class BenchWarmerIcon {
public:
    static constexpr int kNoCharacter = -1;

    struct Parameter {
        int characterNumber = kNoCharacter;
        engine::Vec2 position;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
    };

    // The icon draws the node (kept); it does nothing until set up with a unit.
    explicit BenchWarmerIcon(BattleUnitStatusIcon* node);
    virtual ~BenchWarmerIcon();

    BenchWarmerIcon(const BenchWarmerIcon&) = delete;
    BenchWarmerIcon& operator=(const BenchWarmerIcon&) = delete;

    // The node stands at the place with the scale; a unit enters, no unit does nothing.
    void setup(const Parameter& parameter);
    // The old state finishes and goes, the new one starts.
    void changeState(std::unique_ptr<BenchWarmerIconState> state);
    // The state's update; then a unit that is not among the numbers leaves the icon.
    void update(const std::vector<int>& numbers);
    // The icon's unit has a place in the map: that is its place now.
    void setPositionIfMatched(const std::map<int, engine::Vec2>& places);
    static bool isContains(int number, const std::vector<int>& numbers);

    // The node stands at the icon's place.
    bool isAtPosition() const;
    // After a pause, the node runs the move under the tag.
    void runMoveAfterPause(engine::ActionInterval* move, int tag);
    // Once the node runs nothing under the tag, the icon rests.
    void waitWhileRunning(int tag);

    int getCharacterNumber() const { return _characterNumber; }
    const engine::Vec2& getPosition() const { return _position; }
    BattleUnitStatusIcon* getNode() const { return _node.get(); }
    BenchWarmerIconState* getState() const { return _state.get(); }

private:
    std::unique_ptr<BenchWarmerIconState> _state;
    // A state that changed the state from its own update lives until the next change, so that
    // it is not deleted while it runs.
    std::unique_ptr<BenchWarmerIconState> _leftState;
    int _characterNumber = kNoCharacter;
    engine::Vec2 _position;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    engine::RefPtr<BattleUnitStatusIcon> _node;
};

} // namespace Battle
