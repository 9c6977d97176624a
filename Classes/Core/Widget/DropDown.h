#pragma once

#include "Core/Widget/DropMenuObserver.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/Control.h"

#include <cstdint>
#include <string>
#include <vector>

class DropCellData;
class DropDownObserver;
class DropMenu;
class DropTableCell;

namespace engine {
class ControlButton;
class Event;
class Touch;
} // namespace engine

// A selector: a button showing the selected row's text, which unfolds a DropMenu of rows below
// itself. Tapping a row selects it, shows it on the button, folds the menu and tells the
// observer. While the menu is open any touch that begins anywhere folds it; the drop-down never
// claims the touch, so whatever is under the finger still gets it.
//
// The owner gives the rows and the selected id, sizes the menu and calls update() once the
// drop-down is on stage. A drop-down whose menu could not be made logs it once and then ignores
// its button and every call that would reach the menu.
class DropDown : public engine::Node, public DropMenuObserver {
public:
    static constexpr const char* kTriggerImage = "phtml/sp/image/com/blue-150-btn_.png";
    static constexpr const char* kOpenMark = "▼ ";
    static constexpr const char* kClosedMark = "▶ ";

    ENGINE_CREATE_FUNC(DropDown)

    DropDown() = default;
    ~DropDown() override;

    // The node, its touch listener, the button and the menu.
    bool init() override;

    // The observer's cell, or a plain DropTableCell without observer.
    DropTableCell* dropDownItemToCreation() override;
    // Shows the row on the button, folds the menu and tells the observer.
    void tappedDropMenuCell(const DropCellData& row) override;
    // Folds an open menu; never claims the touch.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    // Not retained.
    virtual DropDownObserver* getObserver() const { return _observer; }
    virtual void setObserver(DropDownObserver* observer) { _observer = observer; }

    // Hands the rows to the menu; the first row of that id (if any) goes on the button.
    void setCellsData(const std::vector<DropCellData>& rows, int64_t selectedId);
    void setDropMenuSize(const engine::Size& size);
    void setDropMenuCellHeight(float height);
    using engine::Node::update;
    // Shows the rows again and brings the selected one into view.
    void update();

    void onPressTriggerButton(engine::Ref* sender, engine::Control::EventType event);
    void switchDropping();
    void openDropMenu();
    void closeDropMenu();

    std::string getDumpClassName() const override { return "DropDown"; }

protected:
    void initTouch();
    void initTriggerButton();
    void initDropMenu();
    void updateTriggerButtonText();
    void setupTriggerButton(const DropCellData& row);

private:
    // Nothing without a menu.
    void setDropping(bool open);

    DropDownObserver* _observer = nullptr;
    engine::ControlButton* _triggerButton = nullptr;
    DropMenu* _dropMenu = nullptr;
    bool _open = false;
    std::string _text;
};
