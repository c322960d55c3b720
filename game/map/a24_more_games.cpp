/*
 * Shows a scroll window with a button and an icon for each available sibling-title link, and hands
 * a clicked link to the browser once its form is checked. A24_Open fills g_games with the rows,
 * their places and a copy of their links, and input and clicks then work from that copy. Leaving
 * takes two steps: A24_Vanish starts the way out, and A24_Update calls A24_Close when the scroll
 * step reports the end.
 */
#include "game/map/a24_more_games.h"

#include <boost/format.hpp>

#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "game/map/a3_map_screen.h"
#include "game/save/game_data.h"
#include "game/services/dialog_shadow.h"
#include "game/services/game_links.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"
#include "platform/system/url_opener.h"

namespace {

constexpr WindowId kWindow = kWin24MoreGames;
constexpr int kRows = 5;
constexpr float kY1 = 410.0f;
constexpr float kY2 = 380.0f;

// Indexed like GameLinkRows.rows: rows 0 and 1 form the first group, 2 to 4 the second. Several
// rows share a button name, so a click is told apart by the row its callback holds.
constexpr const char* kRowButtons[kRows] = {"a24_game_s1_vld5", "a24_game_s1", "a24_game_s2", "a24_game_s2",
                                            "a24_game_s2"};

struct MoreGamesRow {
    bool present = false;
    DialogButtonPtr button;
    hgeVector at;
    z_engine::NodePtr icon;
    std::string link;
};

struct MoreGamesState {
    DialogButtonPtr ok;
    z_engine::NodePtr title;
    float center_y = 0;
    MoreGamesRow rows[kRows];
};
MoreGamesState g_games;

DialogWindow& Frame() { return DialogFrame(kWindow); }

bool Present(int row) { return GameLinkRows.rows[row].available; }

// Point k (from 1) of the positions for a group of n present rows; (0, 0) when the table lacks it.
hgeVector GroupPoint(const char* key, int n, int k) {
    // Each level is checked before it is indexed. A group of two rows reads its first point from
    // a24_moregames[key][2][1].
    hgeVector at(0, 0);
    const z_engine::LuaRef table = GameData().GetGlobal("a24_moregames");
    if (!table.IsTable()) return at;
    const z_engine::LuaRef layouts = table[key];
    if (!layouts.IsTable()) return at;
    const z_engine::LuaRef points = layouts[n];
    if (!points.IsTable()) return at;
    const z_engine::LuaRef point = points[k];
    if (point.IsTable()) z_engine::ReadLuaVector(at, point);
    return at;
}

// Places the group's present rows: point k of its layout for its count, with the y of the middle
// when the other group is empty.
void PlaceGroup(int first, int last, const char* key, int count, bool other_empty) {
    // k counts present rows and not row numbers, so the layout fills without gaps: with rows 2 and
    // 4 present, row 2 takes point 1 and row 4 point 2 of the layout for two.
    int k = 1;
    for (int row = first; row <= last; ++row) {
        if (!Present(row)) continue;
        MoreGamesRow& r = g_games.rows[row];
        r.at = GroupPoint(key, count, k);
        if (other_empty) r.at.y = g_games.center_y;
        r.button = DialogButton(kRowButtons[row], [row](z_engine::Gui::Button*) { A24_OnRow(row); });
        if (r.button) r.button->SetPosition(r.at.x, r.at.y, false);
        AddDialogChild(Frame().background, r.button);
        ++k;
    }
}

bool IsWebAddress(const std::string& link) {
    for (unsigned char c : link)
        if (c < 0x20 || c == 0x7F) return false;
    for (const char* scheme : {"http://", "https://"}) {
        const std::string s(scheme);
        if (link.size() > s.size() && link.compare(0, s.size(), s) == 0 && link[s.size()] != '/') return true;
    }
    return false;
}

}  // namespace

void A24_Open() {
    WindowRegistry::Open(kWindow);
    DialogWindow& w = Frame();
    w.background = DialogNode("win_huge_2");
    w.shadow = DialogNode("windows_shadow_old");
    if (WindowRegistry::IsOpen(kWin21MainMenu)) StartNodeFx(w.shadow, "windows_shadow_appear_instantly");
    w.logo = DialogNode("win_huge_logo");
    g_games.ok = DialogButton("a24_ok", &A24_OnOk);
    AddDialogChild(w.background, g_games.ok);
    AddDialogChild(w.background, w.logo);
    StartNodeFx(w.logo, "a35_logo_app");
    DialogScrollIn(w, kY1);
    g_games.title = DialogNode("nt_a24_title");
    AddDialogChild(w.background, g_games.title);

    const z_engine::LuaRef layout = GameData().GetGlobal("a24_moregames");
    // Must be read before PlaceGroup runs, which takes it as the y of a group standing alone.
    g_games.center_y = layout.IsTable() ? layout["center_y"].ToFloat() : 0.0f;
    for (MoreGamesRow& r : g_games.rows) r = MoreGamesRow{};
    const int n1 = (Present(0) ? 1 : 0) + (Present(1) ? 1 : 0);
    const int n2 = (Present(2) ? 1 : 0) + (Present(3) ? 1 : 0) + (Present(4) ? 1 : 0);
    PlaceGroup(0, 1, "but_s1_pos", n1, n2 == 0);
    PlaceGroup(2, 4, "but_s2_pos", n2, n1 == 0);
    // The icons come after both groups are placed, because they reuse the point PlaceGroup stored
    // in r.at.
    for (int row = 0; row < kRows; ++row) {
        if (!Present(row)) continue;
        MoreGamesRow& r = g_games.rows[row];
        r.present = true;
        r.link = GameLinkRows.rows[row].link;
        r.icon = DialogNode(std::string("a24_icon_") + GameLinkRows.rows[row].title_key);
        if (r.icon) r.icon->SetPosition(r.at.x, r.at.y, false);
        AddDialogChild(w.background, r.icon);
    }
    DialogMarkOpen(w);
    PlayDialogSound(kScrollFamily.open_sound);
}

void A24_OpenLink(int row) {
    if (row < 0 || row >= kRows) return;
    // A row that was absent at opening has an empty link, which fails the check and ends in the
    // log.
    const std::string& link = g_games.rows[row].link;
    if (!IsWebAddress(link)) {
        Z_LOGF(EngineLog::Warning, boost::format("more games: the link of row %1% is no web address; not opened") % row);
        return;
    }
    if (!platform::OpenUrlInBrowser(link))
        Z_LOGF(EngineLog::Error, boost::format("more games: can't start the browser for row %1%") % row);
}

void A24_OnRow(int row) { A24_OpenLink(row); }

void A24_OnOk(z_engine::Gui::Button*) { A24_Vanish(); }

void A24_Vanish() { DialogVanish(Frame(), kScrollFamily); }

void A24_Close() {
    // Puts the shadow flag back to the value kept in the frame, so a shadow that was already up
    // stays up.
    ShadowUp = Frame().shadow_was_up;
    if (WindowRegistry::IsOpen(kWin3Map)) A3_ShowAll();
    WindowRegistry::Close(kWindow);
}

void A24_Input() {
    // The callback gives the shared dialog code the same way out as the OK button. On false the
    // buttons get no step in this frame.
    if (!DialogInput(Frame(), "win_scrool_big", [] { A24_OnOk(nullptr); })) return;
    if (g_games.ok) g_games.ok->UpdateElement();
    for (MoreGamesRow& r : g_games.rows)
        if (r.present && r.button) r.button->UpdateElement();
}

void A24_Update() {
    if (DialogScrollStep(Frame(), kY2)) A24_Close();
}

void A24_Render() { DialogRender(Frame(), false); }
