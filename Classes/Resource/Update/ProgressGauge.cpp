/*
 * Drives a bar and two labels taken from a layout. The bar has to be assigned before start, and
 * start has to precede show, because show scales the rectangle that start kept; nodes that were
 * not bound are skipped.
 */
#include "Resource/Update/ProgressGauge.h"

namespace Resource {

bool ProgressGauge::assign(const std::string& memberName, engine::Node* node)
{
    if (memberName == "_ccbGaugeBar") {
        return bind(_bar, node, memberName);
    }
    if (memberName == "_ccbGaugePer") {
        return bind(_percent, node, memberName);
    }
    if (memberName == "_ccbGaugeByDownloadFiles") {
        return bind(_count, node, memberName);
    }
    return false;
}

void ProgressGauge::start()
{
    if (!_bar) {
        return;
    }
    _fullRect = _bar->getTextureRect();
    engine::Rect empty = _fullRect;
    empty.size.width = 0;
    _bar->setTextureRect(empty);
}

void ProgressGauge::show(float rate, const std::string& percent, const std::string& count)
{
    if (_bar) {
        engine::Rect rect = _fullRect;
        // Scaled from the kept full width, not the current one: at 200, rates of 0.5 and then 0.75
        // give 100 and 150.
        rect.size.width *= rate;
        _bar->setTextureRect(rect);
    }
    if (_percent) {
        _percent->setString(percent);
    }
    if (_count) {
        _count->setString(count);
    }
}

} // namespace Resource
