#pragma once

#include "Debug/Menu/RowMenu.h"

#include <span>
#include <string>

namespace Debug {

// Debug page 33, the data reset menu: wipes the user state stored on the device, as a fresh
// install would have it, with or without the downloaded resources counting as present.
class DataResetMenu : public RowMenu<DataResetMenu> {
public:
    static constexpr int kPageId = 33;
    // Where "BACK" leads: the root debug menu.
    static constexpr int kBackPageId = 14;
    // The stored version of the downloaded resources, and its value before any download.
    static constexpr const char* kDataVersionKey = "dataVersion";
    static constexpr const char* kNoDataVersion = "0.0.0";

    static std::span<const Row> rows();
    std::string getPageTitle() const override { return "データリセット"; }

    // The game's own reset (the "init" native action), which ends on the title scene.
    void all();
    // The same reset with the data version kept, so the resources of that version are not
    // fetched again. A version never stored is written as the one before any download.
    void nonResources();
    // Nothing: the battle data are deleted from the title menu.
    void battle() {}

    std::string getDumpClassName() const override { return "Debug::DataResetMenu"; }

private:
    // Whether the reset could be made and ran.
    static bool runFullReset();
};

} // namespace Debug
