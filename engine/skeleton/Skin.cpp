/*
 * Keeps attachments in a map keyed by slot index and name together, so two slots may use the same
 * name.
 */
#include "engine/skeleton/Skin.h"

namespace engine {

void Skin::addAttachment(int slotIndex, AttachmentData attachment)
{
    // Copies the name before the attachment holding it is moved from.
    std::pair<int, std::string> key(slotIndex, attachment.name);
    _attachments.insert_or_assign(std::move(key), std::move(attachment));
}

const AttachmentData* Skin::getAttachment(int slotIndex, std::string_view name) const
{
    auto found = _attachments.find(std::pair<int, std::string>(slotIndex, std::string(name)));
    if (found == _attachments.end()) {
        return nullptr;
    }
    return &found->second;
}

} // namespace engine
