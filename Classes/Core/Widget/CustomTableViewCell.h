#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/TableViewCell.h"

#include <string>

// The base of the game's own table rows. It adds nothing to the engine's cell; the lists test
// for their own row classes through it, so a row from another list is never mistaken for theirs.
class CustomTableViewCell : public engine::TableViewCell {
public:
    ENGINE_CREATE_FUNC(CustomTableViewCell)

    CustomTableViewCell() = default;
    ~CustomTableViewCell() override;

    std::string getDumpClassName() const override { return "CustomTableViewCell"; }
};
