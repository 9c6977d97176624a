#pragma once

#include "Core/Layout/CustomPropertyHandler.h"
#include "Core/Widget/MenuItemImageCreators.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/ui/MenuItemImage.h"

#include <string>

// An image menu item that swells while pressed and keeps the custom properties of its layout file
// (the previews read "SEPath" and "Timeline" from them). Each entry into the scene remembers the
// item's scale; pressing scales it to 1.1 times that in 0.1 seconds, releasing scales it back in
// 0.1 seconds. Both run as the action of tag kTagSelectedAction; releasing stops the swell first.
class MenuItemAnimationImage : public engine::MenuItemImage,
                               public engine::MemberVariableAssigner,
                               public CCCB::CustomPropertyHandler,
                               public MenuItemImageCreators<MenuItemAnimationImage> {
public:
    static constexpr int kTagSelectedAction = 100;
    static constexpr float kSelectedScale = 1.1f;
    static constexpr float kScaleDuration = 0.1f;

    using MenuItemImageCreators<MenuItemAnimationImage>::create;

    MenuItemAnimationImage() = default;
    ~MenuItemAnimationImage() override;

    bool init() override;
    void onEnter() override;
    void selected() override;
    void unselected() override;

    // Binds nothing.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Keeps every property in the table, whatever the target.
    bool onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Value& value) override;

    virtual void setSelectedAnimationEnabled(bool enabled) { _selectedAnimationEnabled = enabled; }
    virtual bool isSelectedAnimationEnabled() const { return _selectedAnimationEnabled; }
    virtual void setOriginalScale(float scaleX, float scaleY) { _originalScale = engine::Vec2(scaleX, scaleY); }
    virtual engine::Vec2 getOriginalScale() const { return _originalScale; }

    std::string getDumpClassName() const override { return "MenuItemAnimationImage"; }

private:
    // Runs a scale to the factor times the entry scale as the action of the selected tag.
    void runScale(float factor);

    bool _selectedAnimationEnabled = true;
    engine::Vec2 _originalScale;
};
