#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The game's activity class, as the C++ side calls it (static methods): the GL surface's visibility,
// push-token registration, the store review, the platform dialogs and the busy indicator the activity
// draws. A method the platform does not have gives false (or an empty optional) and the C++ caller
// uses its own default.
class GameActivityJava {
public:
    static constexpr std::string_view kClassName = "jp/quorelfen/tavorine/Tavorine";

    virtual ~GameActivityJava();

    virtual bool glSurfaceViewVisible() = 0;
    virtual bool glSurfaceViewInvisible() = 0;
    virtual bool sGcmRegister() = 0;
    virtual bool requestReview() = 0;
    virtual bool sShowDialog(const std::string& kind, const std::string& message) = 0;

    // The busy indicator: full screen, the small one with progress, and its end.
    virtual bool progressShow() = 0;
    virtual bool miniProgressShow() = 0;
    virtual std::optional<bool> isProgressShow() = 0;
    virtual bool progressFinish() = 0;
};

} // namespace engine
