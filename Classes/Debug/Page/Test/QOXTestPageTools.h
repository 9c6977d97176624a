#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/ui/Control.h"
#include "engine/ui/MenuItem.h"

#include <string>
#include <vector>

class QOXPageHintDisplay;

namespace engine {
class ControlButton;
class Label;
class MenuItemFont;
class Node;
class Ref;
} // namespace engine

// What the UI test pages share: fonts scaled to the design width, their three kinds of text
// button, the word that jumps up and vanishes, sample values drawn from the engine's random
// generator, and the way back to the menus that list them.
class QOXTestPageTools {
public:
    static constexpr const char* kFloatingFont = "fonts/mplus-1c-bold.ttf";
    static constexpr const char* kSystemButtonFont = "Helvetica-Bold";
    static constexpr float kSystemButtonFontSize = 40.0f;
    static constexpr float kCommonButtonFontSize = 20.0f;
    // The debug pages that list the UI test pages: the UI test menu and the native-pages menu.
    static constexpr int kUITestMenuPageId = 22;
    static constexpr int kNativePagesMenuPageId = 21;

    // A size given for the 640-wide design, at the running design width.
    static float scaledFontSize(float designSize);

    // A control button titled in "Helvetica-Bold" 40 (not scaled), the title in that colour while
    // highlighted, anchored at its bottom centre; the handler hears touch-up-inside. Not added
    // anywhere; null when the button cannot be made.
    static engine::ControlButton* createSystemFontButton(const std::string& title,
                                                         const engine::Color3B& highlightedTitleColor,
                                                         engine::Ref* target, const engine::Control::Handler& handler);
    // The game's common button (font 20 scaled) at the preferred size with its own tag; the
    // handler hears touch-up-inside and reads the sender's tag. Null when it cannot be made.
    static engine::ControlButton* createCommonButton(const std::string& title, int tag,
                                                     const engine::Size& preferredSize, engine::Ref* target,
                                                     const engine::Control::Handler& handler);
    // A menu font item with its tag, the font name and size set as the menu-font defaults first.
    // Null when the item cannot be made.
    static engine::MenuItemFont* createMenuFontItem(const std::string& text, const std::string& fontName, int fontSize,
                                                    int tag, const engine::MenuItem::Callback& callback);

    // The word added to the parent at the start point that jumps up by 50 to 100 points over half
    // a second to a second while it grows from nothing, then removes itself. The size is scaled.
    // Null (and nothing added) when there is no parent or the label cannot be made.
    static engine::Label* floatResultLabel(engine::Node* parent, const std::string& text, float designFontSize,
                                           const engine::Vec2& start);

    // trunc(base + r * span) for r drawn in [0, 1), no more than the maximum (the lower end is
    // not limited).
    static int drawSample(double base, double span, int maximum);

    // A hint strip as wide as the page, 30 high, right above the menu footer, cycling through the
    // texts from the first. Null (nothing added) without a page or when it cannot be made.
    static QOXPageHintDisplay* addHintStrip(engine::Node* page, const std::vector<std::string>& texts);
    // The managed scene shows its header and footer again (the debug scene hides them).
    static void showBars(engine::Node* page);

    // Back to the UI test menu, as every "Back" of these pages does.
    static void showUITestMenu();
    // Back to the native-pages test menu (the connection test's way back).
    static void showNativePagesMenu();
};
