#pragma once

#include "Core/Widget/MenuItemImageCreators.h"
#include "Core/Widget/MenuItemImageWithTitle.h"

#include <string>

// The titled item with its title in a bitmap font.
class MenuItemImageWithBMTitle : public MenuItemImageWithTitle, public MenuItemImageCreators<MenuItemImageWithBMTitle> {
public:
    using MenuItemImageCreators<MenuItemImageWithBMTitle>::create;

    MenuItemImageWithBMTitle() = default;
    ~MenuItemImageWithBMTitle() override;

    // Replaces the title label with a white KWLabel of the title in the bitmap font file at the
    // size cut to a whole number, centred on the item. Only the old label goes (with the engine's
    // log line) when the font does not load.
    void setupLabel(const std::string& title, const std::string& font, float size) override;

    std::string getDumpClassName() const override { return "MenuItemImageWithBMTitle"; }
};
