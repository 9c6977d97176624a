#pragma once

#include "engine/skeleton/AttachmentData.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// A named set of attachments, each stored under its slot and its name. The skin named "default"
// holds what the setup pose shows.
class Skin {
public:
    explicit Skin(std::string name) : _name(std::move(name)) {}

    const std::string& getName() const { return _name; }

    // Stores the attachment under the slot and its name, replacing one already there.
    void addAttachment(int slotIndex, AttachmentData attachment);
    // The attachment of that name for the slot; null when the skin has none.
    const AttachmentData* getAttachment(int slotIndex, std::string_view name) const;
    std::size_t getAttachmentCount() const { return _attachments.size(); }

private:
    std::string _name;
    std::map<std::pair<int, std::string>, AttachmentData> _attachments;
};

} // namespace engine
