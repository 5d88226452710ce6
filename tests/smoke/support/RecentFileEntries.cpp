/*
 * Drives a frame's File menu with simulated input to list its recent-file items or click one. Both
 * functions wait for the menu to show before they read it, because RecentFileEntries keeps only
 * items shown whole. Input that could not be sent is recorded in the notes and does not stop the
 * walk.
 */
#include "RecentFileEntries.h"

#include <chrono>
#include <cstdio>

namespace {

// A menu that took the click on its item closes within this.
const std::chrono::milliseconds kMenuClosesWithin(1500);
// Counts the first click too, so the waits for the menu to close add up to at most 5 x 1500 ms =
// 7.5 s.
const int kMostTries = 5;

} // namespace

std::vector<std::string> RecentFileEntriesOnOpeningMenu(CWnd& frame, UINT firstId, UINT lastId, SmokeWalkNotes& notes,
                                                        const char* picture)
{
    const auto menuOpen = [&frame] { return WxIsMenuShown(&frame, "File") != FALSE; };
    notes.Note(WxClickMenuTitle(&frame, "File"));
    WaitForProgram(menuOpen);
    std::vector<std::string> entries = RecentFileEntries(frame, firstId, lastId);
    notes.Stage(picture);
    notes.Note(WxPressKey(VK_ESCAPE));
    WaitForProgram([&menuOpen] { return !menuOpen(); });
    return entries;
}

BOOL ChooseRecentFile(CWnd& frame, UINT firstId, UINT lastId, size_t index, std::vector<std::string>& shown,
                      SmokeWalkNotes& notes, const char* picture, const std::function<bool()>& chosen)
{
    const auto menuOpen = [&frame] { return WxIsMenuShown(&frame, "File") != FALSE; };
    if (!menuOpen())
        notes.Note(WxClickMenuTitle(&frame, "File"));
    WaitForProgram(menuOpen);
    // A list filled by an earlier call is used as it stands, so `index` then refers to that
    // reading and no new picture is taken.
    if (shown.empty()) {
        shown = RecentFileEntries(frame, firstId, lastId);
        notes.Stage(picture);
    }
    if (shown.size() <= index) {
        std::fprintf(stderr, "smoke action: the File menu shows no recent-file entry %zu\n", index + 1);
        return FALSE;
    }
    // Drops the mnemonic mark, so "&1 a" is clicked as "1 a"; substr throws on an empty entry.
    const std::string item = shown[index].substr(1);
    for (int tries = 0; tries < kMostTries; ++tries) {
        if (tries > 0)
            std::fprintf(stderr, "smoke action: the File menu stayed open %lld ms after the click on \"%s\"; "
                         "clicked again\n", static_cast<long long>(kMenuClosesWithin.count()), item.c_str());
        if (!menuOpen())
            notes.Note(WxClickMenuTitle(&frame, "File"));
        notes.Note(WxClickMenuItem(&frame, "File", item.c_str()));
        // Only a wait that ends with the menu still open and no effect seen leads to another
        // click.
        if (!WaitForProgram([&] { return chosen() || !menuOpen(); }, kMenuClosesWithin))
            continue;
        // The menu took the click: its effect may come late, but the item
        // must not be chosen twice.
        if (WaitForProgram(chosen))
            return TRUE;
        std::fprintf(stderr, "smoke action: the click on \"%s\" closed the File menu with no effect in time\n",
                     item.c_str());
        return FALSE;
    }
    std::fprintf(stderr, "smoke action: the File menu stayed open after %d clicks on \"%s\"\n", kMostTries,
                 item.c_str());
    return FALSE;
}
