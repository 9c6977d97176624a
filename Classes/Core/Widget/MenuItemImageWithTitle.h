#pragma once

#include "Core/Widget/MenuItemAnimationImage.h"
#include "Core/Widget/MenuItemImageCreators.h"

#include <string>

namespace engine {
class Label;
} // namespace engine

// An animated image menu item with a title label centred on it, the child of tag kTagTitleLabel.
class MenuItemImageWithTitle : public MenuItemAnimationImage, public MenuItemImageCreators<MenuItemImageWithTitle> {
public:
    static constexpr int kTagTitleLabel = 101;

    using MenuItemImageCreators<MenuItemImageWithTitle>::create;

    MenuItemImageWithTitle() = default;
    ~MenuItemImageWithTitle() override;

    // Replaces the title label with a white label of the title as large as the item, its text
    // centred both ways: in the TrueType font file of that name when the file exists, otherwise in
    // the system font of that name. No label (and a log line) for a size not above 0.
    virtual void setupLabel(const std::string& title, const std::string& font, float size);
    // The title label, or null.
    virtual engine::Label* getLabel() const;

    std::string getDumpClassName() const override { return "MenuItemImageWithTitle"; }

protected:
    // Removes the old title label and adds the new one (when there is one) under the title tag.
    void replaceTitleLabel(engine::Label* label);
};
