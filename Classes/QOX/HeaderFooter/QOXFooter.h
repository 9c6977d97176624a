#pragma once

#include "QOX/HeaderFooter/QOXBarLayer.h"
#include "QOX/Common/QOXPageMenuObserver.h"
#include "QOX/HeaderFooter/QOXFooterAction.h"
#include "QOX/HeaderFooter/QOXFooterInfo.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/ui/ControlButton.h"

#include <array>
#include <string>

class QOXBadgeCircle;

// The menu scene's footer bar of up to six navigation buttons: home, party, equipment, shop,
// gacha and the menu button that opens the page menu over the page. The buttons in use take
// their ids (as tags) and pictures from the data, the gacha button carries the gacha count as a
// round badge, and a press goes to the footer action, which a page may replace with its own.
class QOXFooter : public QOXBarLayer,
                  public engine::SelectorResolver,
                  public engine::MemberVariableAssigner,
                  public QOXPageMenuObserver {
public:
    static constexpr const char* kLoaderName = "QOXFooter";
    static constexpr const char* kLayoutFile = "ccbi/qox/footer/QOXFooter.ccbi";
    static constexpr int kButtonCount = 6;
    // The one gacha badge the bar holds, found again by this tag.
    static constexpr int kTagGachaBadge = 150;
    // The badge sits this share of the gacha button's size from its position.
    static constexpr float kBadgeOffset = 0.4f;

    ENGINE_CREATE_FUNC(QOXFooter)

    QOXFooter() = default;
    ~QOXFooter() override;

    // The bar read from its layout file; null (with a log line) without the file.
    static QOXFooter* createFromCcbi();
    // Called once the bar is read; nothing to do.
    virtual void setupAtLoaded() {}

    // "Button01" .. "Button06".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "ActionOfButtons": every button.
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // Keeps the data, installs a new default footer action, turns the touch guard on, sets the
    // buttons up and puts the gacha badge on. Nothing for null.
    virtual void setup(QOXFooterInfo* info);
    // The pressed button's configuration (by its tag) to the footer action; nothing for a sender
    // that is no button or without data.
    void actionOfButtons(engine::Ref* sender, engine::Control::EventType event);
    // The page menu as the running scene's modal layer, only when no modal layer shows.
    void showPageMenu();
    // Closes the page menu: the running scene's modal layer goes.
    void closeMenu(QOXPageMenu* menu) override;

    // The first button whose tag is the id, or null.
    engine::ControlButton* getButtonById(int id) const;
    // The button of Button01 .. Button06 by its place (0 to 5), or null.
    engine::ControlButton* getButton(int index) const;
    void setButton(int index, engine::ControlButton* button);
    // The gacha badge, or null when the bar shows none.
    QOXBadgeCircle* getGachaBadge() const;

    QOXFooterInfo* getDataSource() const { return _dataSource.get(); }
    void setDataSource(QOXFooterInfo* info) { _dataSource = info; }
    QOXFooterAction* getFooterAction() const { return _footerAction.get(); }
    // Replaces the action (null allowed: presses then do nothing).
    void setFooterAction(QOXFooterAction* action) { _footerAction = action; }

    std::string getDumpClassName() const override { return "QOXFooter"; }

private:
    void updateButtonSetting(QOXFooterInfo* info);
    // Replaces the gacha badge by one of the info's count; a count below 1 leaves none.
    void updateGachaCount(QOXFooterInfo* info);

    std::array<engine::RefPtr<engine::ControlButton>, kButtonCount> _buttons;
    engine::RefPtr<QOXFooterInfo> _dataSource;
    engine::RefPtr<QOXFooterAction> _footerAction;
};
