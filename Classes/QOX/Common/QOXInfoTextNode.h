#pragma once

#include "engine/scene/Node.h"

#include <string>

// A framed block of marked-up text inside a page: a nine-slice story frame hanging from the
// node's origin, as wide as the frame picture and as high as the picture plus the text.
class QOXInfoTextNode : public engine::Node {
public:
    static constexpr const char* kFrameImage = "phtml/img/qox/common/story-frame.png";
    // The frame's border on every side, and the text's distance from the frame's edges.
    static constexpr float kInset = 40.0f;

    ENGINE_CREATE_FUNC(QOXInfoTextNode)

    QOXInfoTextNode() = default;
    ~QOXInfoTextNode() override;

    // The frame and the text of the mark-up in place of what was shown; nothing at all for an
    // empty text or a frame picture that does not load.
    void update(const std::string& markup);

    std::string getDumpClassName() const override { return "QOXInfoTextNode"; }
};
