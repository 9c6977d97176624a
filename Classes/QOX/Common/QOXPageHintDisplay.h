#pragma once

#include "engine/scene/LayerColor.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
} // namespace engine

// The one-line hint strip just above the footer of the menu pages: its texts slide in from the
// right, stay for a while and slide out to the left while the next one slides in, over and over.
// The texts come from the page's hint file under the app's writable folder, with the page's own
// text when the file gives none.
class QOXPageHintDisplay : public engine::LayerColor {
public:
    static constexpr const char* kFont = "fonts/mplus-1c-bold.ttf";
    static constexpr const char* kHintFolder = "save/qox/config/hint/";
    static constexpr const char* kTextsKey = "texts";
    // The defaults of how long a text slides and how long it stays.
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kShowSeconds = 3.0f;
    // A label starts this many strip widths to the right and leaves as far to the left.
    static constexpr float kOffScreenWidths = 1.2f;
    static constexpr float kEaseRate = 3.0f;
    // Where a text rests.
    static constexpr float kTextX = 8.0f;

    // The strip's height on the list pages.
    static constexpr float kPageStripHeight = 30.0f;

    ENGINE_CREATE_FUNC(QOXPageHintDisplay)

    // A list page's strip: as wide as the page, right above the footer, with the page's hint texts
    // sliding. A strip the page had from an earlier enter is stopped and removed first. Null (and
    // no strip) when it cannot be made or there is no page.
    static QOXPageHintDisplay* showOnPage(engine::Node* page, int pageId, const std::string& defaultText,
                                          QOXPageHintDisplay* previous);

    QOXPageHintDisplay() = default;
    ~QOXPageHintDisplay() override;

    // A black strip with the default durations.
    bool init() override;
    // Fully opaque from here on.
    void onEnter() override;

    // The page's hint file, "save/qox/config/hint/" + the page key + ".plist" under the app's
    // writable folder.
    static std::string hintFilePath(int pageId);
    void setupTextByPageId(int pageId, const std::string& defaultText);
    // The strings of the file's "texts" array in order (other elements are skipped); the default
    // text alone when the file is missing, is not a dictionary or gives no string.
    void setupTextByFile(const std::string& path, const std::string& defaultText);
    // Replaces the texts; the next text shown is the first.
    void setTextList(const std::vector<std::string>& texts);
    const std::vector<std::string>& getTextList() const { return _texts; }

    // Removes the children and starts the slides with the next text.
    void startAnimation();
    // Removes the children and shows the next text still.
    void stopAnimation();
    // The text at the showing index, which then moves on (wrapping after the last); the empty text
    // for an empty list.
    std::string getTextShowNext();
    // A white label of the strip's size in the menus' font, left-aligned and vertically centred,
    // resting at (8, 0).
    engine::Label* createLabel(const char* text) const;

    virtual float getSlideAnimationDuration() const { return _slideDuration; }
    virtual void setSlideAnimationDuration(float seconds) { _slideDuration = seconds; }
    virtual float getShowTextDuration() const { return _showDuration; }
    virtual void setShowTextDuration(float seconds) { _showDuration = seconds; }
    virtual int getShowingIndex() const { return _showingIndex; }

    // The text of the label that came in last (the one sliding in or resting); empty before the
    // start.
    std::string getShowingText() const;

    std::string getDumpClassName() const override { return "QOXPageHintDisplay"; }

private:
    // One step of the cycle: the next text slides in, stays, starts the next step and slides out.
    void executeAnimation();

    std::vector<std::string> _texts;
    int _showingIndex = 0;
    float _slideDuration = kSlideSeconds;
    float _showDuration = kShowSeconds;
};
