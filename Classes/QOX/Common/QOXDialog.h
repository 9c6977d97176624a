#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "QOX/Common/QOXDialogParts.h"

#include "engine/layout/MemberVariableAssigner.h"

#include <string>

class QOXDialogObserver;

namespace engine {
class Array;
class Menu;
} // namespace engine

// The menus' dialog frame without a text: a layout with a frame, a dimming layer and a node for
// the buttons, which are put in by the caller as one row or, beyond the column count, as rows
// from the top. Presses go to the observer; the dialog swallows touches while shown, anywhere or
// only on its frame. The list and help dialogs of the menus derive from it and load their own
// layouts the same way.
class QOXDialog : public CCBCustomLayer, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLoaderName = "QOXDialog";

    ENGINE_CREATE_FUNC(QOXDialog)

    QOXDialog() = default;
    ~QOXDialog() override;

    // The dialog read from the layout file with this class and the sharp-shadow label known to the
    // reader; null (with one log line) without the file or when its root is another class.
    static QOXDialog* createFromCcbi(const std::string& path);

    // "MenuNode", "BGColor" and "BGFrame" of the dialog's own layout.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    virtual engine::Node* getMenuNode() const { return _parts.getMenuNode(); }
    virtual void setMenuNode(engine::Node* node) { _parts.setMenuNode(node); }
    virtual engine::LayerColor* getBGColor() const { return _parts.getBGColor(); }
    virtual void setBGColor(engine::LayerColor* layer) { _parts.setBGColor(layer); }
    virtual engine::Scale9Sprite* getBGFrame() const { return _parts.getBGFrame(); }
    virtual void setBGFrame(engine::Scale9Sprite* frame) { _parts.setBGFrame(frame); }
    // Not retained.
    virtual QOXDialogObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXDialogObserver* observer) { _observer = observer; }
    virtual int getMenuColumnCount() const { return _parts.getMenuColumnCount(); }
    virtual void setMenuColumnCount(int count) { _parts.setMenuColumnCount(count); }

    // The buttons (the list's menu items; other elements are skipped) in place of the earlier ones;
    // an empty or null list, or a layout without menu node, changes nothing.
    void setupMenuItems(engine::Array* items, float padding);
    void setupMenuItems(engine::Array* items) { setupMenuItems(items, QOXDialogParts::kDefaultPadding); }
    engine::Menu* getMenu() const { return _parts.getMenu(); }
    void setMenuContentsArea(const engine::Size& size) { _parts.setMenuContentsArea(size); }
    void setToHandleTouchOnlyOnFrame(bool onlyOnFrame) { _parts.setToHandleTouchOnlyOnFrame(onlyOnFrame); }
    bool isHandleTouchOnlyOnFrame() const { return _parts.isHandleTouchOnlyOnFrame(); }
    // Called by setupMenuItems once the buttons are in; the frame itself lays nothing out.
    virtual void updateLayout() {}

    // Swallows touches while on the stage.
    void onEnter() override;
    void onExit() override;

    std::string getDumpClassName() const override { return "QOXDialog"; }

private:
    void onPressed(engine::MenuItem* item);

    QOXDialogParts _parts;
    QOXDialogObserver* _observer = nullptr;
};
