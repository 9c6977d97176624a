/*
 * Keeps the running step's numbers and turns them into a bar fraction: 30 of 120 gives 0.25, 130
 * of 120 is cut to 1, and a maximum of 0 gives 0 without dividing.
 */
#include "Resource/Update/UpdateProgress.h"

namespace Resource {

float UpdateProgress::computeRate() const
{
    if (_current <= 0 || _maximum <= 0) {
        return 0.0f;
    }
    const float rate = static_cast<float>(_current) / static_cast<float>(_maximum);
    return rate > 1.0f ? 1.0f : rate;
}

void UpdateProgress::set(const std::string& text, int current, int maximum)
{
    _text = text;
    _current = current;
    _maximum = maximum;
}

} // namespace Resource
