#pragma once

#include "Core/Layout/CCBCustomLayer.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

#include <string>

class QOXTestMotionPlayerAllMotionChangerObserver;

// Three buttons choose a skeleton data file of the shown character (base, attack or damage
// motions); a list names every animation of the file on show, and a touched row plays it. The
// title line reads the chosen category and animation. Built in code; it is a layout-backed layer
// only so that the all-in-one controller, read from a layout, can build on it.
class QOXTestMotionPlayerAllMotionChanger : public CCBCustomLayer,
                                            public engine::TableViewDataSource,
                                            public engine::TableViewDelegate {
public:
    static constexpr int kBackgroundTag = 101;
    static constexpr int kTitleTag = 102;
    static constexpr int kTableTag = 103;
    static constexpr int kBaseButtonTag = 104;
    static constexpr int kAttackButtonTag = 105;
    static constexpr int kDamageButtonTag = 106;
    static constexpr int kHighLightActionTag = 100;
    static constexpr const char* kFont = "fonts/mplus-1c-bold.ttf";

    ENGINE_CREATE_FUNC(QOXTestMotionPlayerAllMotionChanger)

    QOXTestMotionPlayerAllMotionChanger() = default;
    ~QOXTestMotionPlayerAllMotionChanger() override;

    // Made and sized 640 x 400; null when it cannot be made.
    static QOXTestMotionPlayerAllMotionChanger* createFromCcbi();

    // The attack category with "idling", and the white backing.
    bool init() override;
    // Lays out the title, the buttons and the list for the content size, then claims touches on
    // the panel.
    void onEnter() override;
    // The highlight's blink stops with the panel.
    void onExit() override;

    void setupDisp(const engine::Size& size);
    engine::ControlButton* createButton(const std::string& title, int tag);

    // A category button: its file loads on the unit, the list and the title follow.
    virtual void actionOfButton(engine::Ref* sender, engine::Control::EventType event);
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    virtual QOXTestMotionPlayerAllMotionChangerObserver* getObserver() const { return _observer; }
    // Not retained.
    virtual void setObserver(QOXTestMotionPlayerAllMotionChangerObserver* observer) { _observer = observer; }
    virtual engine::Sprite* getHighLight() const { return _highLight.get(); }
    virtual void setHighLight(engine::Sprite* sprite) { _highLight = sprite; }
    virtual std::string getSelectedMotionName() const { return _selectedMotionName; }
    virtual std::string getSelectedCategoryName() const { return _selectedCategoryName; }
    virtual std::string getSelectedAnimationName() const { return _selectedAnimationName; }

    void updateTitleLabel();
    // With a highlight: onto the middle of the button, blinking. Nothing without either.
    void updateHighLight(engine::ControlButton* button);
    static void startHighLightAnimation(engine::Sprite* sprite);

    std::string getDumpClassName() const override { return "QOXTestMotionPlayerAllMotionChanger"; }

private:
    QOXTestMotionPlayerAllMotionChangerObserver* _observer = nullptr;
    engine::RefPtr<engine::Sprite> _highLight;
    std::string _selectedMotionName = "attack.json";
    std::string _selectedCategoryName = "[攻撃系]";
    std::string _selectedAnimationName = "idling";
};
