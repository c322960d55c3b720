// The extras screen over the shipped data: the edition levels open one by one once the game is
// won, a won level asks first, the music preview gives the map music back, the wallpaper view
// picks its picture by the display, heroes open with the map's objects, and downloads copy files
// into the documents folder with unsafe names and linked folders refused.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/z_config.h"
#include "engine/core/z_sound.h"
#include "engine/core/z_string.h"
#include "game/map/a18_extras.h"
#include "game/map/a18_extras_state.h"
#include "game/save/level_records.h"
#include "game/services/window_registry.h"
#include "platform/system/desktop.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

namespace fs = std::filesystem;
using ztest::DialogRunTest;

class ExtrasTest : public DialogRunTest {
protected:
    void SetUp() override {
        DialogRunTest::SetUp();
        env_.Set("XDG_DOCUMENTS_DIR", Path("docs"));
    }
    static int Status(int r) { return gx_levels[r].status; }
    fs::path Folder() const { return fs::path(Path("docs")) / "VeldraRising_Tome2_GX"; }
    // The note names the copy: its whole path, or its start and its file's name around "..." where
    // the whole would not fit.
    static ::testing::AssertionResult NamesTheCopy(const fs::path& copy) {
        const std::string shown = z_engine::ToNarrow(Extras.download_path->GetText()), path = copy.string();
        const std::size_t cut = shown.find("...");
        if (shown == path) return ::testing::AssertionSuccess();
        if (cut != std::string::npos && path.rfind(shown.substr(0, cut), 0) == 0 && cut > 0 &&
            shown.substr(cut + 3) == "/" + copy.filename().string())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the note shows " << shown << " for " << path;
    }
};

TEST_F(ExtrasTest, EditionLevelsLockWhileTheGameIsNotWonAndOpenOneAfterAnotherOnceItIs) {
    Do([] {
        PlayerProfile.is_game_win = false;
        gx_levels[0].status = 2;
        gx_levels[1].status = 1;
        A18_Open();
        for (int r = 0; r < kEditionLevels; ++r) EXPECT_EQ(Status(r), 0) << r;
        A18_Close();
        PlayerProfile.is_game_win = true;
        A18_Open();
        EXPECT_EQ(Status(0), 1);
        EXPECT_EQ(Status(1), 0);
        A18_Close();
        gx_levels[0].status = 2;
        gx_levels[1].status = 2;
        A18_Open();
        EXPECT_EQ(Status(2), 1);
        EXPECT_EQ(Status(3), 0);
        A18_Close();
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(ExtrasTest, AWonLevelAsksWithTheMessageBoxFirst) {
    Do([] {
        PlayerProfile.is_game_win = true;
        for (LevelRecord& r : gx_levels) r.status = 0;
        gx_levels[0].status = 2;
        A18_Open();
    });
    WaitOpen(18);
    Do([] {
        Extras.hovered_level = 0;
        A18_PlayLevel(false);
        EXPECT_TRUE(WindowRegistry::IsOpen(11));
        EXPECT_TRUE(DialogFrame(18).child_open);
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(ExtrasTest, TheOpenScreenShowsTheLevelsModeAndTheMusicPreviewGivesTheMapMusicBack) {
    Do([] { A18_Open(); });
    WaitOpen(18);
    Do([] {
        EXPECT_EQ(Extras.mode, kModeLevels);
        EXPECT_TRUE(Extras.pages[kModeLevels]->IsVisible());
        EXPECT_FALSE(Extras.pages[kModeMusic]->IsVisible());
        A18_OnModeMusic(nullptr);
        EXPECT_TRUE(Extras.pages[kModeMusic]->IsVisible());
        Extras.block_pages[kModeMusic].hovered = 2;
        A18_ToggleMusic();
        EXPECT_EQ(Extras.playing_track, 2);
        Extras.block_pages[kModeMusic].hovered = 2;
        A18_ToggleMusic();  // the playing block stops
        EXPECT_EQ(Extras.playing_track, -1);
        A18_ToggleMusic();
        A18_OnModeArt(nullptr);  // leaving the page stops it too
        EXPECT_EQ(Extras.playing_track, -1);
    });
    EXPECT_TRUE(RunSteps());
}

// A mode button's help is drawn at the pointer while it rests on the button; once the button is
// clicked (its mode now shown) the help fades though the pointer stays, and the next button's
// help shows its own text.
TEST_F(ExtrasTest, AModesHelpFadesOnceItsButtonIsClickedAndTheNextButtonShowsItsOwn) {
    Do([] { A18_Open(); });
    WaitOpen(18);
    const auto point_at = [this](int mode) {
        Do([this, mode] {
            const hgeVector at = ztest::AbsoluteAt(Extras.mode_buttons[mode]);
            hge_->Input_SetMousePos(at.x, at.y);
        });
        WaitFrames(2);
    };
    point_at(kModeMusic);
    Do([] {
        EXPECT_TRUE(Extras.help_shown);
        EXPECT_EQ(Extras.help_index, kModeMusic);
    });
    Do([this] { hge_->SetKey(HGEK_LBUTTON, true); });
    Do([this] { hge_->SetKey(HGEK_LBUTTON, false); });
    WaitFrames(20);
    Do([] {
        EXPECT_EQ(Extras.mode, kModeMusic);
        EXPECT_FALSE(Extras.help_shown) << "the help of the mode shown stays at the pointer";
    });
    point_at(kModeArt);
    Do([] {
        EXPECT_TRUE(Extras.help_shown);
        EXPECT_EQ(Extras.help_index, kModeArt);
    });
    EXPECT_TRUE(RunSteps());
}

platform::DesktopMetrics g_desktop;
bool Desktop(platform::DesktopMetrics& out) {
    out = g_desktop;
    return true;
}

TEST_F(ExtrasTest, TheWallpaperViewTakesTheWidePictureOnAWideDisplayAndTheSquareOneElse) {
    struct Case {
        bool fullscreen;
        int width, desktop_w, desktop_h;
        bool near43;
    };
    const Case cases[] = {{false, 1366, 1920, 1080, false}, {false, 1024, 1920, 1080, true},
                          {true, 1366, 1280, 1024, true}, {true, 1024, 1920, 1080, false}};
    Do([&] {
        platform::SetDesktopQuery(&Desktop);
        for (const Case& c : cases) {
            EngineConfig::fullscreen = c.fullscreen;
            EngineConfig::screen_width = c.width;
            g_desktop.desktop_width = c.desktop_w;
            g_desktop.desktop_height = c.desktop_h;
            EXPECT_EQ(A18_DisplayIsNear43(), c.near43) << c.width << " " << c.desktop_w;
        }
        EngineConfig::fullscreen = false;
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(ExtrasTest, HeroesAndAnimalsOpenWithTheMapsObjectsAndAnimations) {
    Do([] {
        for (int& v : PlayerProfile.feat_objects) v = 0;
        for (int& v : PlayerProfile.feat_anim) v = 0;
        for (const char* id : {"h02", "h03", "h07"}) EXPECT_TRUE(A18_IsLocked(kModeHeroes, id)) << id;
        EXPECT_FALSE(A18_IsLocked(kModeHeroes, "h01"));
        PlayerProfile.feat_objects[26] = 1;  // the second of h02's objects
        EXPECT_FALSE(A18_IsLocked(kModeHeroes, "h02"));
        for (const char* id : {"birds", "cerber", "dragon", "eyes", "snake", "fishes", "kingeye", "kingfish"})
            EXPECT_TRUE(A18_IsLocked(kModeAnimals, id)) << id;
        PlayerProfile.feat_anim[2] = 1;
        EXPECT_FALSE(A18_IsLocked(kModeAnimals, "dragon"));
        A18_Open();
        const BlockPage& heroes = Extras.block_pages[kModeHeroes];
        EXPECT_FALSE(heroes.blocks[0].closed);  // h01
        EXPECT_FALSE(heroes.blocks[1].closed);  // h02
        EXPECT_TRUE(heroes.blocks[2].closed);   // h03
        A18_Close();
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(ExtrasTest, AWallpaperDownloadWritesBothFilesAndNamesTheFirstAndASecondRestartsTheTime) {
    Do([this] {
        A18_Open();
        A18_DownloadWall(0);
        const fs::path first = Folder() / "wall_castle_1920.jpg";
        EXPECT_TRUE(fs::is_regular_file(first));
        EXPECT_TRUE(fs::is_regular_file(Folder() / "wall_castle_1400.jpg"));
        EXPECT_EQ(fs::file_size(first), fs::file_size(fs::path(ZE_TEST_DATA_DIR) / "gx/wall/wall_castle_1920.jpg"));
        EXPECT_TRUE(Extras.download_shown);
        EXPECT_TRUE(NamesTheCopy(first));
        // No temporary file is left beside the copies.
        int files = 0;
        for (const auto& e : fs::directory_iterator(Folder())) files += e.is_regular_file();
        EXPECT_EQ(files, 2);
    });
    WaitFrames(100);  // 2 s of the 5 s
    Do([this] {
        EXPECT_TRUE(Extras.download_shown);
        A18_DownloadArt(1);
        EXPECT_TRUE(NamesTheCopy(Folder() / "art_tide_1920.jpg"));
    });
    WaitFrames(200);  // 4 s after the second: still shown
    Do([] { EXPECT_FALSE(Extras.download_closing); });
    WaitFrames(60);
    Do([] { EXPECT_TRUE(Extras.download_closing); });
    EXPECT_TRUE(RunSteps());
}

TEST_F(ExtrasTest, OnlyPlainFileNamesAreCopiedAndALinkedFolderIsRefused) {
    Do([this] {
        A18_Open();
        EXPECT_TRUE(A18_IsPlainFileName("a.png"));
        for (const char* bad : {"../x", "/etc/passwd", "a/b", "..", "", "a\nb"}) {
            EXPECT_FALSE(A18_IsPlainFileName(bad)) << bad;
            EXPECT_FALSE(A18_Download(2, bad, true)) << bad;
            EXPECT_EQ(z_engine::ToNarrow(Extras.download_path->GetText()), DialogText("gx", "download_error"));
        }
        // A missing source shows the error text, not a path.
        EXPECT_FALSE(A18_Download(2, "a.png", true));
        EXPECT_EQ(z_engine::ToNarrow(Extras.download_path->GetText()), DialogText("gx", "download_error"));
        // The folder replaced by a link to elsewhere: nothing is written through it.
        fs::remove_all(Folder());
        fs::create_directories(Path("elsewhere"));
        fs::create_directory_symlink(Path("elsewhere"), Folder());
        EXPECT_FALSE(A18_Download(2, "art_castle_1920.jpg", true));
        EXPECT_TRUE(fs::is_empty(Path("elsewhere")));
    });
    EXPECT_TRUE(RunSteps());
}

// A documents folder the game may not write to: the refusal says that the folder could not be
// made, and why. Root writes anywhere, so the folder is asked for as another user, in a process
// of its own.
TEST_F(ExtrasTest, AFolderThatCannotBeMadeIsRefusedWithItsReason) {
    // The test's folder is passed through by anyone, the documents written by nobody.
    const auto read_only = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    fs::create_directories(Path("docs"));
    fs::permissions(Path(""), read_only | fs::perms::owner_write);
    fs::permissions(Path("docs"), read_only);
    Do([&] {
        const std::string expected = "a18: can't make the folder [" + Folder().string() + "]: Permission denied";
        EXPECT_EXIT(
            {
                if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(2);
                const bool refused = A18_DownloadFolder().empty();
                int named = 0;
                for (const std::string& line : hge_->LogLines()) named += line.find(expected) != std::string::npos;
                std::_Exit(refused && named == 1 ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    });
    EXPECT_TRUE(RunSteps());
}

}  // namespace
