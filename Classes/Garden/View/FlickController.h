#pragma once

#include "Core/Touch/TouchUtils.h"
#include "Garden/View/GardenAction.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <vector>

namespace engine {
class Array;
}

// What a flick on the garden's open ground does: which flick directions play which action on every
// unit, and whether an arrow shows the flick. The garden's configuration fills it; the home garden
// asks it when a ground touch ends.
class FlickController : public engine::Ref {
public:
    enum Type : int {
        TypeNone = 0,
        TypeUp = 1,
        TypeDown = 2,
        TypeRight = 3,
        TypeLeft = 4,
    };

    // One configured flick: its direction and the configuration's action number (not yet a
    // garden action id).
    struct Config {
        Type type = TypeNone;
        int action = 0;
    };

    ENGINE_CREATE_FUNC(FlickController)

    FlickController() = default;
    ~FlickController() override = default;

    virtual bool init() { return true; }

    // Forgets the old list and reads one (type, action) pair per dictionary element, 0 for what an
    // element lacks; other elements are passed over. Nothing for a null list.
    void setConfigList(engine::Array* list);
    const std::vector<Config>& getConfigList() const { return _configs; }

    bool hasConfig() const { return !_configs.empty(); }
    bool hasConfig(Type type) const { return getConfig(type) != nullptr; }
    // Up before down before right before left; none when no flag is set.
    static Type getType(const TouchUtils::FlickStatus& status);
    // A real direction that the list names.
    bool isAvailableType(Type type) const { return type != TypeNone && hasConfig(type); }
    // The first entry of that type; null when the list names none.
    const Config* getConfig(Type type) const;
    // The garden action of the first entry of that type; none without one.
    GardenAction::ActionID getActionId(Type type) const;
    // The configuration numbers 1 to 24 onto garden actions; any other number gives none.
    static GardenAction::ActionID convertActionId(int action);
    // A unit vector pointing the flick's way (y up); zero for none.
    static engine::Vec2 createDirection(Type type);

    bool isDisplayEffect() const { return _displayEffect; }
    void setDisplayEffect(bool display) { _displayEffect = display; }

private:
    std::vector<Config> _configs;
    bool _displayEffect = false;
};
