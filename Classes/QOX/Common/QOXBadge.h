#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/text/Label.h"

#include <string>

// A number mark laid on a button or an icon: a text over either a background picture (the
// ellipse, or its blue form) or a drawn capsule in the background colour, optionally with a rim in
// the border colour. The image flag and the border flag exclude each other: turning one on turns
// the other off.
class QOXBadge : public engine::DrawNode {
public:
    static constexpr const char* kFont = "fonts/mplus-1c-bold.ttf";
    static constexpr float kFontSize = 18.0f;
    static constexpr const char* kImage = "phtml/img/qox/common/badge-ellipse.png";
    static constexpr const char* kBlueImage = "phtml/img/qox/common/badge-ellipse-blue.png";
    // The drawn shape's half height as a share of the text's height.
    static constexpr float kShapeRadiusFactor = 0.6f;

    ENGINE_CREATE_FUNC(QOXBadge)

    QOXBadge() = default;
    ~QOXBadge() override;

    // The draw node's init, then the empty background and label; red fill, white border of
    // 2 x 2, the picture background on.
    bool init() override;

    // The text in the badge font at 18 points scaled by the design width over 640, keeping the
    // border flag.
    void setText(const std::string& text);
    // The text in that font and size; then the border flag (and the image flag its opposite).
    void setText(const std::string& text, const std::string& font, int size, bool border);
    // The fill colour; the picture off.
    void setBgColor(const engine::Color4F& color);
    // The border on and the picture off, or the reverse.
    void setValidBorder(bool valid);
    // The border's size and colour; the border on.
    void setBorderConf(const engine::Size& size, const engine::Color4F& color);
    // The picture background on (drawn border off), or the reverse.
    void setValidImage(bool valid);
    // The blue picture in place of the plain one.
    void setValidBlueImage(bool valid);
    // A new empty background picture / label in place of the old one.
    void initBG();
    void initLable();

    // The shape behind the text: a capsule of the size's width, as high as 1.2 times its height.
    virtual void drawBgShape(const engine::Size& size, const engine::Color4F& color);
    // The picture background's file.
    virtual std::string getBgImagePath() const;

    virtual const engine::Color4F& getBgColor() const { return _bgColor; }
    virtual const engine::Color4F& getBorderColor() const { return _borderColor; }
    virtual const engine::Size& getBorderSize() const { return _borderSize; }
    virtual bool isValidBorder() const { return _validBorder; }
    virtual bool isValidImage() const { return _validImage; }
    virtual bool isValidBlueImage() const { return _validBlueImage; }
    // The background picture node, or null.
    virtual engine::Scale9Sprite* getBG() const { return _background.get(); }
    virtual engine::Label* getLabel() const { return _label.get(); }

    std::string getDumpClassName() const override { return "QOXBadge"; }

protected:
    // Draws the badge anew from its flags: the picture, or the rim and the fill. Nothing before
    // both the background and the label exist.
    void updateBackground();

private:
    engine::RefPtr<engine::Scale9Sprite> _background;
    engine::RefPtr<engine::Label> _label;
    engine::Color4F _bgColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color4F _borderColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Size _borderSize{2.0f, 2.0f};
    bool _validImage = true;
    bool _validBorder = false;
    bool _validBlueImage = false;
};
