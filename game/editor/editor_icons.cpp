/*
 * Translates element codes into names and builds the pictures that show a level record in the
 * editor. One table gives each kind its name and an icon pattern, which E_KindName fills in from
 * the record's numbers. E_BuildRecordPictures uses those names to fetch the icon and, depending on
 * kind and fields, a second picture and two texts. It notes in the record's attach flags which of
 * them exist and hangs these under the holder if there is one.
 */
#include "game/editor/editor_icons.h"

#include <boost/format.hpp>

#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_text_node.h"
#include "game/editor/editor_record.h"
#include "game/field/s_geom.h"

int E_FlagGroupCount[kFlagGroupCounts] = {};

namespace {

using namespace RecordField;

// What fills an icon name's %1% and %2%.
enum Fill { kNone, kAddFill, kNumFill, kNumAdd, kNumAddPlus1 };

// One element kind. The fill must match the placeholders in the icon pattern, because
// boost::format throws when it is given too many or too few arguments.
struct KindEntry {
    int id;
    const char* name;
    const char* icon;
    Fill fill;
};

// Ids must be unique, as the search stops at the first match.
constexpr KindEntry kKinds[] = {
    {1, "empty", "e_g_empty", kNone},
    {8, "cellapp", "e_g_cellapp", kNone},
    {9, "celldel", "e_g_celldel", kNone},
    {10, "cell", "e_g_cell", kNone},
    {11, "tile", "e_g_tile", kNone},
    {12, "etile", "e_g_etile", kNone},
    {13, "ehidden", "e_g_ehidden", kNone},
    {100, "chip", "e_g_chip_%1%", kAddFill},
    {101, "coin", "e_g_coin", kNone},
    {102, "lightning", "e_g_lightning_%1%", kAddFill},
    {103, "bomb", "e_g_bomb", kNone},
    {104, "megabomb", "e_g_megabomb", kNone},
    {200, "gem", "e_g_gem_%1%", kAddFill},
    {201, "chest", "e_g_chest_%1%", kNumFill},
    {202, "swordmedusa", "e_g_swordmedusa", kNone},
    {203, "key", "e_g_key_%1%", kAddFill},
    {204, "laureal", "e_g_laureal", kNone},
    {205, "extra", "e_g_extra", kNone},
    {206, "shell", "e_g_shell", kNone},
    {300, "plant", "e_g_plant", kNone},
    {301, "blackchip", "e_g_blackchip_%1%", kAddFill},
    {400, "firestone", "e_g_firestone", kNone},
    {401, "stoneel", "e_g_stoneel_%1%", kAddFill},
    {500, "wings", "e_g_wings", kNone},
    {501, "trans", "e_g_trans", kNone},
    {600, "mono", "e_g_mono_%1%_%2%", kNumAdd},
    {601, "monomega", "e_g_monomega", kNone},
    {602, "monosign", "e_g_monosign_%1%", kAddFill},
    {603, "monomedusa", "e_g_monomedusa", kNone},
    {604, "door", "e_g_door_%1%", kAddFill},
    {605, "crystal", "e_g_crystal", kNone},
    {700, "phoenix", "e_g_phoenix", kNone},
    {701, "sign", "e_g_sign_%1%", kAddFill},
    {702, "eye", "e_g_eye", kNone},
    {800, "rope", "e_g_rope_%1%", kAddFill},
    {900, "cloud", "e_g_cloud", kNone},
    {1000, "border", "e_g_border_%1%_%2%", kNumAddPlus1},
};

z_engine::NodePtr IconNode(int id, int add, int num, int skin) {
    return z_engine::NodeFactory::Instance().GetNode(E_KindName(1, id, add, num, skin));
}

// Group 3 gives "f3/+" for -1, "f3/-" for -2 and "f3/5" for 5.
std::string FlagText(int group, int value) {
    if (value == -1) return (boost::format("f%1%/+") % group).str();
    if (value == -2) return (boost::format("f%1%/-") % group).str();
    return (boost::format("f%1%/%2%") % group % value).str();
}

boost::shared_ptr<z_engine::TextNode> TextNode(const char* name) {
    return z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>(name);
}

}  // namespace

std::string E_KindName(int mode, int id, int add, int num, int skin) {
    (void)skin;
    for (const KindEntry& k : kKinds) {
        if (k.id != id) continue;
        if (mode != 1) return k.name;
        switch (k.fill) {
            case kNone: return k.icon;
            case kAddFill: return (boost::format(k.icon) % add).str();
            case kNumFill: return (boost::format(k.icon) % num).str();
            // The num comes first here: num 2 and add 5 make "e_g_mono_2_5".
            case kNumAdd: return (boost::format(k.icon) % num % add).str();
            // Border icons count their second number from 1 while add counts from 0, so num 0 and
            // add 0 make "e_g_border_0_1".
            case kNumAddPlus1: return (boost::format(k.icon) % num % (add + 1)).str();
        }
    }
    return std::string();
}

std::string E_KindNameOf(int mode, int id, int add, int num, int skin) { return E_KindName(mode, id, add, num, skin); }

// Works in two passes: the kind decides the second picture and, for trans, both texts; then the
// general flag and extra fields may replace those texts. Nothing is attached until the end, so a
// replaced text never reaches the holder.
void E_BuildRecordPictures(EditorRecord& r) {
    const LevelFileRecord& n = r.n;
    // Cleared first, so a record whose kind or fields changed keeps no picture from its former
    // state.
    r.attach_second = r.attach_flag = r.attach_extra = false;
    r.second.reset();
    r.flag_text.reset();
    r.extra_text.reset();
    r.icon = IconNode(n[kId], n[kAdd], n[kNum], n[kSkin]);
    r.icon->SetPosition(0, 0, false);

    // Sets node, place, size and attach flag together, so that r.second is never null when the
    // flag is set.
    auto second = [&](z_engine::NodePtr node, float scale, float y = 0) {
        r.second = std::move(node);
        r.second->SetPosition(0, y, false);
        r.second->SetScale(scale);
        r.attach_second = true;
    };
    auto chip = [&] { return IconNode(ElId::kChip, n[kAdd], 0, 0); };
    switch (n[kId]) {
        case ElId::kChest:
            // Only these two values of num mean that the second set of fields is shown; other
            // chests get the plain icon.
            if (n[kNum] == 2 || n[kNum] == 3) second(IconNode(n[kId2], n[kAdd2], n[kNum2], n[kSkin2]), 0.55f);
            break;
        case ElId::kWings: second(chip(), 0.7f); break;
        case ElId::kTrans:
            second(chip(), 0.7f);
            r.extra_text = TextNode("nt_e_g_extra");
            r.extra_text->SetText((boost::format("%1%") % n[kNum]).str());
            r.flag_text = TextNode("nt_e_g_flag");
            // Here the text is a group and an amount, plainly formatted: -1 stays "-1" instead of
            // becoming "+" as in FlagText.
            r.flag_text->SetText((boost::format("f%1%/%2%") % n[kAmount0] % n[kAmount1]).str());
            r.attach_flag = r.attach_extra = true;
            break;
        case ElId::kMono:
            if (n[kNum] >= 1 && n[kNum] <= 3) second(IconNode(n[kId2], n[kAdd2], n[kNum2], n[kSkin2]), 0.7f);
            break;
        case ElId::kCrystal: second(chip(), 0.7f, 10); break;
        default: break;
    }
    // The first flag pair wins: the second is shown only when the first group is below 1, and then
    // smaller and in its own colour to tell the two apart.
    if (n[kFlag0] >= 1) {
        r.flag_text = TextNode("nt_e_g_flag");
        r.flag_text->SetText(FlagText(n[kFlag0], n[kFlag1]));
        r.attach_flag = true;
    } else if (n[kFlag20] >= 1) {
        r.flag_text = TextNode("nt_e_g_flag");
        r.flag_text->SetText(FlagText(n[kFlag20], n[kFlag21]));
        r.flag_text->SetScale(0.45f);
        r.flag_text->SetColor(1, 1, 0, 1);
        r.attach_flag = true;
    }
    // For a trans this replaces the num set above, so a list number of 1 or more takes precedence.
    if (n[kExtra] >= 1) {
        r.extra_text = TextNode("nt_e_g_extra");
        r.extra_text->SetText((boost::format("%1%") % n[kExtra]).str());
        r.attach_extra = true;
    }
    // Without a holder the pictures are still made and their attach flags set, but they are left
    // unattached.
    if (!r.holder) return;
    r.holder->AddChild(r.icon, false);
    if (r.attach_second) r.holder->AddChild(r.second, false);
    if (r.attach_flag) r.holder->AddChild(r.flag_text, false);
    if (r.attach_extra) r.holder->AddChild(r.extra_text, false);
}

// The range test keeps a group such as -1 or 100 from reading outside the array.
int E_FlagGroupCountOf(int group) { return group >= 0 && group < kFlagGroupCounts ? E_FlagGroupCount[group] : 0; }
