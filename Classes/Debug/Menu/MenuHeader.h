#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>

namespace engine {
class Label;
} // namespace engine

namespace Debug {

class MenuHeaderEventListener;

// The title bar of the debug menus and screens: a light bar with the title centred on it and a
// "BACK" button at its left end. The title drops in each time the bar enters the stage. Sizes are
// in points of the 640 x 960 design.
class MenuHeader : public engine::Node {
public:
    static constexpr float kEntryDuration = 0.5f;
    static constexpr float kEntryRise = 100.0f;
    static constexpr float kTitleFontSize = 30.0f;
    static constexpr float kBackFontSize = 36.0f;
    static constexpr float kBackLeft = 10.0f;
    static constexpr const char* kTitleFont = "Helvetica-Bold";
    static constexpr const char* kBackFont = "fonts/mplus-1c-bold.ttf";

    // The bar at the rectangle with the title, autoreleased; null when init fails.
    static MenuHeader* create(const engine::Rect& rect, const std::string& title);

    // A font size of the 640-wide design on this screen: scaled by the design width over 640.
    static float scaledFontSize(float designSize);

    MenuHeader() = default;
    ~MenuHeader() override;

    // The bar's size and place from the rectangle, then its background, title and "BACK" button.
    // False only when the node itself cannot be set up; a part that cannot be made is left out.
    virtual bool init(const engine::Rect& rect, const std::string& title);
    virtual void initBG();
    virtual void initTitle(const std::string& title);
    virtual void initBackButton();
    // The title falls in from 100 points above, growing to its height and fading in, to where it
    // rests.
    virtual void startEntry();
    void onEnter() override;

    // Calls the listener's back with the bar; nothing without one.
    virtual void actionOfButton(engine::Ref* sender);

    MenuHeaderEventListener* getListener() const { return _listener; }
    // Not retained.
    void setListener(MenuHeaderEventListener* listener) { _listener = listener; }
    // Null when it could not be made.
    engine::Label* getTitleLabel() const { return _titleLabel; }

    std::string getDumpClassName() const override { return "Debug::MenuHeader"; }

private:
    MenuHeaderEventListener* _listener = nullptr;
    engine::Label* _titleLabel = nullptr;
    // The title's state the entry returns to, while an entry runs.
    bool _entering = false;
    engine::Vec2 _restScale{1.0f, 1.0f};
    engine::Vec2 _restPosition{0.0f, 0.0f};
    std::uint8_t _restOpacity = 255;
};

} // namespace Debug
