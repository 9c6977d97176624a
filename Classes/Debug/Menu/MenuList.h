#pragma once

#include "Core/Widget/QOXTableLayer.h"

#include "engine/base/Ref.h"

#include <string>

namespace Debug {

// The scrolling list of a debug menu: a vertical table filled from the top down (row 0 at the
// top) that can withdraw every row's confirmation at once.
class MenuList : public QOXTableLayer {
public:
    ENGINE_CREATE_FUNC(MenuList)

    MenuList() = default;
    ~MenuList() override;

    bool init() override;
    // Every row the table shows now shrinks its "OK ?" mark away.
    virtual void unSelectAll();

    std::string getDumpClassName() const override { return "Debug::MenuList"; }
};

} // namespace Debug
