/*
 * Supplies fixed screen positions for both sides, one list per head count. The tables are built on
 * first use and shared afterwards, and the caller's list is replaced by a copy of the chosen one.
 * Both public methods go through the same choice, which falls back to the longest list.
 */
#include "Battle/BattleFormationDummy.h"

#include <array>

namespace {

using Points = std::vector<engine::Point>;

const std::array<Points, 5>& partyLists()
{
    static const std::array<Points, 5> lists = {{
        {{200, 120}},
        {{200, 120}, {55, 70}},
        {{212, 170}, {92, 120}, {185, 70}},
        {{218, 195}, {74, 145}, {194, 95}, {48, 45}},
        {{225, 220}, {80, 170}, {200, 120}, {55, 70}, {175, 20}},
    }};
    return lists;
}

const std::array<Points, 11>& enemyLists()
{
    static const std::array<Points, 11> lists = [] {
        std::array<Points, 11> made = {{
            {{440, 120}},
            {{440, 120}, {585, 70}},
            {{422, 170}, {452, 70}, {572, 120}},
            {{422, 195}, {446, 95}, {566, 145}, {592, 45}},
            {{415, 220}, {560, 170}, {440, 120}, {585, 70}, {465, 20}},
            {{380, 220}, {410, 170}, {440, 120}, {480, 200}, {510, 150}, {540, 100}},
            {},
            {{380, 200}, {410, 150}, {440, 100}, {480, 50}, {510, 175}, {540, 125}, {570, 75}, {600, 25}},
            {{320, 200}, {350, 150}, {380, 100}, {410, 50}, {420, 175}, {450, 125}, {480, 75}, {510, 25}, {570, 100}},
            {},
            {},
        }};
        // 7 is 6 with one more point, 10 is 9 without its last point and with two more, 11 is 10 with
        // one more.
        made[6] = made[5];
        made[6].push_back({600, 150});
        // These steps build on one another and must keep their order: index 9 copies index 8, and
        // index 10 copies the finished index 9. The list of 10 leaves out (570, 100), which comes
        // back as the eleventh point.
        made[9] = Points(made[8].begin(), made[8].end() - 1);
        made[9].push_back({540, 150});
        made[9].push_back({600, 50});
        made[10] = made[9];
        made[10].push_back({570, 100});
        return made;
    }();
    return lists;
}

template <std::size_t N> void choose(Points& points, const std::array<Points, N>& lists, int count)
{
    // Count 3 takes index 2; count 0 or, for enemies, 12 takes the last index, which is 10.
    const bool known = count >= 1 && count <= static_cast<int>(N);
    points = lists[known ? static_cast<std::size_t>(count - 1) : N - 1];
}

} // namespace

void BattleFormationDummy::createPositionListForParty(std::vector<engine::Point>& points, int count)
{
    choose(points, partyLists(), count);
}

void BattleFormationDummy::createPositionListForEnemy(std::vector<engine::Point>& points, int count)
{
    choose(points, enemyLists(), count);
}
