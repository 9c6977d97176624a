#pragma once

class TestCommandPicker;

// Hears that a picker wants to be rebuilt (after it stored a fresh command master). The test
// battle layer answers it.
class TestCommandPickerObjective {
public:
    virtual ~TestCommandPickerObjective() = default;
    virtual void reloadPicker(TestCommandPicker* picker) = 0;
};
