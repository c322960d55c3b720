// The extras screen's block pages: music previews, art, wallpapers, heroes and animals. A block
// lifts under the mouse and acts on release (a track plays or stops, a picture opens in full
// view); music, art and wallpaper blocks carry a download button; heroes and animals stay closed
// until the world map shows what they belong to.
#include <boost/format.hpp>

#include "engine/core/z_config.h"
#include "engine/core/z_sound.h"
#include "engine/scene/z_node_factory.h"
#include "game/map/a18_extras.h"
#include "game/map/a18_extras_state.h"
#include "game/save/level_records.h"
#include "game/services/frame_state.h"
#include "game/services/game_keys.h"
#include "game/services/intersect_shapes.h"
#include "game/services/wide_layout.h"
#include "game/widgets/dialog_window.h"
#include "platform/system/desktop.h"

namespace {

constexpr int kMusicFadeOut = 3000;
constexpr int kMusicFadeIn = 2000;
constexpr int kHeroViewMs = 400;
constexpr int kViewMs = 500;

// Node names and a18_gx keys of one page. The shadow, cover, closed and mini names are patterns
// that get the block's id for %1%; main, shape and hint are used as they stand.
struct PageLooks {
    const char* main;
    const char* shadow;
    const char* cover;
    const char* closed;
    const char* mini;  // nullptr: none
    const char* shape;
    const char* positions;
    const char* ids;
    const char* hint;
    // Gives the blocks a download button; a page that sets it also needs a case in Download, which
    // otherwise ignores the click.
    bool download;
};
// Indexed by mode, so the rows must follow the order of the kMode constants. The first row stays
// empty because the levels page is not built from blocks.
const PageLooks kLooks[kExtrasModes] = {
    {},
    {"a18_blocks_main", "a18_blocks_shadow", "a18_blocks_cover", "a18_blocks_closed", nullptr, "a18_block_common",
     "mus_block_pos", "mus_names", "empty", true},
    {"a18_art_block_main", "a18_art_block_shadow", "a18_art_block_cover", "a18_art_block_mini_%1%_c",
     "a18_art_block_mini_%1%", "a18_block_common", "art_block_pos", "art_names", "a18_art_block_closedshow", true},
    {"a18_wall_block_main", "a18_wall_block_shadow", "a18_wall_block_cover", "a18_wall_block_mini_%1%_c",
     "a18_wall_block_mini_%1%", "a18_block_common", "wall_block_pos", "wall_names", "a18_wall_block_closedshow", true},
    {"a18_heroes_block_main", "a18_heroes_block_shadow_%1%", "a18_heroes_block_cover_%1%", "empty",
     "a18_heroes_block_mini_%1%", "a18_block_heroes", "heroes_block_pos", "heroes_names",
     "a18_heroes_block_closedshow", false},
    {"a18_animals_block_main", "a18_animals_block_shadow_%1%", "a18_animals_block_cover_%1%", "empty",
     "a18_animals_block_mini_%1%", "a18_block_heroes", "animals_block_pos", "animals_names",
     "a18_animals_block_closedshow", false},
};

z_engine::NodePtr Named(const char* pattern, const std::string& id) { return DialogNode(ExtrasName(pattern, id)); }

void Place(const z_engine::NodePtr& node, float x, float y) {
    if (node) node->SetPosition(x, y, true);
}

// Builds a page's nodes from its row in kLooks and its entries in a18_gx. Each block is a
// container at a fixed place with a main node inside, which carries the pictures, icons and text.
// Hovering moves the main node within the container, so the block's own position never changes.
void BuildPage(int m) {
    const PageLooks& looks = kLooks[m];
    BlockPage& page = Extras.block_pages[m];
    page = BlockPage{};
    page.count = Extras.block_counts[m];
    Extras.hints[m] = DialogNode(looks.hint);
    const char* src_keys[kExtrasModes] = {nullptr, "mus_src_path", "art_src_path", "wall_src_path", nullptr, nullptr};
    if (src_keys[m]) page.src_path = ExtrasString(src_keys[m], 0);
    for (int i = 0; i < page.count; ++i) {
        BlockSlot& b = page.blocks[i];
        // Lua lists count from 1, so block 0 takes entry 1; index 0 would ask for the whole list.
        b.position = ExtrasVector(looks.positions, i + 1);
        b.id = ExtrasString(looks.ids, i + 1);
        b.main = DialogNode(looks.main);
        b.shadow = Named(looks.shadow, b.id);
        b.cover = Named(looks.cover, b.id);
        ExtrasFx(b.cover, "noalpha");
        b.shape = looks.shape;
        AddDialogChild(b.main, b.shadow);
        AddDialogChild(b.main, b.cover);
        Place(b.main, 0, 0);
        b.container = DialogNode("empty");
        AddDialogChild(b.container, b.main);
        AddDialogChild(Extras.pages[m], b.container);
        b.closed_picture = Named(looks.closed, b.id);
        AddDialogChild(b.main, b.closed_picture);
        if (b.closed_picture) b.closed_picture->SetVisible(false);
        if (m == kModeMusic) {
            b.track = b.id;
            b.file_1 = ExtrasString("mus_files", i + 1);
        } else if (m == kModeArt) {
            b.file_1 = ExtrasString("art_files_1920", i + 1);
        } else if (m == kModeWall) {
            b.file_1 = ExtrasString("wall_files_1920", i + 1);
            b.file_2 = ExtrasString("wall_files_1400", i + 1);
        }
        if (looks.mini) {
            b.mini = Named(looks.mini, b.id);
            AddDialogChild(b.main, b.mini);
        }
        if (looks.download) {
            b.has_download = true;
            b.download = DialogNode("a18_download_main");
            b.download_cover = DialogNode("a18_download_cover");
            AddDialogChild(b.main, b.download);
            AddDialogChild(b.main, b.download_cover);
            ExtrasFx(b.download_cover, "noalpha");
        }
        if (m == kModeMusic) {
            b.play_icon = DialogNode("a18_mus_block_play");
            b.pause_icon = DialogNode("a18_mus_block_pause");
            ExtrasFx(b.pause_icon, "noalpha");
            b.name_text = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>(
                (boost::format("nt_a18_mus_block_name_%1%") % (i + 1)).str());
            AddDialogChild(b.main, b.play_icon);
            AddDialogChild(b.main, b.pause_icon);
            AddDialogChild(b.main, b.name_text);
        }
        Place(b.container, b.position.x, b.position.y);
        // This comes after the mini picture is made, since A18_CloseBlock puts its effect on that
        // node and ExtrasFx silently skips a null one. The lock is read once, while the page is
        // built, so later progress shows at the next opening of the window.
        if ((m == kModeHeroes || m == kModeAnimals) && A18_IsLocked(m, b.id)) {
            A18_CloseBlock(m, i);
            if (b.shadow) b.shadow->SetVisible(false);
        }
    }
}

// Raises a block by 3 up and left. The shadow is a child of the main node, so its +3 cancels the
// parent's -3 and it stays where it was while the block seems to float above it.
void Lift(BlockSlot& b) {
    Place(b.shadow, 3, 3);
    Place(b.main, -3, -3);
}

void Rest(BlockSlot& b) {
    Place(b.shadow, 0, 0);
    Place(b.main, 0, 0);
}

// Passes no index: the functions called here take the block from page.hovered, which
// A18_BlocksInput has just set.
void Act(int m) {
    switch (m) {
        case kModeMusic: A18_ToggleMusic(); break;
        case kModeArt: A18_ArtFullView(true); break;
        case kModeWall: A18_WallFullView(true); break;
        case kModeHeroes: A18_HeroFullView(true); break;
        case kModeAnimals: A18_AnimalFullView(true); break;
        default: break;
    }
}

// Takes the index as an argument because a pointer on a download button does not mark its block as
// hovered.
void Download(int m, int index) {
    switch (m) {
        case kModeMusic: A18_DownloadMusic(index); break;
        case kModeArt: A18_DownloadArt(index); break;
        case kModeWall: A18_DownloadWall(index); break;
        default: break;
    }
}

void SwapIcons(BlockSlot& b, bool playing) {
    ExtrasFx(b.play_icon, playing ? "fadeout_300" : "fadein_300");
    ExtrasFx(b.pause_icon, playing ? "fadein_300" : "fadeout_300");
}

// The view of the hovered block with its title and text (heroes and animals).
z_engine::NodePtr TextView(const std::string& node, const std::string& title, const std::string& text) {
    z_engine::NodePtr view = DialogNode(node);
    auto t = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>("a18_nt_heroes_full_title");
    auto body = z_engine::NodeFactory::Instance().GetNodeAs<z_engine::TextNode>("a18_nt_heroes_full_text");
    if (t) t->SetText(title);
    if (body) body->SetText(text);
    AddDialogChild(view, t);
    AddDialogChild(view, body);
    return view;
}

// Null when no block is under the pointer, as hovered is -1 then; the callers open no view in that
// case.
const BlockSlot* Hovered(int m) {
    const BlockPage& page = Extras.block_pages[m];
    return page.hovered >= 0 && page.hovered < page.count ? &page.blocks[page.hovered] : nullptr;
}

}  // namespace

void A18_BuildMusic() { BuildPage(kModeMusic); }
void A18_BuildArt() { BuildPage(kModeArt); }
void A18_BuildWall() { BuildPage(kModeWall); }
void A18_BuildHeroes() { BuildPage(kModeHeroes); }
void A18_BuildAnimals() { BuildPage(kModeAnimals); }

// An id missing from the tables, and any mode but heroes and animals, counts as unlocked.
bool A18_IsLocked(int mode, const std::string& id) {
    const auto object = [](int i) { return PlayerProfile.feat_objects[i] != 0; };
    const auto anim = [](int i) { return PlayerProfile.feat_anim[i] != 0; };
    if (mode == kModeHeroes) {
        const struct {
            const char* id;
            int a, b;
        } heroes[] = {{"h02", 25, 26}, {"h03", 27, 28}, {"h04", 29, 30}, {"h05", 31, 32}, {"h06", 33, 34}, {"h07", 35, 36}};
        // A hero opens when either of its two objects is set: h02 stays locked only while
        // feat_objects[25] and feat_objects[26] are both 0.
        for (const auto& h : heroes)
            if (id == h.id) return !object(h.a) && !object(h.b);
        return false;
    }
    if (mode == kModeAnimals) {
        const struct {
            const char* id;
            bool is_anim;
            int entry;
        } animals[] = {{"birds", true, 3}, {"cerber", false, 15}, {"dragon", true, 2}, {"eyes", true, 4},
                       {"snake", false, 16}, {"fishes", true, 5}, {"kingeye", true, 6}, {"kingfish", true, 7}};
        // The is_anim flag picks the array: dragon looks at feat_anim[2], cerber at
        // feat_objects[15].
        for (const auto& a : animals)
            if (id == a.id) return a.is_anim ? !anim(a.entry) : !object(a.entry);
    }
    return false;
}

// Marks a block closed, which makes A18_BlocksInput skip its hover and click, and changes the look
// of its mini picture. Indices out of range are ignored.
void A18_CloseBlock(int mode, int block) {
    if (mode < 0 || mode >= kExtrasModes || block < 0 || block >= kExtrasMaxBlocks) return;
    BlockSlot& b = Extras.block_pages[mode].blocks[block];
    b.closed = true;
    ExtrasFx(b.mini, "a18_block_heroes_closed");
}

// The loop first settles what lies under the pointer and plays the enter and leave effects. The
// click is handled after it, because only then is it known whether a download button or a block
// owns the pointer. The hint is stepped last on each call, even with no closed block under the
// pointer, since its fade timer advances there.
void A18_BlocksInput(int m) {
    BlockPage& page = Extras.block_pages[m];
    int download_index = -1;
    page.hovered = -1;
    bool over_closed = false;
    const int wx = ExtrasWindowX(), wy = ExtrasWindowY();
    for (int i = 0; i < page.count; ++i) {
        BlockSlot& b = page.blocks[i];
        // The hit test uses the block's resting place, not the lifted one, so the small move
        // cannot push the block out from under the pointer and make it flicker.
        const int bx = static_cast<int>(static_cast<float>(wx) + b.position.x);
        const int by = static_cast<int>(static_cast<float>(wy) + b.position.y);
        if (b.closed) {
            // A closed block only asks for the hint; the continue keeps it out of page.hovered, so
            // a click cannot open it.
            if (IntersectShapes::Hit("common", b.shape, bx, by)) over_closed = true;
            continue;
        }
        bool over_download = false;
        if (b.has_download && b.download) {
            const hgeVector at = b.download->GetPosition();
            const int dx = static_cast<int>(at.x) + bx, dy = static_cast<int>(at.y) + by;
            over_download = IntersectShapes::Hit("common", "a18_download", dx, dy);
            if (over_download) {
                download_index = i;
                SetFrameCursor("cursor_hand");
                if (!b.download_hovered) {
                    ExtrasSound("menu_cover");
                    b.download_hovered = true;
                    ExtrasFx(b.download_cover, "app_alpha_200");
                }
            } else if (b.download_hovered) {
                b.download_hovered = false;
                ExtrasFx(b.download_cover, "dis_alpha_200");
            }
        }
        // The download button wins over its block: while the pointer is on it, the block counts as
        // left and settles back down.
        if (!over_download && IntersectShapes::Hit("common", b.shape, bx, by)) {
            SetFrameCursor("cursor_hand");
            page.hovered = i;
            if (!b.hovered) {
                ExtrasSound("menu_cover");
                b.hovered = true;
                ExtrasFx(b.cover, "a7_levels_spot_cover_app");
                Lift(b);
            }
        } else if (b.hovered) {
            b.hovered = false;
            ExtrasFx(b.cover, "a7_levels_spot_cover_dis");
            Rest(b);
        }
    }
    if (download_index == -1) {
        if (page.hovered == -1) {
            page.pressed = false;
        } else {
            BlockSlot& b = page.blocks[page.hovered];
            if (!page.pressed && key_click.IsPressed()) {
                ExtrasSound("menu_up");
                page.pressed = true;
                Rest(b);
            }
            // The action hangs on the release; pressed only keeps the sinking from being repeated
            // while the button is held. The block is lifted again first, as it is still under the
            // pointer.
            if (key_click.IsReleased()) {
                page.pressed = false;
                Lift(b);
                Act(m);
            }
        }
    } else if (key_click.IsReleased()) {
        ExtrasSound("menu_up");
        Download(m, download_index);
    }
    ExtrasHintStep(over_closed);
}

// The hovered block decides. If track 2 plays and block 2 is hovered, the map music returns and
// playing_track becomes -1; if block 5 is hovered, block 2 gets its play icon back, the track of
// block 5 starts and playing_track becomes 5.
void A18_ToggleMusic() {
    BlockPage& page = Extras.block_pages[kModeMusic];
    const int t = page.hovered;
    if (t < 0 || t >= page.count) return;
    if (Extras.playing_track == t) {
        SwapIcons(page.blocks[t], false);
        z_engine::SoundManager::PlayMusic("music_map", kMusicFadeOut, kMusicFadeIn);
        Extras.playing_track = -1;
        return;
    }
    if (Extras.playing_track >= 0 && Extras.playing_track < page.count) SwapIcons(page.blocks[Extras.playing_track], false);
    z_engine::SoundManager::PlayMusic(page.blocks[t].track, kMusicFadeOut, kMusicFadeIn);
    SwapIcons(page.blocks[t], true);
    Extras.playing_track = t;
}

void A18_LeaveMusic() {
    if (Extras.playing_track == -1) return;
    // A18_ToggleMusic works on the hovered block, so the playing one is made hovered to reach its
    // stop branch.
    Extras.block_pages[kModeMusic].hovered = Extras.playing_track;
    A18_ToggleMusic();
}

void A18_ArtFullView(bool open) {
    if (!open) return ExtrasCloseFullView(kViewMs);
    const BlockSlot* b = Hovered(kModeArt);
    if (b) ExtrasOpenFullView(Named("a18_art_full_%1%", b->id), kViewMs);
}

// Full screen compares the desktop's ratio with 1.4: 1024 by 768 gives 1.33 and is near, 1920 by
// 1080 gives 1.78 and is not. If the desktop cannot be read, the answer is yes. In a window the
// width alone decides, 1024 or 800.
bool A18_DisplayIsNear43() {
    if (EngineConfig::fullscreen) {
        platform::DesktopMetrics d;
        if (!platform::GetDesktopMetrics(d) || d.desktop_height <= 0) return true;
        return static_cast<float>(d.desktop_width) / static_cast<float>(d.desktop_height) < 1.4f;
    }
    return EngineConfig::screen_width == 1024 || EngineConfig::screen_width == 800;
}

void A18_WallFullView(bool open) {
    if (!open) return ExtrasCloseFullView(kViewMs);
    const BlockSlot* b = Hovered(kModeWall);
    // The picture for displays near 4:3 has the same name with a 2 at the end.
    if (b) ExtrasOpenFullView(Named(A18_DisplayIsNear43() ? "a18_wall_full_%1%2" : "a18_wall_full_%1%", b->id), kViewMs);
}

void A18_HeroFullView(bool open) {
    if (!open) return ExtrasCloseFullView(kHeroViewMs);
    const BlockSlot* b = Hovered(kModeHeroes);
    if (!b) return;
    // For h02 the title is the pers_names entry h02 and the text is the gx entry heroes_h02_text.
    ExtrasOpenFullView(TextView(ExtrasName("a18_heroes_full_%1%", b->id), DialogText("pers_names", b->id),
                                DialogText("gx", ExtrasName("heroes_%1%_text", b->id))),
                       kHeroViewMs);
}

void A18_AnimalFullView(bool open) {
    if (!open) return ExtrasCloseFullView(kViewMs);
    const BlockSlot* b = Hovered(kModeAnimals);
    if (!b) return;
    // Unlike the heroes, both strings come from gx: for dragon, animals_dragon_title and
    // animals_dragon_text.
    ExtrasOpenFullView(TextView(ExtrasName("a18_animals_full_%1%", b->id), DialogText("gx", ExtrasName("animals_%1%_title", b->id)),
                                DialogText("gx", ExtrasName("animals_%1%_text", b->id))),
                       kViewMs);
}
