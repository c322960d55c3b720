/*
 * Returns the engine's process-wide state to its start between tests and lends the engine a test's
 * own interface. Who releases the interface hangs on g_attached, which AttachHge sets and
 * ResetEngine reads and then clears.
 */
#include "tests/support/engine_reset.h"

#include "engine/core/z_input_state.h"
#include "engine/core/z_platform.h"
#include "engine/core/z_sound.h"
#include "engine/core/z_userdata.h"
#include "engine/frame/z_core_state.h"
#include "engine/gui/z_gui_element.h"
#include "engine/particles/z_ps_manager.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/resources/z_resource_manager_state.h"
#include "engine/scene/z_cursor.h"

namespace ztest {

namespace {
bool g_attached = false;  // the interface in the context belongs to the test
}  // namespace

void ResetEngine() {
    // Templates and resources first, while the interface that made their textures is still there.
    ParticleTemplateManager::Clear();
    ResetResources();
    ResetInput();
    z_engine::CursorManager::Release();
    z_engine::SoundManager::Release();
    z_engine::Gui::SetAnyButtonCovered(false);
    z_engine::FrameContext& context = z_engine::Context();
    // An interface that did not come through AttachHge is released here, while the context still
    // points to it.
    if (context.hge && !g_attached) context.hge->Release();
    EngineCore::CoreState& core = EngineCore::State();
    // Has to precede the assignment below, which wipes the flag that tells the lock is held.
    if (core.instance_held) z_engine::SingleInstance::Release();
    core = EngineCore::CoreState{};
    context = z_engine::FrameContext{};
    g_attached = false;
}

void AttachHge(HGE* hge) {
    z_engine::Context().hge = hge;
    // Attaching null also clears the mark, so a later reset releases whatever interface the engine
    // has made itself.
    g_attached = hge != nullptr;
}

void ResetInput() { InputState::Data() = InputState::InputData{}; }

void ResetResources() {
    z_engine::ResourceManager::UnloadAll();
    z_engine::ResourceManager::Reg().types.clear();
}

}  // namespace ztest
