#include "Web/NativeSchemeActionNoahID.h"

#include "Core/Url/QOXURLTransition.h"

// The link's third segment is left out: the URL ends in an empty last part.
void NativeSchemeActionNoahID::execute()
{
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(controller() + "/" + actionSegment() + "/");
    }
}
