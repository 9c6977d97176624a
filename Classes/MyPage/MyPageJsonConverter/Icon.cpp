/*
 * Reads the icons' JSON object into a dictionary of icon dictionaries keyed by tag, each icon
 * holding three texts.
 */
#include "MyPage/MyPageJsonConverter/Icon.h"

#include "MyPage/MyPageJsonConverter/TaggedItems.h"

#include "Core/Json/KWJSON.h"
#include "engine/base/Dictionary.h"

namespace MyPageJsonConverter {

engine::Dictionary* Icon::all(KWJSON* icons)
{
    return TaggedItems::read(icons, [this](KWJSON* icon) { return item(icon); });
}

engine::Dictionary* Icon::item(KWJSON* icon)
{
    return TaggedItems::textsOf(*this, icon, {kPath, kScale, kVisible});
}

} // namespace MyPageJsonConverter
