#pragma once

#include "Battle/AT/BenchWarmerIcon.h"

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <memory>
#include <vector>

class BattleUnitStatusIcon;

namespace engine {
class Array;
}

namespace Battle {

// The row of face icons of the units waiting on the bench: an icon slides in when a unit joins
// the bench, the icons glide to their new places when the order changes, and an icon backs out
// when its unit leaves.
class BenchWarmerDisplay : public engine::Node {
public:
    static constexpr int kPlaces = 5;

    // A row of `count` icons; null when it cannot be made.
    static BenchWarmerDisplay* create(int count);

    virtual bool initWithCount(int count);

    // The first icons show the units (battle characters) in order and enter; the others show
    // nobody.
    void setup(engine::Array* characters);
    // Every icon's state steps; the icons of units no longer among the characters leave.
    void update(engine::Array* characters);
    // The i-th number takes the i-th place of the row.
    void updateIconPosition(const std::vector<int>& numbers);
    // The face icon of the unit, or null.
    BattleUnitStatusIcon* getIcon(int number) const;
    // The row's places: 60 points apart in an auto battle, else 70.
    void createIconPosition(std::vector<engine::Vec2>& positions) const;

    // The numbers of the units the icons show, in icon order.
    std::vector<int> getNumbers() const;
    const std::vector<std::unique_ptr<BenchWarmerIcon>>& getIcons() const { return _icons; }

    std::string getDumpClassName() const override { return "BenchWarmerDisplay"; }

private:
    std::vector<std::unique_ptr<BenchWarmerIcon>> _icons;
};

} // namespace Battle
