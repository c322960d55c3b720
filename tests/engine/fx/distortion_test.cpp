// Distortion algorithms on small meshes of a real distortion node: vertex positions and shades at
// chosen times, the strength envelope, parameters by name, and the Lua text they write.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/z_lua.h"
#include "engine/fx/z_distortion.h"
#include "engine/fx/z_distortion_registry.h"
#include "engine/scene/z_distortion_node.h"

using z_engine::CDistortionBase;
using z_engine::DistortionAlgorithmPtr;
using z_engine::DistortionNode;

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kTol = 1e-3f;

class DistortionTest : public ::testing::Test {
protected:
    void SetUp() override { z_engine::RegisterDistortionAlgorithms(); }

    DistortionAlgorithmPtr Create(const std::string& table) {
        EXPECT_EQ(lua.DoString("A = " + table), 0) << table;
        return z_engine::CreateDistortionAlgorithm(lua.GetGlobal("A"));
    }
    // An untextured mesh of rows x columns spread over a width x height rectangle.
    static void Lay(DistortionNode& node, int rows, int columns, float width, float height) {
        node.SetGrid(rows, columns);
        node.SetTextureRect(0, 0, width, height);
    }
    static float Strength(const DistortionAlgorithmPtr& a) { return dynamic_cast<CDistortionBase&>(*a).Strength(); }

    z_engine::Lua lua;
};

void ExpectAt(const DistortionNode& n, int column, int row, float x, float y) {
    const hgeVertex& v = n.GetVertex(column, row);
    EXPECT_NEAR(v.x, x, kTol) << "x of " << column << "," << row;
    EXPECT_NEAR(v.y, y, kTol) << "y of " << column << "," << row;
}

void ExpectAtRest(const DistortionNode& n, int column, int row) {
    ExpectAt(n, column, row, static_cast<float>(column) * n.GetCellWidth(), static_cast<float>(row) * n.GetCellHeight());
    EXPECT_EQ(n.GetVertex(column, row).col, 0xFFFFFFFFu) << column << "," << row;
}

TEST_F(DistortionTest, RegistryMakesTheFourAlgorithmsByNameOnly) {
    for (const char* name : {"wave", "rect", "twist", "flag"}) {
        const DistortionAlgorithmPtr a = Create(std::string("{ name = '") + name + "' }");
        ASSERT_TRUE(a) << name;
        EXPECT_EQ(a->GetName(), name);
        EXPECT_FALSE(a->IsFinished());
    }
    EXPECT_FALSE(Create("{ name = 'spin' }"));
    EXPECT_FALSE(Create("{ name = 'Wave' }"));
    EXPECT_FALSE(Create("{}"));
    EXPECT_FALSE(Create("'wave'")) << "a name with no table around it";
    // The first creator stays.
    EXPECT_FALSE(z_engine::DistortionAlgorithmRegistry::Instance().Register("wave", [] {
        return static_cast<z_engine::IDistortionAlgorithm*>(new z_engine::CDistortionRect());
    }));
    EXPECT_EQ(Create("{ name = 'wave' }")->GetName(), "wave");
}

TEST_F(DistortionTest, StrengthRampsInAndOut) {
    struct Case {
        const char* fades;
        float elapsed;
        float strength;
    };
    const Case cases[] = {
        {"", 0.5f, 10},                                             // no fades: full at any time
        {"", 100, 10},
        {"fade_in_time = 2", 1, 5},                                 // halfway up the ramp
        {"fade_in_time = 2", 2, 10},
        {"fade_in_time = 2", 7, 10},
        {"fade_out_start = 3, fade_out_time = 1", 2.5f, 10},
        {"fade_out_start = 3, fade_out_time = 1", 3.5f, 5},         // halfway down
        {"fade_out_start = 3, fade_out_time = 1", 4, 0},
        {"fade_out_start = 3, fade_out_time = 1", 50, 0},           // stays off
        {"fade_out_start = 3", 3.01f, 0},                           // no ramp length: off at once
        {"fade_in_time = 2, fade_out_start = 3, fade_out_time = 2", 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fades) + " at " + std::to_string(c.elapsed));
        const DistortionAlgorithmPtr a =
            Create(std::string("{ name = 'wave', amplitude = 10, frequency = 5, velocity = 100, ") + c.fades + " }");
        DistortionNode mesh;
        Lay(mesh, 3, 3, 10, 10);
        a->Apply(mesh, c.elapsed);
        EXPECT_NEAR(Strength(a), c.strength, 1e-4f);
    }
}

TEST_F(DistortionTest, FadeInScalesTheDisplacement) {
    // The flag's top-left vertex rides s = strength * sin(elapsed * frequency) and moves by (s/2, s).
    const DistortionAlgorithmPtr a =
        Create("{ name = 'flag', amplitude = 10, frequency = 1.5707964, velocity = 100, fade_in_time = 2 }");
    DistortionNode mesh;
    Lay(mesh, 2, 2, 10, 10);
    a->Apply(mesh, 1);
    ExpectAt(mesh, 0, 0, 2.5f, 5);
    a->Apply(mesh, 4);  // elapsed 5: sin(5 pi/2) = 1 at full strength
    ExpectAt(mesh, 0, 0, 5, 10);
}

TEST_F(DistortionTest, WaveRipplesFromTheCentreAndDarkensCrests) {
    // 3 x 3 over 60 x 30 with the default border of one ring: only the centre vertex is visited.
    // Its offset from the centre is (1*60/3 - 30, 1*30/3 - 15) = (-10, -5).
    const DistortionAlgorithmPtr a =
        Create("{ name = 'wave', amplitude = 10, frequency = 1.5707964, velocity = 1e9, darkness = 0.1, border = 1 }");
    DistortionNode mesh;
    Lay(mesh, 3, 3, 60, 30);
    a->Apply(mesh, 1);  // s = 10 * sin(pi/2) = 10, outwards along (-10, -5)
    const float d = std::sqrt(125.0f);
    ExpectAt(mesh, 1, 1, 30 - 10 * 10 / d, 15 - 5 * 10 / d);
    EXPECT_EQ(mesh.GetVertex(1, 1).col, 0xFFE5E5E5u) << "a crest loses the dark coefficient: 0.9 of white";
    for (int i = 0; i < 3; ++i)
        for (int r = 0; r < 3; ++r)
            if (i != 1 || r != 1) ExpectAtRest(mesh, i, r);

    a->Apply(mesh, 2);  // elapsed 3: s = -10, a trough keeps full brightness
    ExpectAt(mesh, 1, 1, 30 + 10 * 10 / d, 15 + 5 * 10 / d);
    EXPECT_EQ(mesh.GetVertex(1, 1).col, 0xFFFFFFFFu);

    // On 4 x 4 over 40 x 40 the vertex in column 2, row 2 is the centre itself: shaded, not moved.
    const DistortionAlgorithmPtr b =
        Create("{ name = 'wave', amplitude = 10, frequency = 1.5707964, velocity = 1e9, darkness = 0.1 }");
    DistortionNode four;
    Lay(four, 4, 4, 40, 40);
    b->Apply(four, 1);
    ExpectAt(four, 2, 2, 2 * 40.0f / 3, 2 * 40.0f / 3);
    EXPECT_EQ(four.GetVertex(2, 2).col, 0xFFE5E5E5u);
    // Vertex (0, 0) at (-20, -20) from the centre moves 10 further out along the diagonal.
    ExpectAt(four, 0, 0, -10 / std::sqrt(2.0f), -10 / std::sqrt(2.0f));
}

TEST_F(DistortionTest, RectBreathesTheEdgesAndKeepsTheCorners) {
    // A' = 0.4 and cos(frequency * elapsed) = cos(2 pi) = 1: the edge midpoints of a 5 x 5 mesh are
    // drawn at 0.6 of their rest distance from the centre.
    const DistortionAlgorithmPtr a = Create("{ name = 'rect', amplitude = 0.4, frequency = 6.2831853 }");
    DistortionNode mesh;
    Lay(mesh, 5, 5, 64, 64);
    a->Apply(mesh, 1);
    ExpectAt(mesh, 2, 0, 32, 32 - 0.6f * 32);
    ExpectAt(mesh, 2, 4, 32, 32 + 0.6f * 32);
    ExpectAt(mesh, 0, 2, 32 - 0.6f * 32, 32);
    ExpectAt(mesh, 4, 2, 32 + 0.6f * 32, 32);
    for (int i : {0, 4})
        for (int r : {0, 4}) ExpectAt(mesh, i, r, static_cast<float>(i) * 16, static_cast<float>(r) * 16);
    ExpectAt(mesh, 2, 2, 32, 32);
    // Between a corner and a midpoint the weight runs linearly in the angle: vertex (1, 0) gets
    // weight 0.4097, so it moves by 1 - sin(0.4097 * pi/2) * 0.4 = 1 - 0.6 * 0.4 of its offset.
    ExpectAt(mesh, 1, 0, 32 - 0.76f * 16, 32 - 0.76f * 32);
    EXPECT_EQ(mesh.GetVertex(2, 0).col, 0xFFFFFFFFu) << "rect does not shade";

    a->Apply(mesh, 0.5f);  // cos(3 pi) = -1: the midpoints move out to 1.4
    ExpectAt(mesh, 2, 0, 32, 32 - 1.4f * 32);
}

TEST_F(DistortionTest, TwistTurnsVerticesAboutTheCentre) {
    // 3 x 3 over 60 x 60: vertex (0, 0) sits (-30, -30) from the centre, at distance 42.43. The
    // twist coefficient is chosen so that the turn there is a quarter at sin(frequency * t) = 1.
    const float d = std::sqrt(1800.0f);
    const std::string twist = std::to_string(kHalfPi / d);
    const DistortionAlgorithmPtr a = Create("{ name = 'twist', amplitude = 1, frequency = 1.5707964, twist = " + twist + " }");
    DistortionNode mesh;
    Lay(mesh, 3, 3, 60, 60);
    a->Apply(mesh, 1);
    ExpectAt(mesh, 0, 0, 60, 0);  // (-30, -30) turned by 90 degrees is (30, -30)

    // With no turn the offsets are taken over columns and rows, not their spans: vertex (1, 1)
    // sits at (20, 20), not at its rest position (30, 30).
    const DistortionAlgorithmPtr still = Create("{ name = 'twist', amplitude = 1, frequency = 5, twist = 0.003 }");
    DistortionNode other;
    Lay(other, 3, 3, 60, 60);
    still->Apply(other, 0);
    ExpectAt(other, 1, 1, 20, 20);
    ExpectAt(other, 2, 2, 40, 40);
}

TEST_F(DistortionTest, FlagWavesTravelAlongItsAngleAndShade) {
    // 3 x 3 over 60 x 30, angle 0: a vertex's phase distance is its x offset i * 20. At elapsed 1
    // with frequency pi/2 and velocity 20: s = 10 sin((i + 1) pi/2) = 10, 0, -10 by column.
    const DistortionAlgorithmPtr a =
        Create("{ name = 'flag', amplitude = 10, frequency = 1.5707964, velocity = 20, darkness = 0.1 }");
    DistortionNode mesh;
    Lay(mesh, 3, 3, 60, 30);
    a->Apply(mesh, 1);
    const float s[3] = {10, 0, -10};
    const DWORD shade[3] = {0xFFE5E5E5, 0xFFF2F2F2, 0xFFFFFFFF};
    for (int i = 0; i < 3; ++i) {
        for (int r = 0; r < 3; ++r) {
            ExpectAt(mesh, i, r, static_cast<float>(i) * 30 + s[i] / 2, static_cast<float>(r) * 15 + s[i]);
            EXPECT_EQ(mesh.GetVertex(i, r).col, shade[i]) << i << "," << r;
        }
    }
    // At 90 degrees the phase follows the rows instead (offset r * 10, velocity 10 here).
    const DistortionAlgorithmPtr down =
        Create("{ name = 'flag', amplitude = 10, frequency = 1.5707964, velocity = 10, angle = 1.5707964 }");
    DistortionNode other;
    Lay(other, 3, 3, 60, 30);
    down->Apply(other, 1);
    for (int i = 0; i < 3; ++i) {
        for (int r = 0; r < 3; ++r) {
            const float sr = s[r];
            ExpectAt(other, i, r, static_cast<float>(i) * 30 + sr / 2, static_cast<float>(r) * 15 + sr);
        }
    }
}

TEST_F(DistortionTest, NoVelocityOrNoCellsGiveFiniteMeshes) {
    // Without a velocity the ripples lose their delay: every vertex moves in step.
    for (const char* name : {"wave", "flag"}) {
        SCOPED_TRACE(name);
        const DistortionAlgorithmPtr a = Create(std::string("{ name = '") + name + "', amplitude = 10, frequency = 1.5707964, darkness = 0.1 }");
        DistortionNode mesh;
        Lay(mesh, 4, 4, 30, 30);
        a->Apply(mesh, 1);
        for (int i = 0; i < 4; ++i) {
            for (int r = 0; r < 4; ++r) {
                const hgeVertex& v = mesh.GetVertex(i, r);
                ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y)) << i << "," << r;
            }
        }
        EXPECT_EQ(mesh.GetVertex(0, 0).col, 0xFFE5E5E5u) << "a crest everywhere";
    }
    // Meshes of one row or column have no cell: the algorithms leave them alone (but keep time).
    for (const char* name : {"wave", "rect", "twist", "flag"}) {
        SCOPED_TRACE(name);
        const DistortionAlgorithmPtr a = Create(std::string("{ name = '") + name + "', amplitude = 1, frequency = 1, velocity = 1, border = 0 }");
        for (const auto& [rows, columns] : {std::pair{1, 4}, std::pair{4, 1}, std::pair{0, 0}}) {
            DistortionNode mesh;
            Lay(mesh, rows, columns, 30, 30);
            a->Apply(mesh, 0.5f);
            for (int i = 0; i < columns; ++i)
                for (int r = 0; r < rows; ++r) ExpectAtRest(mesh, i, r);
        }
        EXPECT_FLOAT_EQ(dynamic_cast<CDistortionBase&>(*a).GetElapsed(), 1.5f);
    }
}

TEST_F(DistortionTest, ParametersByName) {
    struct Case {
        const char* table;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"{ name = 'wave' }",
         {"amplitude", "frequency", "velocity", "dark_coef", "border", "fade_in_time", "fade_out_start", "fade_out_time"}},
        {"{ name = 'rect' }", {"amplitude", "frequency", "border", "fade_in_time", "fade_out_start", "fade_out_time"}},
        {"{ name = 'twist' }",
         {"amplitude", "frequency", "twist_coef", "border", "fade_in_time", "fade_out_start", "fade_out_time"}},
        {"{ name = 'flag' }",
         {"amplitude", "frequency", "velocity", "dark_coef", "border", "angle", "fade_in_time", "fade_out_start",
          "fade_out_time"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const DistortionAlgorithmPtr a = Create(c.table);
        EXPECT_EQ(a->GetParamNames(), c.names);
        // A table with no keys zeroes every parameter but the fades, which keep -1.
        for (const std::string& name : c.names) {
            const bool fade = name.rfind("fade", 0) == 0;
            const std::string expected = name == "border" || name == "angle" ? "0" : fade ? "-1000.000000" : "0.000000";
            EXPECT_EQ(a->GetParam(name), expected) << name;
        }
        EXPECT_EQ(a->GetParam(""), "");
        EXPECT_EQ(a->GetParam("Amplitude"), "");
        a->SetParam("Amplitude", "7");
        EXPECT_EQ(a->GetParam("amplitude"), "0.000000");
        a->SetParam("amplitude", "7.5");
        EXPECT_EQ(a->GetParam("amplitude"), "7.500000");
        a->SetParam("border", "3");
        EXPECT_EQ(a->GetParam("border"), "3");
        // Fades are milliseconds as text and seconds inside.
        a->SetParam("fade_in_time", "250");
        EXPECT_EQ(a->GetParam("fade_in_time"), "250.000000");
        a->SetParam("fade_in_time", "soon");
        EXPECT_EQ(a->GetParam("fade_in_time"), "250.000000") << "text that is no number changes nothing";
        a->FromLuaString("{ name = 'wave', amplitude = 99 }");
        EXPECT_EQ(a->GetParam("amplitude"), "7.500000") << "text is not read back";
    }

    const DistortionAlgorithmPtr wave = Create("{ name = 'wave', fade_in_time = 0.5, amplitude = 10 }");
    EXPECT_EQ(wave->GetParam("fade_in_time"), "500.000000");
    wave->SetParam("fade_in_time", "2000");  // 2 s: strength 5 after one
    DistortionNode mesh;
    Lay(mesh, 3, 3, 10, 10);
    wave->Apply(mesh, 1);
    EXPECT_NEAR(Strength(wave), 5, 1e-5f);

    // The flag's angle is whole degrees as text, radians inside.
    const DistortionAlgorithmPtr flag = Create("{ name = 'flag', angle = 1.5708 }");
    EXPECT_EQ(flag->GetParam("angle"), "90");
    flag->SetParam("angle", "45");
    EXPECT_NE(flag->ToLuaString().find("angle = 0.785398,"), std::string::npos) << flag->ToLuaString();
    flag->SetParam("angle", "-89.9");
    EXPECT_EQ(flag->GetParam("angle"), "-89");
    flag->SetParam("angle", "north");
    EXPECT_EQ(flag->GetParam("angle"), "-89");
    EXPECT_EQ(Create("{ name = 'flag', angle = -0.9 }")->GetParam("angle"), "-51") << "truncated toward zero";
    EXPECT_EQ(Create("{ name = 'flag', angle = 1e30 }")->GetParam("angle"), "2147483647");
    EXPECT_EQ(Create("{ name = 'wave', darkness = 0.25 }")->GetParam("dark_coef"), "0.250000");
    EXPECT_EQ(Create("{ name = 'twist', twist = 0.125 }")->GetParam("twist_coef"), "0.125000");
}

TEST_F(DistortionTest, LuaTextReadsBackToTheSameAlgorithm) {
    const char* tables[] = {
        "{ name = 'wave', amplitude = 12.5, frequency = 3, velocity = 150, darkness = 0.2, border = 2, "
        "fade_in_time = 0.5, fade_out_start = 4, fade_out_time = 1.25 }",
        "{ name = 'rect', amplitude = 0.3, frequency = 7.5, border = 1, fade_in_time = 1 }",
        "{ name = 'twist', amplitude = 2, frequency = 5, twist = 0.0035, border = 0, fade_out_start = 2, "
        "fade_out_time = 0.75 }",
        "{ name = 'flag', amplitude = 8, frequency = 4, velocity = 210, darkness = 0.15, border = 1, angle = 0.5, "
        "fade_in_time = 0.25 }",
    };
    for (const char* table : tables) {
        SCOPED_TRACE(table);
        const DistortionAlgorithmPtr a = Create(table);
        const std::string text = a->ToLuaString();
        const DistortionAlgorithmPtr b = Create(text);
        ASSERT_TRUE(b) << text;
        EXPECT_EQ(b->GetName(), a->GetName());
        for (const std::string& name : a->GetParamNames()) EXPECT_EQ(b->GetParam(name), a->GetParam(name)) << name;
    }
    EXPECT_EQ(Create("{ name = 'wave', amplitude = 10, frequency = 5, velocity = 100, darkness = 0.1, border = 1 }")
                  ->ToLuaString(),
              "{ name = \"wave\", amplitude = 10, frequency = 5, velocity = 100, darkness = 0.1, border = 1, "
              "fade_in_time = -1, fade_out_start = -1, fade_out_time = -1 }");
    EXPECT_EQ(z_engine::CDistortionFlag().ToLuaString(),
              "{ name = \"flag\", amplitude = 10, frequency = 5, velocity = 200, darkness = 0.1, border = 0, "
              "angle = 0, fade_in_time = -1, fade_out_start = -1, fade_out_time = -1 }");
}

TEST_F(DistortionTest, CloneKeepsTheClockAndResetRestartsIt) {
    const DistortionAlgorithmPtr a =
        Create("{ name = 'flag', amplitude = 10, frequency = 1.5707964, velocity = 100, fade_in_time = 2 }");
    DistortionNode mesh;
    Lay(mesh, 2, 2, 10, 10);
    a->Apply(mesh, 1);
    const DistortionAlgorithmPtr copy(a->Clone());
    EXPECT_EQ(copy->ToLuaString(), a->ToLuaString());
    EXPECT_FLOAT_EQ(dynamic_cast<CDistortionBase&>(*copy).GetElapsed(), 1);
    copy->Apply(mesh, 0);
    ExpectAt(mesh, 0, 0, 2.5f, 5);
    a->Reset();
    EXPECT_FLOAT_EQ(dynamic_cast<CDistortionBase&>(*a).GetElapsed(), 0);
    EXPECT_FLOAT_EQ(dynamic_cast<CDistortionBase&>(*copy).GetElapsed(), 1);
}

}  // namespace
