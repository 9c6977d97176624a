/*
 * Logs a layout name that came without a node; bind() has already emptied the member by then.
 */
#include "Speak/Direction/SpeakLayoutMember.h"

#include "engine/platform/Log.h"

void SpeakLayoutMember::reportEmpty(const char* tag, const std::string& name)
{
    engine::Log::error(tag, "assertion: the layout's \"" + name + "\" arrived without a node; left empty");
}
