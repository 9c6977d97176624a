#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <string>

namespace Resource {

// The gauge both download screens bind from their layouts: the bar ("_ccbGaugeBar", whose texture
// width shows the rate), the percentage ("_ccbGaugePer") and the count ("_ccbGaugeByDownloadFiles").
class ProgressGauge {
public:
    // Keeps the node as the member when the name is one of the gauge's and the node of its kind;
    // false otherwise (a wrong kind with a log line).
    bool assign(const std::string& memberName, engine::Node* node);
    // Keeps the bar's full texture rectangle and shows it empty.
    void start();
    // The bar at the rate (0 to 1) and the two texts.
    void show(float rate, const std::string& percent, const std::string& count);

    engine::Sprite* getBar() const { return _bar.get(); }
    engine::Label* getPercent() const { return _percent.get(); }
    engine::Label* getCount() const { return _count.get(); }

    // Keeps the node in the member when it is a T; false with a log line naming the member.
    template <typename T> static bool bind(engine::RefPtr<T>& member, engine::Node* node, const std::string& name)
    {
        auto* typed = dynamic_cast<T*>(node);
        if (typed == nullptr) {
            engine::Log::warning("ProgressGauge", "the layout's " + name + " is not of the expected kind");
            return false;
        }
        member = typed;
        return true;
    }

private:
    engine::RefPtr<engine::Sprite> _bar;
    engine::RefPtr<engine::Label> _percent;
    engine::RefPtr<engine::Label> _count;
    engine::Rect _fullRect;
};

} // namespace Resource
