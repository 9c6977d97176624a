#pragma once

#include "Core/Layout/CCBCustomLayer.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <string>

class QOXLoginBonusLayerObserver;

// One login bonus window: its title picture, its text and one stamp sheet per sheet of the bonus,
// stacked downwards from the layout's "Sheet" mark, the window growing to hold them. A touch that
// no button takes first asks the observer for the next bonus; the skip button asks it to close.
class QOXLoginBonusLayer : public CCBCustomLayer,
                           public engine::MemberVariableAssigner,
                           public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "QOXLoginBonusLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/login/QOXLoginBonusLayer.ccbi";
    static constexpr int kSkipButtonTag = 101;
    // The distance between two sheets, and what the window grows by for each sheet after the first.
    static constexpr float kSheetPitch = 120.0f;

    ENGINE_CREATE_FUNC(QOXLoginBonusLayer)

    QOXLoginBonusLayer() = default;
    ~QOXLoginBonusLayer() override;

    // The window read from its layout file; null (with a log line) without the file or when its root
    // is of another class.
    static QOXLoginBonusLayer* createFromCcbi();

    // Listens for touches (see next()) while on the stage.
    void onEnter() override;
    void onExit() override;

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // The skip button (tag 101) skips; other senders do nothing.
    void actionOfButton(engine::Ref* sender);

    virtual engine::Node* getContainer() const { return _container.get(); }
    virtual void setContainer(engine::Node* node) { _container = node; }
    virtual engine::Node* getSheet() const { return _sheet.get(); }
    virtual void setSheet(engine::Node* node) { _sheet = node; }
    virtual engine::Sprite* getTitle() const { return _title.get(); }
    virtual void setTitle(engine::Sprite* sprite) { _title = sprite; }
    virtual engine::Label* getText() const { return _text.get(); }
    virtual void setText(engine::Label* label) { _text = label; }
    virtual engine::Scale9Sprite* getWindow() const { return _window.get(); }
    virtual void setWindow(engine::Scale9Sprite* window) { _window = window; }
    virtual engine::ControlButton* getSkipButton() const { return _skipButton.get(); }
    virtual void setSkipButton(engine::ControlButton* button) { _skipButton = button; }

    // Not retained.
    QOXLoginBonusLayerObserver* getObserver() const { return _observer; }
    void setObserver(QOXLoginBonusLayerObserver* observer) { _observer = observer; }

    // Shows one bonus dictionary: its "title" picture (under "phtml"; a picture that is refused or
    // does not load leaves the layout's), its "text", and its "sheets" stamped up to its "day".
    void update(engine::Dictionary* bonus);
    // Tells the observer to close; nothing without one.
    void skip();
    // Tells the observer to move on; nothing without one.
    void next();

    // One sheet layer per array among the sheets, in order, the k-th placed (k - 1) sheet pitches
    // below the "Sheet" mark; the day counts on from sheet to sheet. A null entry ends the list, any
    // other entry is skipped. Returns the number of sheets placed.
    int addSheetLayers(engine::Array* sheets, int day);
    // For two or more sheets the window grows by a sheet pitch for each after the first.
    void updateWindowHeight(int sheetCount);

    std::string getDumpClassName() const override { return "QOXLoginBonusLayer"; }

private:
    QOXLoginBonusLayerObserver* _observer = nullptr;
    engine::RefPtr<engine::Node> _container;
    engine::RefPtr<engine::Node> _sheet;
    engine::RefPtr<engine::Sprite> _title;
    engine::RefPtr<engine::Label> _text;
    engine::RefPtr<engine::Scale9Sprite> _window;
    engine::RefPtr<engine::ControlButton> _skipButton;
};
