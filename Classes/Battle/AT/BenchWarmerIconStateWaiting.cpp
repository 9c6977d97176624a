/*
 * Starts the next movement of a resting icon, testing for a lost unit first so that leaving wins
 * over a new place.
 */
#include "Battle/AT/BenchWarmerIconStateWaiting.h"

#include "Battle/AT/BenchWarmerIcon.h"
#include "Battle/AT/BenchWarmerIconStateGetOut.h"
#include "Battle/AT/BenchWarmerIconStateMove.h"

#include <memory>

namespace Battle {

void BenchWarmerIconStateWaiting::update(BenchWarmerIcon& icon)
{
    if (icon.getCharacterNumber() == BenchWarmerIcon::kNoCharacter) {
        icon.changeState(std::make_unique<BenchWarmerIconStateGetOut>());
        // Without this return, Move could replace GetOut at once.
        return;
    }
    if (icon.isAtPosition()) {
        return;
    }
    icon.changeState(std::make_unique<BenchWarmerIconStateMove>());
}

} // namespace Battle
