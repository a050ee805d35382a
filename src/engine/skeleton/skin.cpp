/*
 * Keeps a list of attachments for each slot, and beside it the order in which they came, as pairs
 * of slot and index. Nothing is removed or moved within a list, so those pairs stay valid.
 */
#include "engine/skeleton/skin.hpp"

#include <algorithm>

namespace Engine {

void Skin::Add(std::size_t slot, const Attachment& attachment)
{
    // Only ever grows: with 3 slots held, adding to slot 5 makes 6, and adding to slot 1 leaves 3.
    _slots.resize(std::max(_slots.size(), slot + 1));
    std::vector<Attachment>& attachments = _slots[slot];
    if (const auto same = std::ranges::find(attachments, attachment.name, &Attachment::name);
        same != attachments.end()) {
        *same = attachment;
    } else {
        // The size before the push is the index that the new attachment gets.
        _order.emplace_back(slot, attachments.size());
        attachments.push_back(attachment);
    }
}

void Skin::Add(const Skin& other)
{
    other.ForEachAttachment([this](std::size_t slot, const Attachment& attachment) { Add(slot, attachment); });
}

void Skin::ForEachAttachment(FunctionRef<void(std::size_t slot, const Attachment& attachment)> visit) const
{
    for (const auto& [slot, index] : _order) {
        visit(slot, _slots[slot][index]);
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
