#pragma once

#include <string>

namespace engine {

class EditBox;

// What an edit box tells its owner while the (platform's or a test's) keyboard edits it.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    // The keyboard opened on the box.
    virtual void editBoxEditingDidBegin(EditBox* /*editBox*/) {}
    // The text changed by typing; `text` is the box's new text.
    virtual void editBoxTextChanged(EditBox* /*editBox*/, const std::string& /*text*/) {}
    // The keyboard closed (after the return key, or dismissed).
    virtual void editBoxEditingDidEnd(EditBox* /*editBox*/) {}
    // The return key was pressed; heard after editBoxEditingDidEnd.
    virtual void editBoxReturn(EditBox* editBox) = 0;
};

} // namespace engine
