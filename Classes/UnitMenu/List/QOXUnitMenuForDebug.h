#pragma once

#if DH_DEBUG_TOOLS

#include "Core/Layout/CCBCustomLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/ui/Menu.h"

#include <string>

// The debug build's menu over a unit's detail card: its one entry has the server's developer page
// raise the unit to its highest level, then closes the menu. It is shown as the running scene's
// modal layer; it takes no keys itself, the page's back key dismisses that layer.
class QOXUnitMenuForDebug : public CCBCustomLayer,
                            public engine::MemberVariableAssigner,
                            public KeyEventHandleLayerObserver {
public:
    static constexpr const char* kLoaderName = "QOXUnitMenuForDebug";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXUnitMenuForDebug.ccbi";
    static constexpr const char* kFont = "Helvetica-Bold";
    static constexpr float kFontSize = 40.0f;
    static constexpr const char* kLevelMaxText = "レベルMAX";
    static constexpr const char* kLevelMaxUrlFormat = "/dev/cardmax/%lld/%d";
    static constexpr int kTagLevelMax = 200;

    ENGINE_CREATE_FUNC(QOXUnitMenuForDebug)

    QOXUnitMenuForDebug() = default;
    ~QOXUnitMenuForDebug() override;

    // The menu read from its layout file for the unit; null (with a log line) without the file or
    // when its root is of another class.
    static QOXUnitMenuForDebug* createFromCcbi(QOXUnit* unit);

    bool init() override;
    // The entry goes in as the menu enters.
    void onEnter() override;
    void onExit() override;

    // "Menu", which must be a menu.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The back key closes the menu.
    void keyClick(int key) override;

    virtual engine::Menu* getMenu() const { return _menu.get(); }
    virtual void setMenu(engine::Menu* menu) { _menu = menu; }
    virtual QOXUnit* getUnit() const { return _unit.get(); }
    // Retained, in place of the unit held before.
    virtual void setUnit(QOXUnit* unit) { _unit = unit; }

    // The level-max entry in the middle of the bound menu, in the debug font; nothing without it.
    void addMenuItems();
    // The level-max entry raises the unit and closes the menu.
    void actionOfMenuItem(engine::Ref* sender);
    // Follows the developer page for the unit's member card id and the jump id of the page shown;
    // nothing without a unit.
    void levelToMaximum();
    // Dismisses the running scene's modal layer.
    void close();

    std::string getDumpClassName() const override { return "QOXUnitMenuForDebug"; }

private:
    engine::RefPtr<engine::Menu> _menu;
    engine::RefPtr<QOXUnit> _unit;
};

#endif
