#pragma once

#include "engine/scene/LayerColor.h"

#include <string>
#include <vector>

// The one-line hint strip above the footer of the menu pages: its texts are shown one after
// another, each for a few seconds, over and over. The pages' own hint files and the sliding of the
// texts come with the menu pages; this shows the list it is given.
class QOXPageHintDisplay : public engine::LayerColor {
public:
    static constexpr const char* kFont = "fonts/mplus-1c-bold.ttf";
    // How long each text stays.
    static constexpr float kShowSeconds = 3.0f;
    static constexpr int kCycleActionTag = 1;

    ENGINE_CREATE_FUNC(QOXPageHintDisplay)

    QOXPageHintDisplay() = default;
    ~QOXPageHintDisplay() override;

    // An opaque black strip.
    bool init() override;

    // Replaces the texts; the next text shown is the first.
    void setTextList(const std::vector<std::string>& texts);
    const std::vector<std::string>& getTextList() const { return _texts; }
    // Removes the children and starts showing the texts from the next one on.
    void startAnimation();
    // The text shown now (empty before the start or for an empty list).
    std::string getShowingText() const;

    std::string getDumpClassName() const override { return "QOXPageHintDisplay"; }

private:
    // Shows the next text (wrapping after the last) and waits for the one after it.
    void showNext();

    std::vector<std::string> _texts;
    std::size_t _showingIndex = 0;
};
