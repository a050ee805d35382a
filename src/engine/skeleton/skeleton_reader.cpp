/*
 * Turns the parsed nodes of a skeleton's file into bones, slots, skins and clips, and stops at the
 * first fault. The sections refer to one another by name, and each reference becomes an index by a
 * search of the file itself, not of what has been read so far, so the public readers may be called
 * in any order. An index is the entry's place in its section, so the vectors must keep the file's
 * order.
 */
#include "engine/skeleton/skeleton_reader.hpp"

#include "engine/assets/content_reader.hpp"

#include <fmt/core.h>

namespace Engine {
namespace {

/// The name of an attachment that is given none, which is also what a slot shows unless it is told otherwise.
constexpr const char* MainAttachment = "main";
// RequireAttachment accepts this name even when no skin has it.
constexpr const char* NoAttachment = "none";

// Rejects a misspelt field, which would otherwise go unnoticed, since the readers look fields up
// by name and treat a missing optional one as left out.
void AllowFields(const Node& map, std::initializer_list<std::string_view> fields)
{
    for (const Node::Entry& entry : map.Entries()) {
        if (std::ranges::find(fields, entry.key.Text()) == fields.end()) {
            std::string known;
            for (const std::string_view field : fields) {
                known.append(" ").append(field);
            }
            Detail::FailUnknown(entry.key, "field", known);
        }
    }
}

/// The entries under a field that may be left out.
const std::vector<Node::Entry>& EntriesOf(const Node& map, std::string_view field)
{
    // Static, since the returned reference must outlive this call.
    static const Node nothing;
    const Node* value = map.Find(field);
    return (value ? *value : nothing).Entries();
}

// The fallback stands in only for a missing field. One that is present is always read, so a
// malformed value is not replaced by the fallback.
template <class T>
T ReadOr(const Node& map, std::string_view field, T fallback, const ContentContext& context)
{
    const Node* value = map.Find(field);
    return value ? ReadContent<T>(*value, context) : fallback;
}

// Searches in file order, so among the keys 'hip', 'leg' and 'foot' the name 'foot' gives 2. The
// failure is reported at the name that refers, not at the section searched.
std::size_t IndexIn(const Node& map, const Node& name, std::string_view what)
{
    const auto& entries = map.Entries();
    const auto found =
        std::ranges::find_if(entries, [&](const auto& entry) { return entry.key.Text() == name.Text(); });
    if (found == entries.end()) {
        name.Fail(fmt::format("there is no {} '{}'", what, name.Text()));
    }
    return static_cast<std::size_t>(found - entries.begin());
}

// A key exactly at the end is accepted: with a duration of 2 seconds, a last key at 2 passes and
// one at 2.5 fails.
template <class T>
Keyframes<T> ReadKeys(const Node& owner, std::string_view field, Seconds duration, const ContentContext& context)
{
    auto keys = ReadOr(owner, field, Keyframes<T>{}, context);
    if (keys.End() > duration) {
        owner.At(field).Fail(fmt::format("the last key of '{}' lies beyond the animation's end", field));
    }
    return keys;
}

} // namespace

// Keeps only references, so the file's node and the context must outlive the reader.
SkeletonReader::SkeletonReader(const Node& file, const ContentContext& context) : _file(file), _context(context)
{
    AllowFields(file, {"bones", "slots", "skins", "animations"});
}

std::vector<BoneData> SkeletonReader::ReadBones() const
{
    std::vector<BoneData> bones;
    for (const auto& [name, bone] : _file.At("bones").Entries()) {
        AllowFields(bone, {"parent", "pivot"});
        std::optional<std::size_t> parent;
        if (const Node* parentName = bone.Find("parent")) {
            parent = BoneIndex(*parentName);
            // `bones.size()` is the index of the bone being read: for the third it is 2, so only
            // parents 0 and 1 pass. This also rules out a bone that is its own parent, and cycles,
            // and lets one pass from front to back meet parents before children.
            if (*parent >= bones.size()) {
                parentName->Fail(fmt::format("the parent '{}' must come before its child", parentName->Text()));
            }
        }
        bones.push_back({name.Text(), parent, ReadOr(bone, "pivot", Vec2(0.0F), _context)});
    }
    return bones;
}

std::vector<SlotData> SkeletonReader::ReadSlots() const
{
    std::vector<SlotData> slots;
    for (const auto& [name, slot] : _file.At("slots").Entries()) {
        AllowFields(slot, {"bone", "shows"});
        const Node* shown = slot.Find("shows");
        if (shown) {
            RequireAttachment(name, *shown);
        }
        // Without 'shows' the slot gets 'main' unchecked, so it is no fault if no skin has a
        // 'main' for it.
        slots.push_back({name.Text(), BoneIndex(slot.At("bone")), shown ? shown->Text() : MainAttachment});
    }
    return slots;
}

std::vector<Skin> SkeletonReader::ReadSkins() const
{
    const Node& section = _file.At("skins");
    // `SkeletonData::DefaultSkin` gets this skin by name and throws without it, so its absence is
    // reported here, while the file is being read.
    if (!section.Find("default")) {
        section.Fail("the skin 'default' is missing");
    }
    std::vector<Skin> skins;
    for (const auto& [name, attachments] : section.Entries()) {
        // The reference holds for this round only, as the next `emplace_back` may move the skins.
        Skin& skin = skins.emplace_back(name.Text());
        for (const Node& item : attachments.Items()) {
            AllowFields(item, {"slot", "name", "sprite", "at", "mirror"});
            const std::size_t slot = SlotIndex(item.At("slot"));
            const Attachment attachment{
                .name = ReadOr<std::string>(item, "name", MainAttachment, _context),
                .sprite = ReadContent<Sprite>(item.At("sprite"), _context),
                .position = ReadContent<Vec2>(item.At("at"), _context),
                .mirrored = ReadOr(item, "mirror", false, _context),
            };
            // `Skin::Add` would silently replace the earlier attachment, so a duplicate has to be
            // caught before the call.
            if (skin.Find(slot, attachment.name)) {
                item.Fail(fmt::format("the skin already has '{}' in this slot", attachment.name));
            }
            skin.Add(slot, attachment);
        }
    }
    return skins;
}

std::vector<SkeletonClip> SkeletonReader::ReadClips() const
{
    std::vector<SkeletonClip> clips;
    for (const auto& [name, description] : EntriesOf(_file, "animations")) {
        clips.push_back(ReadClip(name.Text(), description));
    }
    return clips;
}

SkeletonClip SkeletonReader::ReadClip(const std::string& name, const Node& description) const
{
    AllowFields(description, {"duration", "fade", "bones", "slots"});
    SkeletonClip clip;
    clip.name = name;
    clip.duration = ReadContent<Seconds>(description.At("duration"), _context);
    // Passing the clip's own value as the fallback keeps the default that SkeletonClip sets.
    clip.fade = ReadOr(description, "fade", clip.fade, _context);
    // Zero is refused too. This comes before any keys are read, because ReadKeys measures them
    // against the duration.
    if (clip.duration <= Seconds::zero()) {
        description.At("duration").Fail("the duration must be above zero");
    }

    for (const auto& [bone, keys] : EntriesOf(description, "bones")) {
        AllowFields(keys, {"move", "rotate", "scale"});
        clip.bones.push_back({
            .bone = BoneIndex(bone),
            .move = ReadKeys<Vec2>(keys, "move", clip.duration, _context),
            .rotate = ReadKeys<float>(keys, "rotate", clip.duration, _context),
            .scale = ReadKeys<Vec2>(keys, "scale", clip.duration, _context),
        });
    }
    for (const auto& [slot, keys] : EntriesOf(description, "slots")) {
        AllowFields(keys, {"show", "alpha"});
        clip.slots.push_back({
            .slot = SlotIndex(slot),
            .show = ReadKeys<std::string>(keys, "show", clip.duration, _context),
            .alpha = ReadKeys<float>(keys, "alpha", clip.duration, _context),
        });
        // Goes through the nodes a second time, because a failure must be reported at the node of
        // the name at fault.
        for (const Node::Entry& key : EntriesOf(keys, "show")) {
            RequireAttachment(slot, key.value);
        }
    }
    return clip;
}

std::size_t SkeletonReader::BoneIndex(const Node& name) const
{
    return IndexIn(_file.At("bones"), name, "bone");
}

std::size_t SkeletonReader::SlotIndex(const Node& name) const
{
    return IndexIn(_file.At("slots"), name, "slot");
}

// Passes if at least one skin, whichever it is, has the attachment for this slot. An item without
// a name counts as 'main', and this must agree with the fallback in ReadSkins.
void SkeletonReader::RequireAttachment(const Node& slot, const Node& name) const
{
    const auto matches = [&](const Node& item) {
        return item.At("slot").Text() == slot.Text() &&
               ReadOr<std::string>(item, "name", MainAttachment, _context) == name.Text();
    };
    const auto hasIt = [&](const Node::Entry& skin) { return std::ranges::any_of(skin.value.Items(), matches); };
    if (name.Text() != NoAttachment && std::ranges::none_of(_file.At("skins").Entries(), hasIt)) {
        name.Fail(fmt::format("no skin has '{}' for the slot '{}'", name.Text(), slot.Text()));
    }
}

} // namespace Engine
