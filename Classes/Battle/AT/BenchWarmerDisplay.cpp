#include "Battle/AT/BenchWarmerDisplay.h"

#include "Battle/BattleCharacter.h"

#include <algorithm>

#include "engine/base/Array.h"

namespace Battle {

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
    _count = count < 0 ? 0 : count;
    return true;
}

void BenchWarmerDisplay::setup(engine::Array* characters)
{
    update(characters);
}

void BenchWarmerDisplay::update(engine::Array* characters)
{
    std::vector<int> numbers;
    if (characters != nullptr) {
        for (std::size_t i = 0; i < characters->count(); ++i) {
            if (auto* character = dynamic_cast<BattleCharacter*>(characters->getObjectAtIndex(i))) {
                numbers.push_back(static_cast<int>(character->getCharacterNumber()));
            }
        }
    }
    updateIconPosition(numbers);
}

void BenchWarmerDisplay::updateIconPosition(const std::vector<int>& numbers)
{
    _numbers.assign(numbers.begin(), numbers.begin() + std::min(numbers.size(), static_cast<std::size_t>(_count)));
}

} // namespace Battle
