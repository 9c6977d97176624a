#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>

class KWLabel;

namespace engine {
class Scale9Sprite;
class Sprite;
} // namespace engine

// One counter of the stage header (silver coins 1, mana 2, treasure boxes 3, time 4): an icon and
// a number on a half-transparent bar.
class BattleHeaderItem : public engine::Node {
public:
    // How an item looks: its icon picture and scale, and the number's font size (for a 640-wide
    // screen) and horizontal alignment (0 left, 1 centre, 2 right).
    struct Config {
        std::string iconPath;
        float iconScale = 1.0f;
        int fontSize = 15;
        int alignment = 2;
    };

    // Null when the item cannot be made. The icon's texture comes from the texture cache.
    static BattleHeaderItem* create(int tag, const Config& config);

    ~BattleHeaderItem() override;

    bool init(int tag, const Config& config);

    void setString(const std::string& text);
    // The text shown now.
    std::string getString() const;
    // Shows the text after the delay; a newer call within the delay wins.
    void updateStringAfterDelay(const std::string& text, float delay);

    engine::Scale9Sprite* getBackground() const { return _background.get(); }
    // Null when the icon's picture did not load.
    engine::Sprite* getIcon() const { return _icon.get(); }
    KWLabel* getNumberLabel() const { return _label.get(); }

    std::string getDumpClassName() const override { return "BattleHeaderItem"; }

private:
    void updateStringByCurrent();

    engine::RefPtr<engine::Scale9Sprite> _background;
    engine::RefPtr<engine::Sprite> _icon;
    engine::RefPtr<KWLabel> _label;
    std::string _current;
};
