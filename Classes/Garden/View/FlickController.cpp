/*
 * Turns a flick on the garden's ground into a garden action: getType reduces the touch flags to
 * one direction, getConfig looks that direction up in the configured entries, and convertActionId
 * maps the entry's number to an action id. The entries keep the raw configuration number, so its
 * range is checked at lookup and not while the list is read.
 */
#include "Garden/View/FlickController.h"

#include "Core/Json/DataConverter.h"
#include "Garden/View/GardenJsonConverter.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

#include <array>

namespace {

// The configuration's numbering of the actions, kept by the server apart from the garden's own:
// the number n plays kByNumber[n - 1].
constexpr std::array<GardenAction::ActionID, 24> kByNumber = {
    GardenAction::kDependenceParameter,
    GardenAction::kNoReaction,
    GardenAction::kIdling,
    GardenAction::kIdlingAttack,
    GardenAction::kIdlingMagic,
    GardenAction::kWalk,
    GardenAction::kDash,
    GardenAction::kJump,
    GardenAction::kWin,
    GardenAction::kEntry,
    GardenAction::kCombo,
    GardenAction::kDamage,
    GardenAction::kSleep,
    GardenAction::kPowerUp,
    GardenAction::kPinch,
    GardenAction::kTurnBack,
    GardenAction::kTurnAndDash,
    GardenAction::kDead,
    GardenAction::kAttackNormal1,
    GardenAction::kAttackNormal2,
    GardenAction::kAttackNormal3,
    GardenAction::kPoison,
    GardenAction::kParalysis,
    GardenAction::kPetrify,
};

} // namespace

void FlickController::setConfigList(engine::Array* list)
{
    // A null list leaves the earlier entries in force, whereas an empty one clears them.
    if (list == nullptr) {
        return;
    }
    _configs.clear();
    for (engine::Ref* element : *list) {
        auto* entry = dynamic_cast<engine::Dictionary*>(element);
        if (entry == nullptr) {
            continue;
        }
        Config config;
        // An entry without a type is stored as TypeNone. It still counts for hasConfig() without
        // an argument, but isAvailableType turns it down.
        config.type = static_cast<Type>(DataConverter::toInt(entry->objectForKey(GardenJsonConverter::Key::kType), 0));
        config.action = DataConverter::toInt(entry->objectForKey(GardenJsonConverter::Key::kAction), 0);
        _configs.push_back(config);
    }
}

FlickController::Type FlickController::getType(const TouchUtils::FlickStatus& status)
{
    // The first flag that is set decides: with up and right both set the answer is TypeUp, so one
    // flick never yields two directions.
    if (status.up) {
        return TypeUp;
    }
    if (status.down) {
        return TypeDown;
    }
    if (status.right) {
        return TypeRight;
    }
    if (status.left) {
        return TypeLeft;
    }
    return TypeNone;
}

const FlickController::Config* FlickController::getConfig(Type type) const
{
    for (const Config& config : _configs) {
        if (config.type == type) {
            return &config;
        }
    }
    return nullptr;
}

GardenAction::ActionID FlickController::getActionId(Type type) const
{
    const Config* config = getConfig(type);
    // kNone stands for two cases here: no entry of that type, or an entry whose number lies
    // outside the table.
    return config != nullptr ? convertActionId(config->action) : GardenAction::kNone;
}

GardenAction::ActionID FlickController::convertActionId(int action)
{
    // The check must precede the lookup, because 0, the value stored for a missing action, would
    // turn into index -1. The table cannot be replaced by a cast: number 11 reads kByNumber[10],
    // which is kCombo, while the garden's own id 11 is kAttackNormal1.
    if (action < 1 || action > static_cast<int>(kByNumber.size())) {
        return GardenAction::kNone;
    }
    return kByNumber[static_cast<size_t>(action - 1)];
}

engine::Vec2 FlickController::createDirection(Type type)
{
    switch (type) {
    case TypeUp:
        return {0.0f, 1.0f};
    case TypeDown:
        return {0.0f, -1.0f};
    case TypeRight:
        return {1.0f, 0.0f};
    case TypeLeft:
        return {-1.0f, 0.0f};
    case TypeNone:
        break;
    }
    return {0.0f, 0.0f};
}
