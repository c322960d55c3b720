/*
 * Holds the two factory singletons and the tables of type names they know. The Register functions
 * have to run before the first CreateFromLua: a name looked up earlier is logged as unknown and
 * gives an empty product. Running them again only replaces each creator with the same one.
 */
#include "engine/particles/z_factory_lua.h"

#include <boost/format.hpp>

#include "engine/core/z_log.h"
#include "engine/particles/z_ps_affector.h"
#include "engine/particles/z_ps_emitter.h"

namespace z_engine {

namespace {
// Adapts a class to the factory's Creator signature. The raw pointer is owned by nobody until
// Factory::Create wraps it in a shared pointer.
template <class T, class Base>
Base* Make() {
    return new T();
}
}  // namespace

void LogUnknownProductType(const std::string& type) {
    // Log readers know this message by a fixed unit and line, whatever the file layout.
    EngineLog::Log(EngineLog::Error, "z_factory_lua", 42,
                   (boost::format("Factory::Create : unknown product type [%1%]") % type).str());
}

EmitterFactory& EmitterFactory::Instance() {
    static EmitterFactory instance;
    return instance;
}

AffectorFactory& AffectorFactory::Instance() {
    static AffectorFactory instance;
    return instance;
}

void RegisterEmitterTypes() {
    EmitterFactory& f = EmitterFactory::Instance();
    f.Register("point", &Make<PointEmitter, ParticleEmitter>);
    f.Register("line", &Make<LineEmitter, ParticleEmitter>);
    f.Register("rect", &Make<RectEmitter, ParticleEmitter>);
    f.Register("rect_border", &Make<RectBorderEmitter, ParticleEmitter>);
    f.Register("ellipse", &Make<EllipseEmitter, ParticleEmitter>);
    f.Register("ellipse_border", &Make<EllipseBorderEmitter, ParticleEmitter>);
    f.Register("triangle", &Make<TriangleEmitter, ParticleEmitter>);
    f.Register("poly", &Make<PolyEmitter, ParticleEmitter>);
    f.Register("poly_border", &Make<PolyBorderEmitter, ParticleEmitter>);
}

// ParticleAffector::BaseLuaText writes GetType() as the "type" of a saved entry, so a saved
// affector loads again only if that string equals its name here.
void RegisterAffectorTypes() {
    AffectorFactory& f = AffectorFactory::Instance();
    f.Register("linear_force", &Make<LinearForceAffector, ParticleAffector>);
    f.Register("radial_force", &Make<RadialForceAffector, ParticleAffector>);
    f.Register("tangential_force", &Make<TangentialForceAffector, ParticleAffector>);
    f.Register("rotation", &Make<RotationAffector, ParticleAffector>);
    f.Register("scale", &Make<ScaleAffector, ParticleAffector>);
    f.Register("color", &Make<ColorAffector, ParticleAffector>);
}

}  // namespace z_engine
