#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/save_fixture.h"

namespace {

class OptionsTest : public ztest::SaveTest {};

TEST_F(OptionsTest, DefaultsAreWrittenInTheFilesExactText) {
    SaveOptions();
    EXPECT_EQ(File("options.lua"),
              "mouse_sen = 6;\nsound_volume = 50;\nmusic_volume = 50;\nambient_volume = 50;\nis_cursor_system = true;\n");
    // Loading it back and saving again gives the same bytes; the first copy is kept as the backup.
    GameOptions.sound_volume = 7;
    LoadOptions();
    EXPECT_EQ(GameOptions.sound_volume, 50);
    SaveOptions();
    EXPECT_EQ(File("options.lua"), File("options.lua.bak"));
}

TEST_F(OptionsTest, EachKeyIsTakenOnlyWhenInRange) {
    struct Case {
        const char* text;
        int sound;
        float mouse;
        bool cursor;
    };
    const Case cases[] = {
        {"sound_volume = 101", 50, 2.0f, true},
        {"sound_volume = -1", 50, 2.0f, true},
        {"sound_volume = 0", 0, 2.0f, true},
        {"sound_volume = 100", 100, 2.0f, true},
        {"sound_volume = 'loud'", 0, 2.0f, true},  // a non-number reads as 0, which is in range
        {"mouse_sen = 0", 50, 2.0f, true},
        {"mouse_sen = 11", 50, 2.0f, true},
        {"mouse_sen = 3.7", 50, 1.1f, true},
        {"mouse_sen = 1", 50, 0.6f, true},
        {"is_cursor_system = false", 50, 2.0f, false},
        {"is_cursor_system = 0", 50, 2.0f, false},
        {"is_cursor_system = 1", 50, 2.0f, true},
        {"is_cursor_system = 'yes'", 50, 2.0f, false},
        {"other = 5", 50, 2.0f, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        SetOptionDefaults();
        GameOptions.system_cursor = false;  // a file without the key turns it back on
        std::filesystem::remove(dir.Path() / "options.lua.bad");
        Hge().ClearLog();
        Put("options.lua", k.text);
        LoadOptions();
        EXPECT_EQ(GameOptions.sound_volume, k.sound);
        EXPECT_EQ(GameOptions.mouse_speed, k.mouse);
        EXPECT_EQ(GameOptions.system_cursor, k.cursor);
        // A number out of range is told of once, and the file as it was is kept beside it.
        const std::string text = k.text;
        const bool outside = text == "sound_volume = 101" || text == "sound_volume = -1" || text == "mouse_sen = 0" ||
                             text == "mouse_sen = 11";
        EXPECT_EQ(CountLog("values out of range in ["), outside ? 1 : 0) << LogText();
        EXPECT_EQ(Has("options.lua.bad"), outside);
        if (outside) {
            EXPECT_EQ(File("options.lua.bad"), text);
        }
    }
}

TEST_F(OptionsTest, ABrokenFileChangesNothingAndIsSetAsideBeforeTheNextSave) {
    const char* const broken[] = {
        "sound_volume = 10\nmusic_volume = = 3",       // syntax error after a good line
        "sound_volume = 10 os.execute('true')",         // no library reaches a user file
        "sound_volume = 10 while true do end",          // bounded time
        "\x1bLua",                                      // a binary chunk
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        SetOptionDefaults();
        Put("options.lua", text);
        LoadOptions();
        EXPECT_EQ(GameOptions.sound_volume, 50);
        EXPECT_FALSE(Has("options.lua"));
        EXPECT_EQ(File("options.lua.bad"), text);
    }
    SaveOptions();
    EXPECT_TRUE(Has("options.lua"));
}

TEST_F(OptionsTest, AFailedSaveIsLogged) {
    std::filesystem::create_directories(dir.Path() / "options.lua");  // nothing can replace a folder
    SaveOptions();
    EXPECT_EQ(CountLog("can't save file"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "options.lua"));
}

}  // namespace
