/*
 * Reads the buttons' JSON object into a dictionary of button dictionaries keyed by tag.
 */
#include "MyPage/MyPageJsonConverter/Button.h"

#include "MyPage/MyPageJsonConverter/TaggedItems.h"

#include "Core/Json/KWJSON.h"
#include "engine/base/Dictionary.h"

namespace MyPageJsonConverter {

engine::Dictionary* Button::all(KWJSON* buttons)
{
    // The lambda needs this reader for its marker; read calls it before returning.
    return TaggedItems::read(buttons, [this](KWJSON* button) { return item(button); });
}

engine::Dictionary* Button::item(KWJSON* button)
{
    return TaggedItems::textsOf(*this, button, {kUrl, kPath, kBadge, kPosX, kPosY, kPosType, kScale, kText, kVisible});
}

} // namespace MyPageJsonConverter
