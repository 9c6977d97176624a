#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/MenuItem.h"

#include <string>

namespace engine {

class Label;

// A menu item that shows a label (any node; an engine Label for the text calls). The item's
// content size is the label's. While selected the item swells to 1.2 times the scale it had when
// the press began, over 0.1 s (the action of tag ZOOM_ACTION_TAG); unselecting or activating puts
// that scale back at once. While disabled the label takes the disabled colour (grey unless set)
// and gets its own colour back when enabled again.
class MenuItemLabel : public MenuItem {
public:
    static constexpr int ZOOM_ACTION_TAG = static_cast<int>(0xC0C05002u);
    static constexpr float ZOOM_SCALE = 1.2f;
    static constexpr float ZOOM_DURATION = 0.1f;

    static MenuItemLabel* create(Node* label);
    static MenuItemLabel* create(Node* label, const Callback& callback);
    MenuItemLabel() = default;

    bool init() override;
    virtual bool initWithLabel(Node* label, const Callback& callback);

    // Replaces the label (the old one is removed); null leaves the item without a label. A label
    // that already has another parent is refused with a log line.
    virtual void setLabel(Node* label);
    Node* getLabel() const { return _label; }
    // Sets the text of an engine Label and resizes the item; other labels are left alone with a
    // log line.
    virtual void setString(const std::string& text);
    // The label's text, empty when the label is not an engine Label.
    std::string getString() const;

    void setDisabledColor(const Color3B& color);
    const Color3B& getDisabledColor() const { return _disabledColor; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    std::string getDumpClassName() const override { return "MenuItemLabel"; }

protected:
    Label* asLabel() const;

private:
    void stopZoom();

    Node* _label = nullptr;
    Color3B _disabledColor = Color3B(126, 126, 126);
    Color3B _colorBeforeDisabled = Color3B::WHITE;
    float _originalScale = 1.0f;
    bool _zoomed = false;
};

} // namespace engine
