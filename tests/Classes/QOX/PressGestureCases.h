#pragma once

#include "support/FrameDriver.h"
#include "support/TouchInjector.h"

#include "engine/base/Geometry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace presstest {

// What a pressable icon should make of a gesture.
enum class Heard { Tap, LongTap, Nothing };

struct GestureCase {
    const char* name;
    std::function<void(testsupport::TouchInjector&, testsupport::FrameDriver&)> play;
    Heard heard;
};

// The observer's lines for what it should hear: the tap line, the long-tap line or none.
inline std::vector<std::string> linesFor(Heard heard, const std::string& tap, const std::string& longTap)
{
    if (heard == Heard::Nothing) {
        return {};
    }
    return {heard == Heard::Tap ? tap : longTap};
}

// The gestures a 110-point pressable icon (40-point tap tolerance, 0.5 s long touch) tells apart,
// played around its centre on screen: taps, holds on either side of the long-touch time, moves
// below and at the tolerance, a finger that leaves and comes back, a cancel and a touch beside it.
inline std::vector<GestureCase> gestureCases(engine::Vec2 centre)
{
    using engine::Vec2;
    const Vec2 start(centre.x - 40.0f, centre.y);
    const auto move = [start](float by, double hold) {
        return [start, by, hold](testsupport::TouchInjector& f, testsupport::FrameDriver& d) {
            const Vec2 end(start.x + by, start.y);
            f.began(start);
            f.moved(end);
            d.stepSeconds(hold);
            f.ended(end);
        };
    };
    return {
        {"a tap", [centre](auto& f, auto&) { f.tap(centre); }, Heard::Tap},
        {"held a little under the long-touch time", [centre](auto& f, auto&) { f.longPress(centre, 0.45); },
         Heard::Tap},
        {"held exactly the long-touch time", [centre](auto& f, auto&) { f.longPress(centre, 0.5); },
         Heard::LongTap},
        {"held 0.6 s", [centre](auto& f, auto&) { f.longPress(centre, 0.6); }, Heard::LongTap},
        {"a 30-point move is still a tap", move(30.0f, 0.0), Heard::Tap},
        {"a 40-point move released inside is no tap", move(40.0f, 0.0), Heard::Nothing},
        {"a 50-point move also cancels the long tap", move(50.0f, 0.6), Heard::Nothing},
        {"leaving the icon and coming back",
         [centre](auto& f, auto&) {
             f.began(centre);
             f.moved(Vec2(centre.x, centre.y + 60.0f));
             f.moved(centre);
             f.ended(centre);
         },
         Heard::Nothing},
        {"a cancelled touch",
         [centre](auto& f, auto& d) {
             f.began(centre);
             f.cancelled(centre);
             d.stepSeconds(0.6);
         },
         Heard::Nothing},
        {"a touch beside the icon", [centre](auto& f, auto&) { f.tap(Vec2(centre.x + 60.0f, centre.y)); },
         Heard::Nothing},
    };
}

// Plays every gesture at the icon's centre and checks what its observer heard (the lines it
// collects in `heard`, cleared before each) and that the icon is no longer pressed afterwards.
template <typename Pressed>
void expectGestures(testsupport::TouchInjector& fingers, testsupport::FrameDriver& driver, engine::Vec2 centre,
                    std::vector<std::string>& heard, const std::string& tap, const std::string& longTap,
                    Pressed pressed)
{
    for (const GestureCase& c : gestureCases(centre)) {
        SCOPED_TRACE(c.name);
        heard.clear();
        c.play(fingers, driver);
        driver.stepSeconds(0.6);
        EXPECT_EQ(heard, linesFor(c.heard, tap, longTap));
        EXPECT_FALSE(pressed());
    }
}

} // namespace presstest
