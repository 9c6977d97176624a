#include "Battle/Action/ActionSequenceCreator.h"

#include "Core/Json/DataConverter.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

#include <vector>

engine::Sequence* ActionSequenceCreator::createSequence(engine::Array* steps, const OptionalParameter& options)
{
    setOptions(options);
    return createSequence(steps);
}

engine::Sequence* ActionSequenceCreator::createSequence(engine::Array* steps)
{
    if (steps == nullptr) {
        return nullptr;
    }
    std::vector<engine::FiniteTimeAction*> actions;
    for (std::size_t i = 0; i < steps->count(); ++i) {
        if (engine::FiniteTimeAction* action =
                createAction(dynamic_cast<engine::Dictionary*>(steps->getObjectAtIndex(i)))) {
            actions.push_back(action);
        }
    }
    return actions.empty() ? nullptr : engine::Sequence::create(actions);
}

engine::FiniteTimeAction* ActionSequenceCreator::createAction(engine::Dictionary* step)
{
    if (step == nullptr) {
        return nullptr;
    }
    const std::string type = DataConverter::toString(step->objectForKey("Type"), "");
    const float duration = DataConverter::toFloat(step->objectForKey("Duration"), 0.0f);
    engine::Vec2 position;
    if (auto* xy = dynamic_cast<engine::Array*>(step->objectForKey("PositionXY")); xy && xy->count() >= 2) {
        position = engine::Vec2(DataConverter::toFloat(xy->getObjectAtIndex(0), 0.0f),
                                DataConverter::toFloat(xy->getObjectAtIndex(1), 0.0f));
    }
    if (type.starts_with("MoveTo")) {
        return engine::MoveTo::create(duration, position);
    }
    if (type.starts_with("MoveBy")) {
        return engine::MoveBy::create(duration, position);
    }
    if (type.starts_with("Delay")) {
        return engine::DelayTime::create(duration);
    }
    return nullptr;
}
