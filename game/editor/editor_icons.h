// The editor's names of the element kinds and the pictures of a record: its kind's icon, a
// smaller second picture for some kinds (a chest's or monolith's content, the chip colour of
// wings, trans and crystal), its link-flag text and its list number; and the table of the
// per-frame count of the link-flag groups marked "+" that every "trans" record carries.
#pragma once

#include <string>

struct EditorRecord;

// Mode 1 the icon node's name, any other mode the kind name; empty for a code not in the table.
std::string E_KindName(int mode, int id, int add, int num, int skin);
std::string E_KindNameOf(int mode, int id, int add, int num, int skin);

// The pictures of a record under its holder, made anew.
void E_BuildRecordPictures(EditorRecord& r);

// Elements marked "+" per link-flag group over the whole level (counted by the model,
// E_CountFlagGroups); groups outside 0..99 go uncounted.
inline constexpr int kFlagGroupCounts = 100;
extern int E_FlagGroupCount[kFlagGroupCounts];
// The count of a group, 0 outside the table.
int E_FlagGroupCountOf(int group);
