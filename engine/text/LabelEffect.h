#pragma once

namespace engine {

// The effects a label records, as Label::disableEffect names them. ALL turns every one off.
enum class LabelEffect { NORMAL, OUTLINE, SHADOW, ITALICS, BOLD, UNDERLINE, STRIKETHROUGH, ALL };

} // namespace engine
