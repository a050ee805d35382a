#include "engine/skeleton/skin.hpp"

#include <algorithm>

namespace Engine {

void Skin::Add(std::size_t slot, const Attachment& attachment)
{
    _slots.resize(std::max(_slots.size(), slot + 1));
    std::vector<Attachment>& attachments = _slots[slot];
    if (const auto same = std::ranges::find(attachments, attachment.name, &Attachment::name);
        same != attachments.end()) {
        *same = attachment;
    } else {
        attachments.push_back(attachment);
    }
}

void Skin::Add(const Skin& other)
{
    for (std::size_t slot = 0; slot < other._slots.size(); ++slot) {
        for (const Attachment& attachment : other._slots[slot]) {
            Add(slot, attachment);
        }
    }
}

const Attachment* Skin::Find(std::size_t slot, std::string_view name) const
{
    if (slot >= _slots.size()) {
        return nullptr;
    }
    const auto found = std::ranges::find(_slots[slot], name, &Attachment::name);
    return found == _slots[slot].end() ? nullptr : &*found;
}

} // namespace Engine
