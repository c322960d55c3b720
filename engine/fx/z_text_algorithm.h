// Letter animations of text nodes: letters that glide in or out along an offset one after
// another ("move"), pulse in size one after another ("zoom"), or ride a sine wave ("wave").
// Each frame the algorithm gives every letter a fresh placement; it never finishes by itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "engine/fx/z_lua_serializable.h"
#include "engine/fx/z_string_interface.h"

namespace z_engine {

class LuaRef;

// What a text algorithm animates: the letters of a text node.
class ITextLetters {
public:
    virtual int GetLetterCount() const = 0;
    // Letter i's placement becomes the identity with this position and these scales; an index
    // outside the letters is ignored.
    virtual void PlaceLetter(int i, float x, float y, float hscale, float vscale) = 0;

protected:
    virtual ~ITextLetters() = default;
};

class ITextAlgorithm : public ILuaSerializable, public IStringInterface {
public:
    ~ITextAlgorithm() override = default;

    // Parameters come from the Lua table only; the text form is for writing out.
    void FromLuaString(const std::string&) override {}

    virtual std::string GetName() const = 0;
    // Reads the class's keys; a key that is missing or not a number gives 0.
    virtual void Load(const LuaRef&) {}
    virtual void Reset() { anim_time_ = 0; }
    // Advances the animation clock by dt seconds and places every letter.
    virtual void Apply(ITextLetters& letters, float dt) = 0;
    virtual bool IsFinished() const { return false; }
    // A full copy, clock included.
    virtual std::unique_ptr<ITextAlgorithm> Clone() const = 0;

    float GetAnimTime() const { return anim_time_; }

protected:
    float anim_time_ = 0;
};

typedef boost::shared_ptr<ITextAlgorithm> TextAlgorithmPtr;

// Letters travel along delta, letter i starting i * delay seconds after letter 0: home from the
// offset with mode 0, from home to the offset with any other mode.
class CTextMove final : public ITextAlgorithm {
public:
    std::string ToLuaString() const override;
    std::vector<std::string> GetParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& value) override;
    std::string GetName() const override { return "move"; }
    void Load(const LuaRef& table) override;
    void Apply(ITextLetters& letters, float dt) override;
    std::unique_ptr<ITextAlgorithm> Clone() const override { return std::make_unique<CTextMove>(*this); }

    float dx = 0, dy = -300;
    float delay = 0.2f;
    float velocity = 200;  // pixels per second
    int mode = 0;
};

// Each letter grows to scale and back once, in pi / velocity seconds, i * delay after letter 0.
class CTextZoom final : public ITextAlgorithm {
public:
    std::string ToLuaString() const override;
    std::vector<std::string> GetParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& value) override;
    std::string GetName() const override { return "zoom"; }
    void Load(const LuaRef& table) override;
    void Apply(ITextLetters& letters, float dt) override;
    std::unique_ptr<ITextAlgorithm> Clone() const override { return std::make_unique<CTextZoom>(*this); }

    float scale = 3.0f;
    float delay = 0.5f;
    float velocity = 1.0f;
};

// Letters ride a sine wave: velocity is the phase distance between neighbours in seconds of the
// wave, frequency its angular speed in radians per second.
class CTextWave final : public ITextAlgorithm {
public:
    std::string ToLuaString() const override;
    std::vector<std::string> GetParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& value) override;
    std::string GetName() const override { return "wave"; }
    void Load(const LuaRef& table) override;
    void Apply(ITextLetters& letters, float dt) override;
    std::unique_ptr<ITextAlgorithm> Clone() const override { return std::make_unique<CTextWave>(*this); }

    float frequency = 5.0f;
    float amplitude = 10.0f;
    float velocity = 200.0f;
};

// The algorithm named by the table's "name", loaded from the table; empty for an unknown name.
TextAlgorithmPtr CreateTextAlgorithm(const LuaRef& table);

// Registers "wave", "zoom" and "move", in that order.
void RegisterTextAlgorithms();

}  // namespace z_engine
