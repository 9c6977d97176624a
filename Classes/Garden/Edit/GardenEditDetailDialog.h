#pragma once

#include "Core/Layout/CCBCustomLayer.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <string>

class GardenEditData;

namespace engine {
class Event;
class Touch;
} // namespace engine

// A ground's picture, name, description and, for a ground sold for a limited time, its sale
// period. It claims no touch, so any tap reaches the close-on-tap modal layer it is shown in.
class GardenEditDetailDialog : public CCBCustomLayer,
                               public engine::MemberVariableAssigner,
                               public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "GardenEditDetailDialog";
    // How far under the period line the name sits, and the description under the name, once a
    // period is shown.
    static constexpr float kLineStep = 40.0f;

    ENGINE_CREATE_FUNC(GardenEditDetailDialog)

    GardenEditDetailDialog() = default;
    ~GardenEditDetailDialog() override = default;

    // The dialog read from the item's detail layout; null (with a log line) without the file or
    // when its root is of another class.
    static GardenEditDetailDialog* createFromCcbi(const std::string& path);

    void onEnter() override;
    void onExit() override;
    // Never claims: the layer behind closes on the tap.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // Fills each bound node from the item; a shown period moves the name and the description
    // under it. Nothing for null.
    void update(GardenEditData* item);
    // The description as shown: each of the server's line-break marks becomes a new line.
    static std::string toLines(const std::string& message);

    void actionOfCloseButton(engine::Ref* sender);
    // Dismisses the running scene's shown modal layer.
    void close();

    engine::Sprite* getIconSprite() const { return _iconSprite.get(); }
    engine::Label* getNameLabel() const { return _nameLabel.get(); }
    engine::Label* getMessageLabel() const { return _messageLabel.get(); }
    engine::Label* getPeriodLabel() const { return _periodLabel.get(); }

    std::string getDumpClassName() const override { return "GardenEditDetailDialog"; }

private:
    engine::RefPtr<engine::Sprite> _iconSprite;
    engine::RefPtr<engine::Label> _nameLabel;
    engine::RefPtr<engine::Label> _messageLabel;
    engine::RefPtr<engine::Label> _periodLabel;
};
