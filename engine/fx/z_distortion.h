// Distortion algorithms: what ripples ("wave"), breathes ("rect"), swirls ("twist") or waves
// ("flag") the vertex mesh of a distortion node every frame. All four share a strength envelope
// with an optional fade-in and fade-out; they are made by name from a Lua table and give their
// parameters by name as text.
//
// The algorithms see the node only through IDistortionMesh, so that this layer does not reach
// up into the scene graph.
#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "engine/fx/z_lua_serializable.h"
#include "engine/fx/z_string_interface.h"
#include "platform/hge/hge_color.h"

namespace z_engine {

class LuaRef;

// The vertex grid an algorithm moves and shades (the distortion node).
class IDistortionMesh {
public:
    virtual int GetRows() const = 0;
    virtual int GetCols() const = 0;
    virtual void GetTextureRect(float* x, float* y, float* width, float* height) const = 0;
    // reference 0: offset from the vertex's rest position; 1: offset from the mesh centre;
    // anything else: mesh coordinates.
    virtual void SetDisplacement(int column, int row, float dx, float dy, int reference) = 0;
    virtual void SetVertexColor(int column, int row, const hgeColorRGB& color) = 0;

protected:
    ~IDistortionMesh() = default;
};

class IDistortionAlgorithm : public ILuaSerializable, public IStringInterface {
public:
    ~IDistortionAlgorithm() override = default;

    // Parameters come from the algorithm's Lua table only; text is not read back.
    void FromLuaString(const std::string&) override {}

    virtual std::string GetName() const = 0;
    virtual void Load(const LuaRef&) {}
    virtual void Reset() {}
    // Advances the clock by dt seconds and rewrites the mesh.
    virtual void Apply(IDistortionMesh& mesh, float dt) = 0;
    // An algorithm runs for ever.
    virtual bool IsFinished() const { return false; }
    // A full copy, clock included; the caller owns it.
    virtual IDistortionAlgorithm* Clone() const = 0;
};

using DistortionAlgorithmPtr = boost::shared_ptr<IDistortionAlgorithm>;

// The clock, the strength envelope and the by-name parameter plumbing of the four algorithms.
class CDistortionBase : public IDistortionAlgorithm {
public:
    void Reset() override { elapsed_ = 0; }

    // Every parameter from its key of the algorithm's table; a fade is taken only when it holds a
    // number, any other key reads 0 when missing.
    void Load(const LuaRef& table) override;
    // The table Load reads: the name, then every parameter under its key, fades last.
    std::string ToLuaString() const override;

    std::vector<std::string> GetParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& value) override;

    float GetElapsed() const { return elapsed_; }
    // The amplitude scaled by the fade-in and fade-out ramps at the current time.
    float Strength() const;

protected:
    CDistortionBase(float frequency, float amplitude) : frequency_(frequency), amplitude_(amplitude) {}

    enum class Unit { Float, Int, Millis, Degrees };
    struct Param {
        const char* name;
        const char* key;  // in the algorithm's Lua table
        Unit unit;
        float* f;  // Float, Millis, Degrees
        int* i;    // Int
    };
    // The class's parameters in its fixed order; the three fades come last.
    virtual std::vector<Param> Params() = 0;
    void AddFades(std::vector<Param>& out);
    // Adds dt to the clock; false when the mesh has no cell to move.
    bool Begin(const IDistortionMesh& mesh, float dt);
    // The rows and columns the algorithm visits, border rings left out.
    template <class F>
    void ForEachVertex(const IDistortionMesh& mesh, int border, F f) const {
        const int rows = mesh.GetRows(), cols = mesh.GetCols();
        for (int i = border; i < cols - border; ++i)
            for (int r = border; r < rows - border; ++r) f(i, r);
    }

    float elapsed_ = 0;
    float frequency_;
    float amplitude_;
    float fade_in_time_ = -1;
    float fade_out_start_ = -1;
    float fade_out_time_ = -1;
};

// Circular ripples from the centre; crests darken.
class CDistortionWave final : public CDistortionBase {
public:
    CDistortionWave() : CDistortionBase(5, 10) {}
    std::string GetName() const override { return "wave"; }
    void Apply(IDistortionMesh& mesh, float dt) override;
    IDistortionAlgorithm* Clone() const override { return new CDistortionWave(*this); }

protected:
    std::vector<Param> Params() override;

private:
    float velocity_ = 100;
    float dark_coef_ = 0.1f;
    int border_ = 1;
};

// The edges breathe in and out while the corners stay.
class CDistortionRect final : public CDistortionBase {
public:
    CDistortionRect() : CDistortionBase(7, 0.4f) {}
    std::string GetName() const override { return "rect"; }
    void Apply(IDistortionMesh& mesh, float dt) override;
    IDistortionAlgorithm* Clone() const override { return new CDistortionRect(*this); }

protected:
    std::vector<Param> Params() override;

private:
    int border_ = 0;
};

// A swirl whose angle grows with the distance from the centre.
class CDistortionTwist final : public CDistortionBase {
public:
    CDistortionTwist() : CDistortionBase(5, 2) {}
    std::string GetName() const override { return "twist"; }
    void Apply(IDistortionMesh& mesh, float dt) override;
    IDistortionAlgorithm* Clone() const override { return new CDistortionTwist(*this); }

protected:
    std::vector<Param> Params() override;

private:
    float twist_coef_ = 0.003f;
    int border_ = 0;
};

// Waves travelling along one direction; crests darken.
class CDistortionFlag final : public CDistortionBase {
public:
    CDistortionFlag() : CDistortionBase(5, 10) {}
    std::string GetName() const override { return "flag"; }
    void Apply(IDistortionMesh& mesh, float dt) override;
    IDistortionAlgorithm* Clone() const override { return new CDistortionFlag(*this); }

protected:
    std::vector<Param> Params() override;

private:
    float velocity_ = 200;
    float dark_coef_ = 0.1f;
    int border_ = 0;
    float angle_ = 0;  // radians
};

// Registers "flag", "twist", "rect" and "wave" in the distortion algorithm registry.
void RegisterDistortionAlgorithms();

// The algorithm named by the table's "name", loaded from the same table; empty (and silent) for a
// name nobody registered.
DistortionAlgorithmPtr CreateDistortionAlgorithm(const LuaRef& table);

}  // namespace z_engine
