/*
 * Keeps a row of face icons in step with the units on the bench. setup hands out units and places
 * and starts the icons moving, while updateIconPosition only changes where an icon belongs. The
 * movement comes from each icon's state, which steps when update is called, so a new order or a
 * departure shows on screen only through later update calls.
 */
#include "Battle/AT/BenchWarmerDisplay.h"

#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/PartyStatus/BattleUnitStatusIcon.h"
#include "Battle/Step/BattleStepContext.h"

#include "engine/base/Array.h"

#include <algorithm>
#include <map>

namespace Battle {

namespace {

// A 100-point side of kIconRect at this scale covers 60 points, exactly the narrower step in
// createIconPosition; a larger scale would make neighbouring rects overlap in an auto battle.
constexpr float kIconScale = 0.6f;
const engine::Rect kIconRect(0.0f, 0.0f, 100.0f, 100.0f);

} // namespace

BenchWarmerDisplay* BenchWarmerDisplay::create(int count)
{
    return engine::finishCreate(new (std::nothrow) BenchWarmerDisplay(),
                                [count](BenchWarmerDisplay* display) { return display->initWithCount(count); });
}

bool BenchWarmerDisplay::initWithCount(int count)
{
    if (!engine::Node::init()) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        BattleUnitStatusIcon* face = BattleUnitStatusIcon::createWithRect(kIconRect);
        if (face == nullptr) {
            return false;
        }
        _icons.push_back(std::make_unique<BenchWarmerIcon>(face));
        addChild(face);
    }
    return true;
}

void BenchWarmerDisplay::createIconPosition(std::vector<engine::Vec2>& positions) const
{
    BattleDataManager* data = BattleStepContext::dataManager();
    // Without a data manager the wider step applies: x is 0, 70, 140, 210, 280, against 0, 60,
    // 120, 180, 240 in an auto battle.
    const float step = data != nullptr && data->isAutoBattle() ? 60.0f : 70.0f;
    positions.clear();
    for (int i = 0; i < kPlaces; ++i) {
        positions.emplace_back(static_cast<float>(i) * step, 0.0f);
    }
}

void BenchWarmerDisplay::setup(engine::Array* characters)
{
    std::vector<engine::Vec2> positions;
    createIconPosition(positions);
    const std::size_t places = std::min(_icons.size(), positions.size());
    std::size_t shown = 0;
    for (std::size_t i = 0; characters != nullptr && i < characters->count() && shown < places; ++i) {
        // shown counts only real battle characters, so a skipped entry leaves no gap: for a unit,
        // another object and a unit, the second unit takes icon 1, not icon 2.
        auto* character = dynamic_cast<BattleCharacter*>(characters->getObjectAtIndex(i));
        if (character == nullptr) {
            continue;
        }
        BenchWarmerIcon& icon = *_icons[shown];
        icon.getNode()->setupForDisplayOnly(character);
        BenchWarmerIcon::Parameter parameter;
        parameter.characterNumber = static_cast<int>(character->getCharacterNumber());
        parameter.position = positions[shown];
        parameter.scaleX = kIconScale;
        parameter.scaleY = kIconScale;
        icon.setup(parameter);
        ++shown;
    }
    // The icons past the bench show nobody; their numbers go with the next update.
    for (std::size_t i = shown; i < _icons.size(); ++i) {
        _icons[i]->getNode()->setupForDisplayOnly(nullptr);
    }
}

void BenchWarmerDisplay::update(engine::Array* characters)
{
    std::vector<int> numbers;
    for (std::size_t i = 0; characters != nullptr && i < characters->count(); ++i) {
        if (auto* character = dynamic_cast<BattleCharacter*>(characters->getObjectAtIndex(i))) {
            numbers.push_back(static_cast<int>(character->getCharacterNumber()));
        }
    }
    // Each icon steps its state before it drops a missing unit, so a resting icon starts to back
    // out one update after its unit was dropped. A null list clears the unit of every icon.
    for (const std::unique_ptr<BenchWarmerIcon>& icon : _icons) {
        icon->update(numbers);
    }
}

void BenchWarmerDisplay::updateIconPosition(const std::vector<int>& numbers)
{
    std::vector<engine::Vec2> positions;
    createIconPosition(positions);
    std::map<int, engine::Vec2> places;
    // Numbers past the fifth are ignored, and a number given twice keeps its later place. Only the
    // target changes here; a resting icon notices at its next update.
    for (std::size_t i = 0; i < numbers.size() && i < positions.size(); ++i) {
        places[numbers[i]] = positions[i];
    }
    for (const std::unique_ptr<BenchWarmerIcon>& icon : _icons) {
        icon->setPositionIfMatched(places);
    }
}

BattleUnitStatusIcon* BenchWarmerDisplay::getIcon(int number) const
{
    for (const std::unique_ptr<BenchWarmerIcon>& icon : _icons) {
        if (icon->getCharacterNumber() == number) {
            return icon->getNode();
        }
    }
    return nullptr;
}

std::vector<int> BenchWarmerDisplay::getNumbers() const
{
    std::vector<int> numbers;
    for (const std::unique_ptr<BenchWarmerIcon>& icon : _icons) {
        // An icon whose unit was dropped is skipped even while it is still backing out.
        if (icon->getCharacterNumber() != BenchWarmerIcon::kNoCharacter) {
            numbers.push_back(icon->getCharacterNumber());
        }
    }
    return numbers;
}

} // namespace Battle
