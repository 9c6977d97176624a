#pragma once

#include "Connection/ConnectableLayer.h"
#include "Debug/BattleExt/TestCommandPickerObjective.h"

#include "engine/base/Geometry.h"

#include <string>

// (Skeleton interface: the picker's owner completes it; the test battle layer relies on these.)
// The command test's list of every command of the battle's command master, in place of the party
// panel: a tapped row gives its command to every test character.
class TestCommandPicker : public ConnectableLayer {
public:
    static constexpr int kTag = 10000;

    ENGINE_CREATE_FUNC(TestCommandPicker)
    ~TestCommandPicker() override;

    bool init() override;

    // Not owned.
    void setObserver(TestCommandPickerObjective* observer) { _observer = observer; }
    TestCommandPickerObjective* getObserver() const { return _observer; }

    // Lays out the list and its header for the size and selects the first row.
    virtual void setupTableView(const engine::Size& size);
    // An animated scroll of the list; nothing without the list.
    virtual void setTableContentOffset(const engine::Vec2& offset);
    // The list's scroll offset, (0, 0) without the list.
    virtual engine::Vec2 getTableContentOffset() const;

    std::string getDumpClassName() const override { return "TestCommandPicker"; }

private:
    TestCommandPickerObjective* _observer = nullptr;
};
