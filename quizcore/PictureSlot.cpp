/*
 * Spells the names that come from a slot number: its control and its pictures' sub-folder.
 */
#include "PictureSlot.h"

std::string ControlNameOf(TPictureSlot slot)
{
    return "Image" + std::to_string(static_cast<int>(slot));
}

std::string_view FolderOf(TPictureSlot slot)
{
    static constexpr std::array<std::string_view, 4> Folders{"0", "1", "2", "3"};
    return Folders[static_cast<size_t>(slot) - 1];
}
