#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBoxDelegate.h"

#include <string>
#include <vector>

class TestBattleEditBox;

namespace DebugDataVersionDown {

// The full-screen tool the resource menu lays over itself to move the stored resource data version
// and the master-data version back, so the next start-up fetches the data again. A version is
// stored when its box's editing ends or one of its two buttons sets the box.
class Layer : public engine::Layer, public engine::EditBoxDelegate {
public:
    static constexpr int kResourceId = 100;
    static constexpr int kMasterId = 101;
    static constexpr const char* kDataVersionKey = "dataVersion";
    static constexpr int kMaxLength = 20;

    // One version row. The box is the layer's child, not owned here.
    struct Set {
        int id = 0;
        std::string title;
        std::string initialValue;
        std::string resetValue;
        std::string resetSuffix;
        std::string currentValue;
        float xOffset = 0.0f;
        float yOffset = 0.0f;
        TestBattleEditBox* editBox = nullptr;
    };

    ENGINE_CREATE_FUNC(Layer)

    Layer() = default;
    ~Layer() override;

    bool init() override;
    void onEnter() override;

    bool getSet(Set& set, int id) const;
    const std::vector<Set>& getSets() const { return _sets; }

    TestBattleEditBox* createEditBox(const engine::Rect& rect, int tag, const std::string& title);
    void createUIBySet(Set& set);
    void initUI();

    void onInitButton(engine::Ref* sender, engine::Control::EventType event);
    void onResetButton(engine::Ref* sender, engine::Control::EventType event);
    void onBackButton(engine::Ref* sender, engine::Control::EventType event);

    void editBoxEditingDidEnd(engine::EditBox* editBox) override;
    void editBoxReturn(engine::EditBox* /*editBox*/) override {}

    // The value up to and including its last "." followed by the suffix; the suffix alone for a
    // value without ".".
    static std::string makeResetValue(const std::string& value, const std::string& suffix);

    std::string getDumpClassName() const override { return "DebugDataVersionDown::Layer"; }

private:
    void putValue(engine::Ref* sender, bool initial);

    std::vector<Set> _sets;
};

} // namespace DebugDataVersionDown
