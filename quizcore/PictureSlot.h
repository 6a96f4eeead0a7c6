#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The quiz window's four picture places and everything named after them: the control that shows
// a slot, the folder of the seeds' own pictures for it, and tables with one entry per slot.

// The quiz window's four picture places, shown by Image1..Image4.
enum TPictureSlot : int32_t { psSlot1 = 1, psSlot2 = 2, psSlot3 = 3, psSlot4 = 4 };

// Every slot in loading order, slot 1 first.
inline constexpr std::array<TPictureSlot, 4> PictureSlots{psSlot1, psSlot2, psSlot3, psSlot4};

// The slot a user names by its number 1..4; nothing for any other number.
constexpr std::optional<TPictureSlot> PictureSlotOf(int number)
{
    if (number < psSlot1 || number > psSlot4)
        return std::nullopt;
    return static_cast<TPictureSlot>(number);
}

// The slot's place in a table of four with slot 1 first, for tables that are not TSlotTable.
constexpr size_t IndexOf(TPictureSlot slot)
{
    return static_cast<size_t>(slot) - 1;
}

// The control that shows the slot in both editions: "Image1".."Image4".
std::string ControlNameOf(TPictureSlot slot);

// The sub-folder of the picture folder that holds the seeds' own pictures for the slot: "0".."3".
std::string_view FolderOf(TPictureSlot slot);

// One entry per slot, read and written by slot; iterates in slot order.
template <typename T>
struct TSlotTable {
    std::array<T, 4> Items{};

    T& operator[](TPictureSlot slot) { return Items[IndexOf(slot)]; }
    const T& operator[](TPictureSlot slot) const { return Items[IndexOf(slot)]; }
    auto begin() { return Items.begin(); }
    auto end() { return Items.end(); }
    auto begin() const { return Items.begin(); }
    auto end() const { return Items.end(); }
    bool operator==(const TSlotTable&) const = default;
};
