#pragma once

namespace engine {

// Where the lines of a label sit across its box. The numbers are fixed: layout files store them.
enum class TextHAlignment { LEFT = 0, CENTER = 1, RIGHT = 2 };

// Where the block of lines sits within the height of a label's dimensions.
enum class TextVAlignment { TOP = 0, CENTER = 1, BOTTOM = 2 };

} // namespace engine
