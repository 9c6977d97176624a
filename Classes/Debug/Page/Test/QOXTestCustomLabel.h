#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// Debug page 8: the hard-shadow label in its nine alignments, each text in a white box the size
// of its text area, so where the text sits in the box can be seen; the middle one blinks.
class QOXTestCustomLabel : public QOXPageLayer {
public:
    static constexpr int kPageId = 8;
    static constexpr float kFontSize = 48.0f;
    static constexpr float kBoxWidth = 140.0f;
    static constexpr float kBoxHeight = 100.0f;
    static constexpr int kBoxAlpha = 120;
    // Below the label's own z-order, so the box lies behind the text.
    static constexpr int kBoxZOrderBelowLabel = 2;
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kPauseSeconds = 1.0f;

    ENGINE_CREATE_FUNC(QOXTestCustomLabel)

    QOXTestCustomLabel() = default;
    ~QOXTestCustomLabel() override;

    bool init() override;
    void onEnter() override;

    void dispSharpShadowLabel();

    std::string getDumpClassName() const override { return "QOXTestCustomLabel"; }
};
