#pragma once

// The garden editor's menu categories, as the reply's "menu_categories" numbers them: 1 main,
// 2 actions, 3 grounds, 4 effects, 5 guest slots, 6 guest exchange.
using GardenEditCategory = int;
namespace GardenEditCategories {
inline constexpr GardenEditCategory Main = 1;
inline constexpr GardenEditCategory Action = 2;
inline constexpr GardenEditCategory Ground = 3;
inline constexpr GardenEditCategory Effect = 4;
inline constexpr GardenEditCategory GuestDeploy = 5;
inline constexpr GardenEditCategory GuestExchange = 6;
} // namespace GardenEditCategories
