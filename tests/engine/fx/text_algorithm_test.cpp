/*
 * Runs the move, zoom and wave text algorithms over a fake row of letters and compares the
 * resulting placements with worked numbers. An algorithm comes either from a Lua table through the
 * fixture's Create or straight from its class with default parameters. Apply takes a time step,
 * adds it to the algorithm's own clock and places the letters for the new time, so RunTo converts
 * an absolute time into the step still missing. The later tests cover parameters by name, cloning,
 * the Lua text form and the name registry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/z_lua.h"
#include "engine/fx/z_algorithm_registry.h"
#include "engine/fx/z_text_algorithm.h"

using z_engine::CTextMove;
using z_engine::CTextWave;
using z_engine::CTextZoom;
using z_engine::ITextAlgorithm;
using z_engine::TextAlgorithmPtr;

namespace {

// Letters that remember the placement each one was given.
struct Letters : z_engine::ITextLetters {
    struct Placement {
        float x = 0, y = 0, hscale = 1, vscale = 1;
        int writes = 0;
    };
    explicit Letters(int n) : placed(static_cast<std::size_t>(n)) {}
    int GetLetterCount() const override { return static_cast<int>(placed.size()); }
    void PlaceLetter(int i, float x, float y, float hscale, float vscale) override {
        // The checked access throws on a bad index, so an algorithm placing a letter beyond
        // GetLetterCount fails the test instead of writing past the vector.
        Placement& p = placed.at(static_cast<std::size_t>(i));
        p = {x, y, hscale, vscale, p.writes + 1};
    }
    std::vector<Placement> placed;
};

// GoogleTest builds a new fixture for each test, so the Lua state and its global A do not carry
// over. The algorithm registry does outlive the fixture, which is why registering once per suite
// is enough.
class TextAlgorithmTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { z_engine::RegisterAlgorithms(); }
    TextAlgorithmPtr Create(const std::string& table) {
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which does not
        // compile in a function returning a pointer.
        EXPECT_EQ(lua.DoString("A = " + table), 0) << table;
        return z_engine::CreateTextAlgorithm(lua.GetGlobal("A"));
    }
    // Runs the algorithm from its current clock to time t in one step.
    static void RunTo(ITextAlgorithm& a, Letters& letters, float t) { a.Apply(letters, t - a.GetAnimTime()); }
    z_engine::Lua lua;
};

// One check: with the clock at t, the letter's offset must be x, y. Rows have to be in order of t,
// since RunTo would pass a negative step for an earlier time; a repeated t gives a step of 0.
struct Expect {
    float t;
    int letter;
    float x, y;
};

TEST_F(TextAlgorithmTest, MoveGlidesEachLetterHomeOrAwayAfterItsDelay) {
    struct Case {
        int mode;
        std::vector<Expect> expect;
    };
    // The glide takes length / velocity = 100 / 100 = 1 second and letter i starts at i * 0.5. In
    // mode 0 letters go from the delta to home: at 0.5 letter 0 is halfway at -50, letter 1 is
    // just starting at -100. Mode 1 runs from home to the delta: at 1 letter 0 has arrived at -100
    // and letter 1 is at -50. After arriving, a letter stays put.
    const Case cases[] = {
        {0, {{0.5f, 0, 0, -50}, {0.5f, 1, 0, -100}, {0.5f, 2, 0, -100}, {2, 0, 0, 0}, {2, 1, 0, 0}, {2, 2, 0, 0}}},
        {1, {{0.5f, 0, 0, -50}, {0.5f, 1, 0, 0}, {1, 0, 0, -100}, {1, 1, 0, -50}, {3, 0, 0, -100}, {3, 2, 0, -100}}},
    };
    for (const Case& c : cases) {
        const TextAlgorithmPtr a = Create("{ name = 'move', dx = 0, dy = -100, mode = " + std::to_string(c.mode) +
                                          ", delay = 0.5, velocity = 100 }");
        ASSERT_TRUE(a);
        Letters letters(3);
        for (const Expect& e : c.expect) {
            RunTo(*a, letters, e.t);
            const Letters::Placement& p = letters.placed[static_cast<std::size_t>(e.letter)];
            EXPECT_NEAR(p.x, e.x, 1e-3) << "mode " << c.mode << " t " << e.t << " letter " << e.letter;
            EXPECT_NEAR(p.y, e.y, 1e-3) << "mode " << c.mode << " t " << e.t << " letter " << e.letter;
            EXPECT_EQ(p.hscale, 1.0f);
        }
    }
}

TEST_F(TextAlgorithmTest, MoveWithoutDeltaLeavesEveryLetterHome) {
    // A delta of no length would divide zero by zero on the first frame.
    for (int mode : {0, 1}) {
        CTextMove move;
        move.dx = move.dy = 0;
        move.mode = mode;
        Letters letters(2);
        // The first time gives a step of zero, the last lies well past the delays. NaN compares
        // unequal to 0, so the exact comparisons below would catch a zero division.
        for (float t : {0.0f, 0.1f, 5.0f}) {
            RunTo(move, letters, t);
            for (const Letters::Placement& p : letters.placed) {
                EXPECT_EQ(p.x, 0.0f);
                EXPECT_EQ(p.y, 0.0f);
            }
        }
    }
}

TEST_F(TextAlgorithmTest, ZoomPulsesEachLetterOnceInTurn) {
    const TextAlgorithmPtr a = Create("{ name = 'zoom', scale = 2, velocity = 3.1415927, delay = 1 }");
    ASSERT_TRUE(a);
    Letters letters(2);
    // Letter i starts at i * delay and follows 1 + (scale - 1) * sin(velocity * local time) for
    // half a sine period, here one second. At 0.25 letter 0 is at 1 + sin(pi / 4) = 1.7071. At 2.5
    // letter 1 is 1.5 seconds in, where a continuing sine would give 0; the expected 1 shows that
    // the pulse does not repeat.
    const struct {
        float t, s0, s1;
    } steps[] = {{0.25f, 1.7071f, 1}, {0.5f, 2, 1}, {1, 1, 1}, {1.5f, 1, 2}, {2.5f, 1, 1}};
    for (const auto& s : steps) {
        RunTo(*a, letters, s.t);
        EXPECT_NEAR(letters.placed[0].hscale, s.s0, 1e-3) << s.t;
        EXPECT_NEAR(letters.placed[0].vscale, s.s0, 1e-3) << s.t;
        EXPECT_NEAR(letters.placed[1].hscale, s.s1, 1e-3) << s.t;
        EXPECT_EQ(letters.placed[1].x, 0.0f);
    }
}

TEST_F(TextAlgorithmTest, WaveRidesASineWithAPhaseStepPerLetter) {
    const TextAlgorithmPtr same = Create("{ name = 'wave', amplitude = 10, frequency = 1, velocity = 0 }");
    const TextAlgorithmPtr shifted = Create("{ name = 'wave', amplitude = 10, frequency = 2, velocity = 0.25 }");
    Letters a(3), b(3);
    for (float t : {0.3f, 1.2f, 4.0f}) {
        RunTo(*same, a, t);
        RunTo(*shifted, b, t);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(a.placed[static_cast<std::size_t>(i)].y, 10 * std::sin(t), 1e-3);
            // Velocity is a time offset per letter, added to the clock before the frequency
            // multiplies it. Letter 2 at 0.3 has phase (0.5 + 0.3) * 2 = 1.6. With velocity 0, as
            // in the other wave, the letters move together.
            EXPECT_NEAR(b.placed[static_cast<std::size_t>(i)].y, 10 * std::sin((i * 0.25f + t) * 2), 1e-3);
            EXPECT_EQ(b.placed[static_cast<std::size_t>(i)].x, 0.0f);
        }
    }
}

TEST_F(TextAlgorithmTest, MissingKeysReadZeroAndUnknownNamesGiveNothing) {
    const TextAlgorithmPtr zoom = Create("{ name = 'zoom' }");
    ASSERT_TRUE(zoom);
    EXPECT_EQ(zoom->GetParam("scale"), "0.000000");
    EXPECT_EQ(zoom->GetParam("velocity"), "0.000000");
    Letters letters(2);
    RunTo(*zoom, letters, 0.7f);
    // With scale and velocity both zero the sine term vanishes, so the letter keeps its normal
    // size instead of shrinking to the zero scale.
    EXPECT_EQ(letters.placed[1].hscale, 1.0f);

    // A value of the wrong type reads as zero just like an absent key, and the algorithm is still
    // created.
    const TextAlgorithmPtr move = Create("{ name = 'move', dx = 'far', velocity = {} }");
    ASSERT_TRUE(move);
    EXPECT_EQ(move->GetParam("delta_x"), "0.000000");
    EXPECT_EQ(move->GetParam("delta_y"), "0.000000");

    EXPECT_FALSE(Create("{ name = 'spin' }"));
    EXPECT_FALSE(Create("{ name = {} }"));
    EXPECT_FALSE(Create("{}"));
}

// The clock has to advance even when there is nothing to place, so that its time does not depend
// on the letter count.
TEST_F(TextAlgorithmTest, ApplyWithoutLettersOnlyAdvancesTheClockAndResetRewinds) {
    CTextWave wave;
    Letters none(0);
    wave.Apply(none, 0.25f);
    wave.Apply(none, 0.5f);
    EXPECT_FLOAT_EQ(wave.GetAnimTime(), 0.75f);
    wave.Reset();
    EXPECT_EQ(wave.GetAnimTime(), 0.0f);
}

TEST_F(TextAlgorithmTest, CloneCopiesParametersAndClock) {
    CTextMove move;
    move.dy = -40;
    move.mode = 1;
    Letters letters(1);
    move.Apply(letters, 0.1f);
    const std::unique_ptr<ITextAlgorithm> copy = move.Clone();
    EXPECT_EQ(copy->GetName(), "move");
    EXPECT_FLOAT_EQ(copy->GetAnimTime(), 0.1f);
    // The Lua text holds the parameters but not the clock, so the clock needs its own check above.
    EXPECT_EQ(copy->ToLuaString(), move.ToLuaString());
    // The copy runs on its own clock.
    Letters other(1);
    copy->Apply(other, 0.1f);
    EXPECT_FLOAT_EQ(move.GetAnimTime(), 0.1f);
}

TEST_F(TextAlgorithmTest, ParametersByNameInTheClassOrder) {
    CTextMove move;
    const std::vector<std::string> move_names = {"delta_x", "delta_y", "velocity", "delay", "mode"};
    EXPECT_EQ(move.GetParamNames(), move_names);
    // Floats print with six decimals and the integer mode with none. An unknown name reads as an
    // empty string, and setting one is ignored without an error.
    EXPECT_EQ(move.GetParam("velocity"), "200.000000");
    move.SetParam("mode", "1");
    EXPECT_EQ(move.GetParam("mode"), "1");
    move.SetParam("delta_y", "-12.5");
    EXPECT_EQ(move.dy, -12.5f);
    // Names match whole and case-sensitively.
    EXPECT_EQ(move.GetParam("Delay"), "");
    EXPECT_EQ(move.GetParam(""), "");
    move.SetParam("Delay", "9");
    EXPECT_EQ(move.delay, 0.2f);

    EXPECT_EQ(CTextZoom().GetParamNames(), (std::vector<std::string>{"scale", "delay", "velocity"}));
    EXPECT_EQ(CTextWave().GetParamNames(), (std::vector<std::string>{"amplitude", "frequency", "velocity"}));
    EXPECT_EQ(CTextWave().GetParam("frequency"), "5.000000");
}

TEST_F(TextAlgorithmTest, LuaTextReadsBackAsTheSameAlgorithm) {
    CTextMove move;
    move.dx = 12.5f;
    // A mode other than the 0 and 1 tried above is kept as given, through the text and back. Keys
    // in the text are dx and dy, whereas parameter names are delta_x and delta_y, and the order
    // differs too.
    move.mode = 3;
    EXPECT_EQ(move.ToLuaString(), "{ name = \"move\", dx = 12.5, dy = -300, mode = 3, delay = 0.2, velocity = 200 }");
    EXPECT_EQ(CTextZoom().ToLuaString(), "{ name = \"zoom\", scale = 3, velocity = 1, delay = 0.5 }");
    EXPECT_EQ(CTextWave().ToLuaString(), "{ name = \"wave\", amplitude = 10, frequency = 5, velocity = 200 }");

    const TextAlgorithmPtr back = Create(move.ToLuaString());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToLuaString(), move.ToLuaString());

    // Loading from text is not how algorithms get their parameters: it changes nothing.
    CTextWave wave;
    wave.FromLuaString("{ name = \"wave\", amplitude = 1 }");
    EXPECT_EQ(wave.amplitude, 10.0f);
}

TEST_F(TextAlgorithmTest, RegistryKeepsTheFirstCreatorOfAName) {
    auto& registry = z_engine::TextAlgorithmRegistry();
    // A taken name makes Register return false and leaves the old creator in place, so this
    // attempt does not disturb other tests sharing the registry.
    EXPECT_FALSE(registry.Register<CTextZoom>("move"));
    EXPECT_EQ(registry.Create("move")->GetName(), "move");
    EXPECT_EQ(registry.Create("wave")->GetName(), "wave");
    EXPECT_EQ(registry.Create("nothing"), nullptr);
    // Registering everything again changes nothing.
    z_engine::RegisterAlgorithms();
    EXPECT_EQ(registry.Create("zoom")->GetName(), "zoom");
}

}  // namespace
