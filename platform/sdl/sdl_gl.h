// The OpenGL 3.3 core entry points the SDL backend uses, fetched from the current context.
// Private to platform/sdl.
#pragma once

#include <GL/glcorearb.h>

#include <string>

namespace sdl_backend {

// The single list of GL functions, expanded once to declare the members of GlApi and once in Load
// to fetch them, so a new row adds both the pointer and its lookup. For example, X(PFNGLCLEARPROC,
// Clear) declares a null member Clear and later looks up "glClear". The name must therefore be the
// exact GL spelling without its prefix, and the type must be the one for that function, since Load
// casts the address without checking it. Each row is a requirement: if its lookup gives null, Load
// fails and the window does not open. Rows before the last need their trailing backslash.
#define SDL_BACKEND_GL_FUNCTIONS(X)                                   \
    X(PFNGLGETSTRINGPROC, GetString)                                  \
    X(PFNGLGETERRORPROC, GetError)                                    \
    X(PFNGLGETINTEGERVPROC, GetIntegerv)                              \
    X(PFNGLVIEWPORTPROC, Viewport)                                    \
    X(PFNGLCLEARCOLORPROC, ClearColor)                                \
    X(PFNGLCLEARDEPTHPROC, ClearDepth)                                \
    X(PFNGLCLEARPROC, Clear)                                          \
    X(PFNGLFLUSHPROC, Flush)                                          \
    X(PFNGLENABLEPROC, Enable)                                        \
    X(PFNGLDISABLEPROC, Disable)                                      \
    X(PFNGLBLENDFUNCPROC, BlendFunc)                                  \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                                  \
    X(PFNGLDEPTHMASKPROC, DepthMask)                                  \
    X(PFNGLCOLORMASKPROC, ColorMask)                                  \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                              \
    X(PFNGLREADPIXELSPROC, ReadPixels)                                \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                            \
    X(PFNGLGENTEXTURESPROC, GenTextures)                              \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                        \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                              \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                          \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                          \
    X(PFNGLGETTEXIMAGEPROC, GetTexImage)                              \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                          \
    X(PFNGLGENSAMPLERSPROC, GenSamplers)                              \
    X(PFNGLDELETESAMPLERSPROC, DeleteSamplers)                        \
    X(PFNGLBINDSAMPLERPROC, BindSampler)                              \
    X(PFNGLSAMPLERPARAMETERIPROC, SamplerParameteri)                  \
    X(PFNGLCREATESHADERPROC, CreateShader)                            \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                            \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                          \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                              \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                    \
    X(PFNGLDELETESHADERPROC, DeleteShader)                            \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                          \
    X(PFNGLATTACHSHADERPROC, AttachShader)                            \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                              \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                            \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                  \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                          \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                                \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                                  \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                                  \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                      \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                      \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                                \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                          \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                                \
    X(PFNGLBUFFERDATAPROC, BufferData)                                \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)      \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)              \
    X(PFNGLSCISSORPROC, Scissor)                                      \
    X(PFNGLREADBUFFERPROC, ReadBuffer)                                \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                          \
    X(PFNGLVERTEXATTRIBIPOINTERPROC, VertexAttribIPointer)            \
    X(PFNGLDRAWELEMENTSBASEVERTEXPROC, DrawElementsBaseVertex)        \
    X(PFNGLUNIFORM1IVPROC, Uniform1iv)

// A table of function pointers that are null until Load succeeds in finding them, so nothing may
// be called through it before then. After a failed Load the table is only partly filled: the
// entries listed before the missing one are set, and that one and those after it are not. SdlHge
// builds a new table for each window it opens, after creating the context, and hands the renderer
// a reference to it. The table must therefore outlive the renderer, which is why DestroyWindow
// resets the renderer first, then this table, and deletes the context last.
struct GlApi {
#define SDL_BACKEND_GL_MEMBER(type, name) type name = nullptr;
    SDL_BACKEND_GL_FUNCTIONS(SDL_BACKEND_GL_MEMBER)
#undef SDL_BACKEND_GL_MEMBER

    // Fetches every entry point from the current context. False when one is missing, with its
    // name in missing.
    bool Load(std::string& missing);
};

}  // namespace sdl_backend
