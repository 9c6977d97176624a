#pragma once

#include "QOX/Common/QOXPagingNavigationMark.h"

#include "engine/scene/Sprite.h"

#include <string>

// A picture paging dot: the white dot while active, the gray one while passive.
class QOXPagingNavigationMarkSprite : public engine::Sprite, public QOXPagingNavigationMark {
public:
    static constexpr const char* kActiveImage = "phtml/img/qox/common/dot_32_white.png";
    static constexpr const char* kPassiveImage = "phtml/img/qox/common/dot_32_gray.png";

    ENGINE_CREATE_FUNC(QOXPagingNavigationMarkSprite)

    // The sprite's init with the passive picture (none when it does not load).
    bool init() override;
    // The sprite's scale.
    void setup(float scale) { setScale(scale); }

    void arrange(const engine::Vec2& position) override { setPosition(position); }
    void setActiveState() override { showPicture(kActiveImage); }
    void setPassiveState() override { showPicture(kPassiveImage); }

    std::string getDumpClassName() const override { return "QOXPagingNavigationMarkSprite"; }

private:
    // The picture through the texture cache; nothing when it does not load.
    void showPicture(const char* file);
};
