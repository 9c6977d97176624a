#pragma once

#include "Debug/Menu/RowMenu.h"

#include <span>
#include <string>

namespace Debug {

// Debug page 28, the resource menu: the tools for the downloaded data, the master data and the
// battle save files.
class ResourceMenu : public RowMenu<ResourceMenu> {
public:
    static constexpr int kPageId = 28;
    // Where "BACK" leads: the root debug menu.
    static constexpr int kBackPageId = 14;

    static std::span<const Row> rows();
    std::string getPageTitle() const override { return "リソース"; }

    // The version tool over the list, without leaving the page; each use adds one more.
    void changeVersion();
    void updateMasterData();
    void updateMasterModified();
    void byURL();
    void makeBattleTestSave();
    void titleUnitViewer();

    std::string getDumpClassName() const override { return "Debug::ResourceMenu"; }
};

} // namespace Debug
