#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "QOX/Common/QOXDialogParts.h"

#include "engine/layout/MemberVariableAssigner.h"
#include "engine/text/Label.h"

#include <string>
#include <vector>

class QOXInfoDialogObserver;

namespace engine {
class Array;
class Menu;
class MenuItem;
} // namespace engine

// The menus' common message box: a text above a row (or, beyond the column count, rows) of
// buttons inside a frame that grows with the text. Its layout binds the text label ("Text"), the
// node for the buttons ("MenuNode"), the dimming layer ("BGColor") and the frame ("BGFrame");
// the caller puts in the text and the buttons, and hears each press through the observer. The
// dialog swallows touches while shown, anywhere or only on its frame.
class QOXInfoDialog : public CCBCustomLayer, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLoaderName = "QOXInfoDialog";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXInfoDialog.ccbi";
    static constexpr const char* kTextMemberName = "Text";
    static constexpr const char* kTextFont = "fonts/mplus-1c-bold.ttf";
    // For a 640-point-wide design.
    static constexpr float kTextFontSize = 28.0f;
    // The text area is never lower than this; a taller text gets a margin.
    static constexpr float kMinTextHeight = 200.0f;
    static constexpr float kTextMargin = 20.0f;
    // The share of the dialog's width the frame takes.
    static constexpr float kWidthRatio = 0.96f;

    ENGINE_CREATE_FUNC(QOXInfoDialog)

    QOXInfoDialog() = default;
    ~QOXInfoDialog() override;

    // The dialog read from the layout file; null (with one log line) without the file or when its
    // root is another class.
    static QOXInfoDialog* createFromCcbi(const std::string& path);

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // With the text label bound: its text, font and size, then the layout.
    void setupText(const std::string& text, const std::string& font, float size);
    // In the menus' font, sized for the design width.
    void setupText(const std::string& text);
    // As QOXDialog::setupMenuItems, with this dialog's layout.
    void setupMenuItems(engine::Array* items, float padding);
    void setupMenuItems(engine::Array* items) { setupMenuItems(items, QOXDialogParts::kDefaultPadding); }
    // The same for a list kept as menu items.
    void setupMenuItems(const std::vector<engine::MenuItem*>& items);
    engine::Menu* getMenu() const { return _parts.getMenu(); }
    void setMenuContentsArea(const engine::Size& size) { _parts.setMenuContentsArea(size); }
    void setToHandleTouchOnlyOnFrame(bool onlyOnFrame) { _parts.setToHandleTouchOnlyOnFrame(onlyOnFrame); }
    bool isHandleTouchOnlyOnFrame() const { return _parts.isHandleTouchOnlyOnFrame(); }
    // Fits the frame around the text and the buttons: only with text label, frame and menu node
    // bound and the frame inside a container.
    virtual void updateLayout();

    virtual engine::Label* getTextLabel() const { return _textLabel.get(); }
    virtual void setTextLabel(engine::Label* label) { _textLabel = label; }
    virtual engine::Node* getMenuNode() const { return _parts.getMenuNode(); }
    virtual void setMenuNode(engine::Node* node) { _parts.setMenuNode(node); }
    virtual engine::LayerColor* getBGColor() const { return _parts.getBGColor(); }
    virtual void setBGColor(engine::LayerColor* layer) { _parts.setBGColor(layer); }
    virtual engine::Scale9Sprite* getBGFrame() const { return _parts.getBGFrame(); }
    virtual void setBGFrame(engine::Scale9Sprite* frame) { _parts.setBGFrame(frame); }
    // Not retained.
    virtual QOXInfoDialogObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXInfoDialogObserver* observer) { _observer = observer; }
    virtual int getMenuColumnCount() const { return _parts.getMenuColumnCount(); }
    virtual void setMenuColumnCount(int count) { _parts.setMenuColumnCount(count); }

    // Swallows touches while on the stage.
    void onEnter() override;
    void onExit() override;

    std::string getDumpClassName() const override { return "QOXInfoDialog"; }

private:
    void onPressed(engine::MenuItem* item);

    QOXDialogParts _parts;
    engine::RefPtr<engine::Label> _textLabel;
    QOXInfoDialogObserver* _observer = nullptr;
};
