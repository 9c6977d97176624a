/*
 * Passes lines of text to one replaceable listener held in a function-local static. Setting,
 * testing and telling all reach it through the same accessor, and the two event methods test for a
 * listener before they build their line.
 */
#include "Core/Trace/PlayerTrace.h"

#include "engine/scene/DumpText.h"

#include <utility>

namespace {

PlayerTrace::Listener& listener()
{
    static PlayerTrace::Listener shared;
    return shared;
}

std::string quotedList(const std::vector<std::string>& texts)
{
    // Each text brings its own leading space, so an empty list adds nothing and the line ends at
    // the word before it.
    std::string line;
    for (const std::string& text : texts) {
        line += " " + engine::DumpText::quoted(text);
    }
    return line;
}

} // namespace

void PlayerTrace::setListener(Listener newListener)
{
    listener() = std::move(newListener);
}

bool PlayerTrace::isListening()
{
    return static_cast<bool>(listener());
}

void PlayerTrace::tell(const std::string& line)
{
    if (listener()) {
        listener()(line);
    }
}

void PlayerTrace::alertOpened(const std::string& message, const std::vector<std::string>& buttons)
{
    if (!isListening()) {
        return;
    }
    tell("alert " + engine::DumpText::quoted(message) + " buttons" + quotedList(buttons));
}

void PlayerTrace::downloadFailed(const std::string& archive, const std::string& reason,
                                 const std::vector<std::string>& offered)
{
    if (!isListening()) {
        return;
    }
    tell("download failed: " + archive + " (" + reason + "), offered" + quotedList(offered));
}
