/*
 * Exercises particle templates built from Lua tables, both singly and through the manager that
 * stores them by name. Cases set a global table, `PS` for the manager or `T` for a single
 * template, load it, then check counts, parameters and log lines. Systems share their template by
 * pointer, so pointer comparisons tell a shared template from an equal copy. Log checks that spell
 * out a whole entry include its source position, so that suffix has to match too.
 */
#include "engine/particles/z_ps_template.h"

#include <gtest/gtest.h>

#include "engine/core/z_lua.h"
#include "engine/particles/z_factory_lua.h"
#include "engine/particles/z_ps_manager.h"
#include "tests/engine/particles/particles_fixture.h"

namespace {

using z_engine::EmitterFactory;
using z_engine::EmitterPtr;
using z_engine::ParticleSystemTemplate;
using z_engine::TemplatePtr;

class TemplateTest : public ztest::ParticleTest {
protected:
    // Loads straight into a fresh template, bypassing the manager, so nothing is stored by name.
    // `table` is pasted after an assignment and must be a Lua expression; each call overwrites
    // `T`.
    TemplatePtr FromLua(const std::string& table) {
        RunLua("T = " + table);
        TemplatePtr t(new ParticleSystemTemplate());
        t->Load(Global("T"));
        return t;
    }
};

// `smoke` has settings but no emitters and still counts as a template, which makes the count 2.
TEST_F(TemplateTest, TheManagerBindsSystemsToStoredTemplatesOrWarnsAndUsesTheDefault) {
    RunLua("PS = { fire = { emitters = { { type = 'point', position = {0, 0}, duration = -1, emission_rate = 10 } } },"
           "       smoke = { rotation_type = 2 } }");
    ParticleTemplateManager::LoadTemplates();
    EXPECT_EQ(ParticleTemplateManager::GetTemplateCount(), 2);
    z_engine::ParticleSystemPtr fire = ParticleTemplateManager::CreateSystem("fire");
    EXPECT_EQ(fire->GetTemplate(), ParticleTemplateManager::FindTemplate("fire"));
    EXPECT_EQ(fire->GetTemplate()->GetEmitterCount(), 1);
    EXPECT_EQ(ParticleTemplateManager::CreateSystem("fire")->GetTemplate(), fire->GetTemplate());  // shared
    EXPECT_EQ(CountLog("not exist"), 0);

    // The default is not stored under the missing name: the second request finds nothing either,
    // and the warning count reaches 2.
    z_engine::ParticleSystemPtr water = ParticleTemplateManager::CreateSystem("water");
    ParticleTemplateManager::CreateSystem("water");
    EXPECT_EQ(CountLog("| Warning   | particle system template [water] not exist. using default. | at z_ps_manager:98"), 2)
        << LogText();
    ASSERT_TRUE(water->GetTemplate());
    EXPECT_EQ(water->GetTemplate()->GetEmitterCount(), 0);
    Frame(0.1f);
    water->Start();
    water->Update();
    EXPECT_EQ(water->GetParticleCount(), 0);
}

// Nothing has been loaded here, so `fire` takes the same fallback as an unknown name. Start does
// not leave such a system emitting.
TEST_F(TemplateTest, ASystemAskedForBeforeAnyLoadStillGetsATemplateToRun) {
    const z_engine::ParticleSystemPtr early = ParticleTemplateManager::CreateSystem("fire");
    ASSERT_TRUE(early->GetTemplate());
    EXPECT_EQ(CountLog("particle system template [fire] not exist. using default"), 1);
    Frame(0.1f);
    early->Start();
    early->Update();
    early->MoveTo(5, 5);
    EXPECT_FALSE(early->IsEmitting());
    EXPECT_EQ(early->GetParticleCount(), 0);
}

TEST_F(TemplateTest, LoadingTwiceKeepsTheFirstTemplatesAndWarnsForEachName) {
    RunLua("PS = { a = { scaling_type = 1 }, b = {} }");
    ParticleTemplateManager::LoadTemplates();
    const TemplatePtr first = ParticleTemplateManager::FindTemplate("a");
    RunLua("PS.a.scaling_type = 2");
    // The second load reads the changed `PS.a`, but the name is taken: the stored object stays,
    // with scaling 1 rather than 2. Both warnings come from this load, as the first met no stored
    // names.
    ParticleTemplateManager::LoadTemplates();
    EXPECT_EQ(ParticleTemplateManager::FindTemplate("a"), first);
    EXPECT_EQ(first->scaling_type, 1);
    EXPECT_EQ(CountLog("| Warning   | particle system template [a] already exist. | at z_ps_manager:80"), 1) << LogText();
    EXPECT_EQ(CountLog("particle system template [b] already exist"), 1);

    ParticleTemplateManager::Clear();
    EXPECT_EQ(ParticleTemplateManager::GetTemplateCount(), 0);
    // Systems made before keep their template alive.
    EXPECT_EQ(first->scaling_type, 1);
}

// A bad entry is dropped whole: `bad` has a number where its emitter's position table belongs,
// `worse` is no table at all, and only `good` is counted.
TEST_F(TemplateTest, AMalformedEntryIsLoggedAndTheOthersStillLoad) {
    RunLua("PS = { good = {}, bad = { emitters = { { type = 'point', position = 5 } } }, worse = 7 }");
    ParticleTemplateManager::LoadTemplates();
    EXPECT_EQ(ParticleTemplateManager::GetTemplateCount(), 1);
    EXPECT_EQ(CountLog("particle system template [bad] is malformed"), 1) << LogText();
    EXPECT_EQ(CountLog("particle system template [worse] is malformed"), 1);
    // No "PS" at all loads nothing.
    ParticleTemplateManager::Clear();
    RunLua("PS = nil");
    ParticleTemplateManager::LoadTemplates();
    EXPECT_EQ(ParticleTemplateManager::GetTemplateCount(), 0);
}

TEST_F(TemplateTest, TransformSettingsReadOnlyNumbers) {
    struct Case {
        const char* lua;
        bool move;
        int rotation, scaling;
    };
    // The defaults are rotation 0 and scaling 3, so a refused value shows as one of those; '1' is
    // refused although Lua could convert it. An explicit scaling of 0 is kept. `move_particles`
    // also takes booleans, and its 0 means false, unlike Lua's own truth rule.
    const Case cases[] = {
        {"{}", false, 0, 3},
        {"{ rotation_type = 'two', scaling_type = '1' }", false, 0, 3},
        {"{ rotation_type = 2, scaling_type = 0 }", false, 2, 0},
        {"{ move_particles = 1 }", true, 0, 3},
        {"{ move_particles = true }", true, 0, 3},
        {"{ move_particles = 0 }", false, 0, 3},
    };
    for (const Case& c : cases) {
        TemplatePtr t = FromLua(c.lua);
        EXPECT_EQ(t->move_particles, c.move) << c.lua;
        EXPECT_EQ(t->rotation_type, c.rotation) << c.lua;
        EXPECT_EQ(t->scaling_type, c.scaling) << c.lua;
    }
}

TEST_F(TemplateTest, ATemplateKeepsItsFirstTwentyEmittersAndAffectors) {
    // The limit is 20 and the loop makes 22 of each, so entries 21 and 22 are refused and each
    // logs its own error.
    RunLua("T = { emitters = {}, affectors = {} }"
           "for i = 1, 22 do T.emitters[i] = { type = 'point', position = {i, 0} }"
           " T.affectors[i] = { type = 'radial_force', position = {0, 0}, force = i } end");
    TemplatePtr t(new ParticleSystemTemplate());
    t->Load(Global("T"));
    ASSERT_EQ(t->GetEmitterCount(), 20);
    ASSERT_EQ(t->GetAffectorCount(), 20);
    // Lua counts from 1 and the template from 0: emitter 0 has x = 1, and affector 19 below has
    // force 20.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(t->GetEmitter(i)->position.x, i + 1.0f);
    EXPECT_EQ(t->GetAffector(19)->GetParam("force"), "20.000000");
    EXPECT_EQ(CountLog("| Error     | cannot add emitter. max emitter count. | at z_ps_template:116"), 2) << LogText();
    EXPECT_EQ(CountLog("| Error     | cannot add affector. max affector count. | at z_ps_template:192"), 2);
}

// A skipped entry leaves no gap, so the point emitter, second in the table, ends up at index 0. An
// entry with no type is looked up as an empty name, and `Color` fails because type names are
// case-sensitive.
TEST_F(TemplateTest, AnUnknownTypeIsLoggedAndSkipped) {
    TemplatePtr t = FromLua(
        "{ emitters = { { type = 'spark', position = {0, 0} }, { type = 'point', position = {1, 0} }, {} },"
        "  affectors = { { type = 'Color', position = {0, 0} } } }");
    EXPECT_EQ(t->GetEmitterCount(), 1);
    EXPECT_EQ(t->GetEmitter(0)->GetType(), "point");
    EXPECT_EQ(t->GetAffectorCount(), 0);
    EXPECT_EQ(CountLog("| Error     | Factory::Create : unknown product type [spark]. | at z_factory_lua:42"), 1)
        << LogText();
    EXPECT_EQ(CountLog("unknown product type []"), 1);
    EXPECT_EQ(CountLog("unknown product type [Color]"), 1);
}

TEST_F(TemplateTest, ATemplateWritesLuaTextThatLoadsBackTheSame) {
    const TemplatePtr empty(new ParticleSystemTemplate());
    EXPECT_EQ(empty->ToLuaString(),
              "{ move_particles = 0;rotation_type = 0;scaling_type = 3;\nemitters = {\n };\naffectors = {\n };\n };");

    TemplatePtr t = FromLua(
        "{ move_particles = true, rotation_type = 1, scaling_type = 2,"
        "  emitters = { { type = 'point', position = {4, 5}, duration = 2, emission_rate = 30, spread = 1,"
        "                 time_to_live_min = 1, time_to_live_max = 2, blend_mode = 1 },"
        "               { type = 'triangle', position = {0, 0}, p1 = {1, 2}, p2 = {3, 4}, p3 = {5, 6} } },"
        "  affectors = { { type = 'scale', position = {0, 0}, end_scale = 2 },"
        "                { type = 'color', position = {0, 0}, start_color_min = {255, 1, 2, 3},"
        "                  start_color_max = {255, 1, 2, 3}, end_color = {0, 9, 9, 9} } } }");
    const std::string text = t->ToLuaString();
    RunLua("PS = { copy = " + text + " }");
    ParticleTemplateManager::LoadTemplates();
    const TemplatePtr back = ParticleTemplateManager::FindTemplate("copy");
    EXPECT_EQ(back->ToLuaString(), text);
    // Equal texts would not reveal a field that is never written, so values that differ from the
    // defaults are checked one by one.
    EXPECT_TRUE(back->move_particles);
    EXPECT_EQ(back->rotation_type, 1);
    EXPECT_EQ(back->scaling_type, 2);
    ASSERT_EQ(back->GetEmitterCount(), 2);
    EXPECT_EQ(back->GetEmitter(0)->emission_rate, 30);
    EXPECT_EQ(back->GetEmitter(0)->GetSprite()->GetBlendMode(), 1);
    EXPECT_EQ(back->GetEmitter(1)->GetParam("y3"), "6.000000");
    ASSERT_EQ(back->GetAffectorCount(), 2);
    EXPECT_EQ(back->GetAffector(1)->GetType(), "color");
}

TEST_F(TemplateTest, EntriesAreRemovedByIndexOrByObject) {
    TemplatePtr t(new ParticleSystemTemplate());
    const EmitterPtr a = EmitterFactory::Instance().Create("point");
    const EmitterPtr b = EmitterFactory::Instance().Create("line");
    const EmitterPtr c = EmitterFactory::Instance().Create("rect");
    // The braces copy the pointers into a temporary list that ends with the loop, so it adds
    // nothing to the use count checked last.
    for (const EmitterPtr& e : {a, b, c}) t->AddEmitter(e);
    // With three emitters, index 3 is one past the end and is ignored.
    t->RemoveEmitterAt(3);
    EXPECT_EQ(t->GetEmitterCount(), 3);
    t->RemoveEmitterAt(1);
    ASSERT_EQ(t->GetEmitterCount(), 2);
    EXPECT_EQ(t->GetEmitter(0), a);
    EXPECT_EQ(t->GetEmitter(1), c);
    t->RemoveEmitter(b);  // no longer there
    EXPECT_EQ(t->GetEmitterCount(), 2);
    t->RemoveEmitter(a);
    ASSERT_EQ(t->GetEmitterCount(), 1);
    EXPECT_EQ(t->GetEmitter(0), c);
    t->SetEmitter(0, b);
    EXPECT_EQ(t->GetEmitter(0), b);
    t->ClearEmitters();
    EXPECT_EQ(t->GetEmitterCount(), 0);
    EXPECT_EQ(a.use_count(), 1);  // released
}

TEST_F(TemplateTest, ACloneIsDeepDownToTheSprites) {
    TemplatePtr t = FromLua(
        "{ scaling_type = 0, emitters = { { type = 'line', position = {0, 0}, p1 = {1, 1}, p2 = {2, 2} } },"
        "  affectors = { { type = 'rotation', position = {0, 0}, end_direction = 1 } } }");
    const TemplatePtr copy = t->Clone();
    // Equal text shows the same content, while the unequal pointers below show that emitter,
    // sprite and affector are separate objects. A parameter set on the copy must then leave the
    // original at 1.
    EXPECT_EQ(copy->ToLuaString(), t->ToLuaString());
    EXPECT_NE(copy->GetEmitter(0), t->GetEmitter(0));
    EXPECT_NE(copy->GetEmitter(0)->GetSprite(), t->GetEmitter(0)->GetSprite());
    EXPECT_NE(copy->GetAffector(0), t->GetAffector(0));
    copy->GetEmitter(0)->SetParam("x1", "9");
    EXPECT_EQ(t->GetEmitter(0)->GetParam("x1"), "1.000000");
}

}  // namespace
