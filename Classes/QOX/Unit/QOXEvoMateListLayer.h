#pragma once

#include "QOX/Unit/QOXEvoMateDivListBoard.h"
#include "QOX/Unit/QOXEvoMateNormalListLayer.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

// The evolution-material tab of the unit detail card: which materials the unit needs to evolve
// and how many of each the player holds. A unit without evolution records shows the one row of
// its own master record; a unit with records shows the paged board, one page per record.
class QOXEvoMateListLayer : public engine::Layer {
public:
    static constexpr float kWidth = 640.0f;
    static constexpr float kHeight = 100.0f;

    ENGINE_CREATE_FUNC(QOXEvoMateListLayer)

    QOXEvoMateListLayer() = default;
    ~QOXEvoMateListLayer() override;

    // The layer with both views, hidden, at its centre; a view whose layout is missing is left out.
    bool init() override;

    // The unit's evolution records decide which view shows (held counts: decimal text of a
    // material's id to the count).
    void updateEvoMate(const QOXUnit::Master& master, engine::Dictionary* counts);
    void updateWithNormalMate(const QOXUnit::Master& master, engine::Dictionary* counts);
    void updateWithDivMate(engine::Array* records, engine::Dictionary* counts);

    QOXEvoMateNormalListLayer* getNormalListLayer() const { return _normalListLayer.get(); }
    QOXEvoMateDivListBoard* getDivListBoard() const { return _divListBoard.get(); }

    std::string getDumpClassName() const override { return "QOXEvoMateListLayer"; }

private:
    void place(engine::Node* view);

    engine::RefPtr<QOXEvoMateNormalListLayer> _normalListLayer;
    engine::RefPtr<QOXEvoMateDivListBoard> _divListBoard;
};
