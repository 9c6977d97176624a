/*
 * Answers the activity's calls without a platform by passing each one to the recorder's call().
 * That returns false for a method marked missing, and this result is handed on to the caller. The
 * progress methods also share one flag, which changes only when the call was made.
 */
#include "engine/java/HeadlessGameActivityJava.h"

namespace engine {

// setMissing() accepts only the names listed here, so a new method must be added under the same
// spelling its call() uses.
HeadlessGameActivityJava::HeadlessGameActivityJava()
    : JavaCallRecorder(std::string(kClassName),
                       {"glSurfaceViewVisible", "glSurfaceViewInvisible", "sGcmRegister", "requestReview",
                        "sShowDialog", "progressShow", "miniProgressShow", "isProgressShow", "progressFinish"})
{
}

bool HeadlessGameActivityJava::glSurfaceViewVisible()
{
    return call("glSurfaceViewVisible");
}

bool HeadlessGameActivityJava::glSurfaceViewInvisible()
{
    return call("glSurfaceViewInvisible");
}

bool HeadlessGameActivityJava::sGcmRegister()
{
    return call("sGcmRegister");
}

bool HeadlessGameActivityJava::requestReview()
{
    return call("requestReview");
}

bool HeadlessGameActivityJava::sShowDialog(const std::string& kind, const std::string& message)
{
    return call("sShowDialog", {text(kind), text(message)});
}

bool HeadlessGameActivityJava::progressShow()
{
    // A missing method must leave the flag alone, since the indicator would never have appeared.
    if (!call("progressShow")) {
        return false;
    }
    _progressShowing = true;
    return true;
}

bool HeadlessGameActivityJava::miniProgressShow()
{
    if (!call("miniProgressShow")) {
        return false;
    }
    _progressShowing = true;
    return true;
}

std::optional<bool> HeadlessGameActivityJava::isProgressShow()
{
    // An empty optional means the question could not be asked, which differs from an answer of
    // false.
    if (!call("isProgressShow")) {
        return std::nullopt;
    }
    return _progressShowing;
}

bool HeadlessGameActivityJava::progressFinish()
{
    if (!call("progressFinish")) {
        return false;
    }
    _progressShowing = false;
    return true;
}

} // namespace engine
