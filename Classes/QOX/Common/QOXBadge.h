#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/text/Label.h"

#include <string>

// A number mark laid on a button or an icon: a text over a background picture (the ellipse, or
// its blue form). The menu pages' own badge work (drawn capsules with borders, the round variant)
// comes with those pages; this gives the text, the picture and the flags that choose it.
class QOXBadge : public engine::DrawNode {
public:
    static constexpr const char* kFont = "fonts/mplus-1c-bold.ttf";
    static constexpr float kFontSize = 18.0f;
    static constexpr const char* kImage = "phtml/img/qox/common/badge-ellipse.png";
    static constexpr const char* kBlueImage = "phtml/img/qox/common/badge-ellipse-blue.png";

    ENGINE_CREATE_FUNC(QOXBadge)

    QOXBadge() = default;
    ~QOXBadge() override;

    // The draw node's init, then the empty background and label; the picture background on.
    bool init() override;

    // The text in the badge font at 18 points scaled by the design width over 640.
    void setText(const std::string& text);
    // The picture background on (drawn border off), or the reverse.
    void setValidImage(bool valid);
    // The blue picture in place of the plain one.
    void setValidBlueImage(bool valid);

    bool isValidImage() const { return _validImage; }
    bool isValidBorder() const { return _validBorder; }
    bool isValidBlueImage() const { return _validBlueImage; }
    // The background node, or null.
    engine::Node* getBG() const;
    engine::Label* getLabel() const { return _label.get(); }

    std::string getDumpClassName() const override { return "QOXBadge"; }

private:
    // Shows the chosen picture behind the text (nothing when it does not load), or hides it.
    void updateBackground();

    engine::RefPtr<engine::Scale9Sprite> _background;
    engine::RefPtr<engine::Label> _label;
    bool _validImage = true;
    bool _validBorder = false;
    bool _validBlueImage = false;
};
