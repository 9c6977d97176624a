#pragma once

#include "QOX/HeaderFooter/QOXBarLayer.h"
#include "QOX/HeaderFooter/QOXHeaderInfo.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <string>

class QOXHeaderObserver;

// The menu scene's header bar: level and experience, stamina ("act") with its bar and the
// countdown to the next point, coin, point and mana, the player name, a background picture and
// the profile button, as the page replies' "HEADER" objects report them. Each group of the bar is
// drawn only when its layout has every member of the group. Between replies the bar counts the
// stamina recovery on every 0.5 seconds from the server's values and the time they arrived.
class QOXHeader : public QOXBarLayer, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "QOXHeader";
    static constexpr const char* kLayoutFile = "ccbi/qox/header/QOXHeader.ccbi";
    static constexpr const char* kProfilePath = "/prof/index";
    static constexpr float kCountdownInterval = 0.5f;

    ENGINE_CREATE_FUNC(QOXHeader)

    QOXHeader() = default;
    ~QOXHeader() override;

    // The bar read from its layout file; null (with a log line) without the file.
    static QOXHeader* createFromCcbi();
    // Called once the bar is read; nothing to do.
    virtual void setupAtLoaded() {}

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "ShowProfiel": the profile button.
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // Keeps the data and shows it: background, level, stamina, amounts, name, the touch guard on,
    // the button picture; then the countdown runs every 0.5 seconds. Nothing for null.
    virtual void setup(QOXHeaderInfo* info);
    // The observer's say first; else the profile page in the web scene.
    void showProfiel(engine::Ref* sender, engine::Control::EventType event);

    // The stamina counted on from the data source's values by the time since they arrived.
    void updateActionPointGroupRepeat(float dt);

    // "" for 0 seconds or less, "Left: 59sec" below a minute, "Left: 1:00" from a minute on.
    static std::string getActRestText(int left);

    engine::Sprite* getBg() const { return _bg.get(); }
    engine::Label* getLevel() const { return _level.get(); }
    engine::Label* getExpRest() const { return _expRest.get(); }
    engine::Label* getAct() const { return _act.get(); }
    engine::Label* getActRest() const { return _actRest.get(); }
    engine::Label* getName() const { return _name.get(); }
    engine::Label* getCoin() const { return _coin.get(); }
    engine::Label* getPoint() const { return _point.get(); }
    engine::Label* getMana() const { return _mana.get(); }
    engine::Sprite* getExpBar() const { return _expBar.get(); }
    engine::Sprite* getExpBarBG() const { return _expBarBG.get(); }
    engine::Sprite* getActBar() const { return _actBar.get(); }
    engine::Sprite* getActBarBG() const { return _actBarBG.get(); }
    engine::ControlButton* getProfButton() const { return _profButton.get(); }

    QOXHeaderInfo* getDataSource() const { return _dataSource.get(); }
    void setDataSource(QOXHeaderInfo* info) { _dataSource = info; }
    QOXHeaderObserver* getObserver() const { return _observer; }
    void setObserver(QOXHeaderObserver* observer) { _observer = observer; }

    std::string getDumpClassName() const override { return "QOXHeader"; }

private:
    void updateBg(QOXHeaderInfo* info);
    void updateLevelGroup(QOXHeaderInfo* info);
    void updateActionPointGroup(QOXHeaderInfo* info);
    void updateFortuneGroup(QOXHeaderInfo* info);
    void updateNameGroup(QOXHeaderInfo* info);
    void updateButtonSetting(QOXHeaderInfo* info);

    engine::RefPtr<engine::Sprite> _bg;
    engine::RefPtr<engine::Label> _level;
    engine::RefPtr<engine::Label> _expRest;
    engine::RefPtr<engine::Label> _act;
    engine::RefPtr<engine::Label> _actRest;
    engine::RefPtr<engine::Label> _name;
    engine::RefPtr<engine::Label> _coin;
    engine::RefPtr<engine::Label> _point;
    engine::RefPtr<engine::Label> _mana;
    engine::RefPtr<engine::Sprite> _expBar;
    engine::RefPtr<engine::Sprite> _expBarBG;
    engine::RefPtr<engine::Sprite> _actBar;
    engine::RefPtr<engine::Sprite> _actBarBG;
    engine::RefPtr<engine::ControlButton> _profButton;
    engine::RefPtr<QOXHeaderInfo> _dataSource;
    QOXHeaderObserver* _observer = nullptr;
};
