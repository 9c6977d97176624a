#pragma once

#include "Battle/Result/Base/BattleResultLayoutLayer.h"

#include <string>

namespace engine {
class Ref;
}

// The page that offers to share the recorded play movie. The result layers show it only when the
// result data asks for it. Each button plays its timeline at once; the result layer removes the
// page when "end" or "end_ng" has ended.
class BRPlayMovieShareLayer : public BattleResultLayoutLayer {
public:
    static constexpr const char* kLoaderName = "BRPlayMovieShareLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BRPlayMovieShareLayer.ccbi";

    ENGINE_CREATE_FUNC(BRPlayMovieShareLayer)

    // The page read from its layout; null (with a log line) when the file cannot be read.
    static BRPlayMovieShareLayer* createFromCcbi();

    // "onPressButtonToShare", "onPressButtonToNoShare" and "onPressButtonToClose".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // The decide sound and "end", with the share text and category composed for a sharing service.
    void onPressButtonToShare(engine::Ref* sender, engine::Control::EventType event);
    // The decide sound and "end".
    void onPressButtonToNoShare(engine::Ref* sender, engine::Control::EventType event);
    // The decide sound and "end_ng".
    void onPressButtonToClose(engine::Ref* sender, engine::Control::EventType event);

    // What the share button composed last; empty before.
    const std::string& getShareText() const { return _shareText; }
    const std::string& getShareCategory() const { return _shareCategory; }

    // The stage name followed by the PvP win text (its "%d" replaced by the win count) or the
    // quest text. The message is data, never a format: a "%s" or "%n" in it stays text.
    static std::string composeShareText(const std::string& stageName, bool pvp, int winCount);

private:
    std::string _shareText;
    std::string _shareCategory;
};
