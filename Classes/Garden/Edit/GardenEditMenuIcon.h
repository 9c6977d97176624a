#pragma once

#include "Core/Touch/TouchUtils.h"
#include "Core/Widget/QOXIcon.h"
#include "Garden/Edit/GardenEditMenuIconLayout.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/EventListenerTouchOneByOne.h"

#include <string>

namespace engine {
class Event;
class Touch;
} // namespace engine

class GardenEditMenuIconObserver;

// One square choice of the garden editor's menu row (and of the guest list): it keeps the record
// it shows, draws it through its layout, swells while held and turns touches into taps and long
// taps for its observer.
class GardenEditMenuIcon : public QOXIcon {
public:
    // What one icon shows; copied freely.
    struct Parameter {
        // Category number, item id or guest slot number, by the row's category.
        int id = 0;
        // Sub-kind within a row (the guest deploy row: 1 slot, 2 slot for sale).
        int type = 0;
        std::string iconPath{};
        std::string title{};
        // Price in home coin.
        int price = 0;
        // 1 when bought.
        int purchased = 1;
        // Guest copies owned, and how many of them are placed on slots.
        int ownedCount = 0;
        int copiesOnSlots = 0;
        float cellWidth = 112.0f;
        float cellHeight = 120.0f;
        // The picture and plate area.
        float iconWidth = 100.0f;
        float iconHeight = 100.0f;
        bool selected = false;
        // The limited-period mark.
        bool limited = false;
        std::string topText{};
        engine::Color3B topTextColor{255, 255, 255};
        std::string bottomText{};
        engine::Color3B bottomTextColor{255, 255, 255};
    };

    // The largest movement, in points, that still counts as a tap, and the hold of a long tap.
    static constexpr float kTapTolerance = 40.0f;
    static constexpr double kLongTouchSeconds = 0.5;
    static constexpr float kPressScale = 1.1f;
    // The tag of the running press swell.
    static constexpr int kActionTagPress = 0;

    ENGINE_CREATE_FUNC(GardenEditMenuIcon)
    // Null for a null observer; else the observer's own kind of icon, already observed by it.
    static GardenEditMenuIcon* createDependingOnObserver(GardenEditMenuIconObserver* observer);

    GardenEditMenuIcon() = default;
    ~GardenEditMenuIcon() override;

    // Centred on its position, with a touch utility and a listener of its own.
    bool init() override;

    // Set or clear the pressed state and swell or shrink back; nothing when it is unchanged.
    virtual void selected();
    virtual void unselected();
    // The swell to 1.1 times the base scale, and back to it, each over two frame intervals.
    virtual void executeAnimationOfSelected();
    virtual void executeAnimationOfUnSelected();
    // Not retained; cleared when the icon goes.
    virtual GardenEditMenuIconObserver* getObserver() const { return _observer; }
    virtual void setObserver(GardenEditMenuIconObserver* observer) { _observer = observer; }
    virtual GardenEditMenuIconLayout* getLayout() const { return _layout.get(); }
    virtual TouchUtils* getTouchUtils() const { return _touchUtils.get(); }
    // Whether the icon is pressed now.
    virtual bool getSelectionFlag() const { return _pressed; }
    virtual const engine::Vec2& getOriginalScale() const { return _originalScale; }
    virtual void setOriginalScale(const engine::Vec2& scale) { _originalScale = scale; }

    void setParameter(const Parameter& parameter) { _parameter = parameter; }
    const Parameter& getParameter() const { return _parameter; }
    // The old layout leaves the icon (cleaned up) and the new one, if any, becomes its child.
    void setLayout(GardenEditMenuIconLayout* layout);
    // Redraws the record through the layout, then takes the base scale.
    void update();
    void updateLayout();

    // Stored and applied to the listener at once.
    void setSwallowTouches(bool swallow);
    bool getSwallowTouches() const { return _swallowTouches; }
    // A fresh touch utility (tap tolerance 40, long touch 0.5 s) and the icon's listener.
    void initTouchUtils();
    // Lets the utility go and takes the icon's listener away: the icon no longer hears touches.
    void releaseTouchUtils();

    // A touch is taken only when it begins inside the icon's own rectangle.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    std::string getDumpClassName() const override { return "GardenEditMenuIcon"; }

protected:
    void longTap(float dt);
    void actionOfTap();

private:
    GardenEditMenuIconObserver* _observer = nullptr;
    engine::RefPtr<GardenEditMenuIconLayout> _layout;
    engine::RefPtr<TouchUtils> _touchUtils;
    bool _pressed = false;
    engine::Vec2 _originalScale{1.0f, 1.0f};
    bool _swallowTouches = false;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
    Parameter _parameter;
};
