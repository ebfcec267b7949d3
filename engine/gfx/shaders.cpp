// GLSL programs: the default textured-and-tinted program and the game's
// shaders from assets/shaders/<name>.vsh/.fsh, with uniforms looked up by name.
//
// Conventions for game shaders (GLSL 330 core):
//   vertex inputs  a_pos (vec2), a_uv (vec2), a_colour (vec4); uniform mat4 u_proj
//   varyings       v_uv, v_colour;   base texture sampler2D u_tex (unit 0)
// A shader with only a fragment file gets the default vertex stage.
#include <epoxy/gl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/internal.h"
#include "engine/io/files.h"

namespace engine::gfx {

// Builds GLSL programs the first time they are needed and feeds them their uniforms. program_for
// maps a shader id to its cached entry, with -1 standing for the default program, which also takes
// over drawing when a game shader fails to build. Handles given to the game are indices into
// g_uniforms, so they can be handed out before a GL context exists; uniform_get turns them into
// locations later. Setters pass through begin_uniform, which flushes the batch and binds the
// owning program first. After shaders_release_gl, default_program_init has to run again before
// drawing.
const char* const kDefaultVertex = R"(#version 330 core
in vec2 a_pos;
in vec2 a_uv;
in vec4 a_colour;
uniform mat4 u_proj;
out vec2 v_uv;
out vec4 v_colour;
void main() {
  gl_Position = u_proj * vec4(a_pos, 0.0, 1.0);
  v_uv = a_uv;
  v_colour = a_colour;
}
)";

// The test drops an alpha equal to the threshold as well, so a threshold of 0 still removes fully
// transparent pixels, while -1 lets them through.
const char* const kDefaultFragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_tex;
uniform float u_alpha_ref;
out vec4 frag;
void main() {
  vec4 c = texture(u_tex, v_uv) * v_colour;
  if (c.a <= u_alpha_ref) discard;
  frag = c;
}
)";

namespace {
struct Program {
  GLuint id = 0;
  // tried is set at the first build attempt and ok on success, so a broken shader is reported once
  // instead of being rebuilt at each use.
  bool tried = false, ok = false;
  GLint u_proj = -1, u_tex = -1, u_alpha_ref = -1;
  unsigned proj_version = 0;
  // Unit 0 belongs to u_tex, so further samplers are numbered from 1.
  int next_unit = 1;
};
struct Uniform {
  int shader;  // -1: default program
  std::string name;
  GLint loc = -1;
  GLenum type = GL_FLOAT;
  int unit = 0;  // samplers: texture unit
  bool resolved = false;
};
Program g_default;
std::vector<Program> g_progs;  // by shader asset id
std::vector<Uniform> g_uniforms;

std::string shader_text(const std::string& path) {
  std::string s;
  engine::read_file(path, s, kMaxDataFileBytes);  // "" when missing or refused
  return s;
}

// Returns 0 on failure, which GL does not use as a shader name, so link can test the result
// directly.
GLuint compile(GLenum kind, const std::string& src, const std::string& what) {
  GLuint s = glCreateShader(kind);
  const char* p = src.c_str();
  glShaderSource(s, 1, &p, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    std::fprintf(stderr, "shader %s failed to compile: %s\n", what.c_str(), log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

bool link(Program& p, const std::string& vs, const std::string& fs, const std::string& what) {
  // Both stages are compiled before either result is checked, so errors in both are logged in one
  // run.
  GLuint v = compile(GL_VERTEX_SHADER, vs, what + ".vsh");
  GLuint f = compile(GL_FRAGMENT_SHADER, fs, what + ".fsh");
  if (!v || !f) {
    if (v) glDeleteShader(v);
    if (f) glDeleteShader(f);
    return false;
  }
  GLuint prog = glCreateProgram();
  glAttachShader(prog, v);
  glAttachShader(prog, f);
  // Attribute locations take effect at link time, so these calls must come before glLinkProgram.
  // They give each program the same vertex layout.
  glBindAttribLocation(prog, 0, "a_pos");
  glBindAttribLocation(prog, 1, "a_uv");
  glBindAttribLocation(prog, 2, "a_colour");
  glLinkProgram(prog);
  // Attached shaders are only marked for deletion here; GL keeps them until the program itself
  // goes.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(prog, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(prog, sizeof log, nullptr, log);
    std::fprintf(stderr, "shader %s failed to link: %s\n", what.c_str(), log);
    glDeleteProgram(prog);
    return false;
  }
  p.id = prog;
  p.ok = true;
  p.u_proj = glGetUniformLocation(prog, "u_proj");
  p.u_tex = glGetUniformLocation(prog, "u_tex");
  p.u_alpha_ref = glGetUniformLocation(prog, "u_alpha_ref");
  // glUniform1i writes to the program in use, so this one must be bound before u_tex is pointed at
  // unit 0.
  glUseProgram(prog);
  if (p.u_tex >= 0) glUniform1i(p.u_tex, 0);
  p.proj_version = 0;
  return true;
}

// Source text of one stage: inline GLSL, a named file, or assets/shaders/<name>.<ext>.
std::string stage_source(const std::string& given, const std::string& name, const char* ext) {
  // Inline GLSL needs both "main" and a line break: a path such as "main.fsh" contains the word
  // but no newline, and is read as a file.
  if (given.find("main") != std::string::npos && given.find('\n') != std::string::npos) return given;
  if (!given.empty()) {
    std::string s = shader_text(given);
    if (s.empty()) s = shader_text(asset_file_dir() + "/shaders/" + given);
    if (!s.empty()) return s;
  }
  return shader_text(asset_file_dir() + "/shaders/" + name + ext);
}

// Returns null for an id without an asset, and an entry with ok still false when the build failed
// or GL is not ready. The pointer leads into g_progs, and a later call with a higher id can resize
// that vector and leave it dangling.
Program* program_for(int shader) {
  if (shader < 0) return &g_default;
  const ShaderAsset* a = shader_asset(shader);
  if (!a) return nullptr;
  if (static_cast<size_t>(shader) >= g_progs.size()) g_progs.resize(static_cast<size_t>(shader) + 1);
  Program& p = g_progs[static_cast<size_t>(shader)];
  if (!p.tried && gl_ready()) {
    p.tried = true;
    std::string vs = stage_source(a->vertex, a->name, ".vsh");
    std::string fs = stage_source(a->fragment, a->name, ".fsh");
    if (vs.empty()) vs = kDefaultVertex;
    if (fs.empty()) fs = kDefaultFragment;  // no file: pass-through
    if (!link(p, vs, fs, a->name)) std::fprintf(stderr, "shader %s: using the default program\n", a->name.c_str());
  }
  return &p;
}

// Resolves the handle once its program has linked. A name the program lacks keeps loc -1 and still
// counts as resolved, so it is not searched for again until shaders_release_gl resets it.
Uniform* uniform_get(double id) {
  if (id < 0 || id >= static_cast<double>(g_uniforms.size())) return nullptr;
  Uniform& u = g_uniforms[static_cast<size_t>(id)];
  if (!u.resolved && gl_ready()) {
    Program* p = program_for(u.shader);
    if (p && p->ok) {
      u.resolved = true;
      u.loc = glGetUniformLocation(p->id, u.name.c_str());
      GLint n = 0;
      glGetProgramiv(p->id, GL_ACTIVE_UNIFORMS, &n);
      for (GLint i = 0; i < n; ++i) {
        char nm[256];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(p->id, static_cast<GLuint>(i), sizeof nm, nullptr, &size, &type, nm);
        std::string s = nm;
        // GL lists an array uniform under its first element, so "weights" has to match
        // "weights[0]" too. The type found here steers shader_set_uniform_f_array.
        if (s == u.name || s == u.name + "[0]") u.type = type;
      }
    }
  }
  return &u;
}

// Asking again for the same shader and name returns the same handle. An unknown name gets a handle
// as well; it shows up later as a location of -1, which the setters ignore.
double uniform_id(int shader, const std::string& name, bool sampler) {
  for (size_t i = 0; i < g_uniforms.size(); ++i)
    if (g_uniforms[i].shader == shader && g_uniforms[i].name == name) return static_cast<double>(i);
  Uniform u;
  u.shader = shader;
  u.name = name;
  if (sampler) {
    Program* p = program_for(shader);
    u.unit = p ? p->next_unit++ : 1;
  }
  g_uniforms.push_back(u);
  return static_cast<double>(g_uniforms.size() - 1);
}

// Binds the uniform's program so glUniform* lands there; the batch rebinds its own.
GLint begin_uniform(double id, Uniform** out) {
  if (!gl_ready()) return -1;
  Uniform* u = uniform_get(id);
  if (!u || u->loc < 0) return -1;
  Program* p = program_for(u->shader);
  if (!p || !p->ok) return -1;
  // Quads already queued must be drawn with the old uniform value, so they go out before it
  // changes.
  batch_flush();
  glUseProgram(p->id);
  if (out) *out = u;
  return u->loc;
}
}  // namespace

void default_program_init() {
  g_default = Program{};
  g_default.tried = true;
  link(g_default, kDefaultVertex, kDefaultFragment, "default");
}

unsigned current_program() {
  Program* p = program_for(st().shader);
  if (!p || !p->ok) p = &g_default;
  return p->id;
}

// Writes to whichever program is bound, so the one from current_program must be in use when this
// is called.
void upload_projection_if_needed() {
  Program* p = program_for(st().shader);
  if (!p || !p->ok) p = &g_default;
  // The version is kept per program: after a projection change, each program uploads the matrix
  // once, when it is next used.
  if (p->proj_version != projection_version()) {
    p->proj_version = projection_version();
    if (p->u_proj >= 0) glUniformMatrix4fv(p->u_proj, 1, GL_FALSE, projection_matrix());
  }
  // The reference runs from 0 to 255 and is scaled to 0..1, so 51 becomes 0.2. With the test off,
  // -1 lies below any alpha of 0 or more.
  if (p->u_alpha_ref >= 0)
    glUniform1f(p->u_alpha_ref, st().alpha_test ? static_cast<float>(st().alpha_test_ref / 255.0) : -1.0f);
}

void shaders_release_gl() {
  if (g_default.id) glDeleteProgram(g_default.id);
  g_default = Program{};
  for (Program& p : g_progs)
    if (p.id) glDeleteProgram(p.id);
  g_progs.clear();
  // The entries stay, so handles the game already holds remain valid and are resolved again
  // against the rebuilt programs.
  for (Uniform& u : g_uniforms) u.resolved = false, u.loc = -1;
}

}  // namespace engine::gfx

namespace engine {
using namespace gfx;

void shader_set(int shader) {
  if (shader == st().shader) return;
  // Queued quads belong to the shader that was set when they were pushed.
  batch_flush();
  st().shader = shader;
}
void shader_reset() { shader_set(-1); }
int shader_current() { return st().shader; }

double shader_get_uniform(int shader, const std::string& name) { return uniform_id(shader, name, false); }
double shader_get_sampler_index(int shader, const std::string& name) { return uniform_id(shader, name, true); }

static void set_f(double uniform, int n, const float* v) {
  Uniform* u = nullptr;
  GLint loc = begin_uniform(uniform, &u);
  if (loc < 0) return;
  switch (n) {
    case 1: glUniform1f(loc, v[0]); break;
    case 2: glUniform2f(loc, v[0], v[1]); break;
    case 3: glUniform3f(loc, v[0], v[1], v[2]); break;
    default: glUniform4f(loc, v[0], v[1], v[2], v[3]); break;
  }
}
void shader_set_uniform_f(double uniform, double a) {
  float v[1] = {static_cast<float>(a)};
  set_f(uniform, 1, v);
}
void shader_set_uniform_f(double uniform, double a, double b) {
  float v[2] = {static_cast<float>(a), static_cast<float>(b)};
  set_f(uniform, 2, v);
}
void shader_set_uniform_f(double uniform, double a, double b, double c) {
  float v[3] = {static_cast<float>(a), static_cast<float>(b), static_cast<float>(c)};
  set_f(uniform, 3, v);
}
void shader_set_uniform_f(double uniform, double a, double b, double c, double d) {
  float v[4] = {static_cast<float>(a), static_cast<float>(b), static_cast<float>(c), static_cast<float>(d)};
  set_f(uniform, 4, v);
}
void shader_set_uniform_f_array(double uniform, const double* values, int count) {
  Uniform* u = nullptr;
  GLint loc = begin_uniform(uniform, &u);
  if (loc < 0 || count <= 0) return;
  std::vector<float> f(values, values + count);
  switch (u->type) {
    // count is in floats, while GL wants whole vectors: 7 values for a vec2 array upload 3 vectors
    // and leave the last value out.
    case GL_FLOAT_VEC2: glUniform2fv(loc, count / 2, f.data()); break;
    case GL_FLOAT_VEC3: glUniform3fv(loc, count / 3, f.data()); break;
    case GL_FLOAT_VEC4: glUniform4fv(loc, count / 4, f.data()); break;
    default: glUniform1fv(loc, count, f.data()); break;
  }
}
void shader_set_uniform_i(double uniform, double a) {
  GLint loc = begin_uniform(uniform, nullptr);
  if (loc >= 0) glUniform1i(loc, static_cast<GLint>(a));
}

void texture_set_stage(double sampler, double texture) {
  Uniform* u = nullptr;
  GLint loc = begin_uniform(sampler, &u);
  if (loc < 0) return;
  TexView tv;
  if (!texture_resolve(texture, tv)) return;
  glUniform1i(loc, u->unit);
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u->unit));
  glBindTexture(GL_TEXTURE_2D, tv.gl);
  GLint filt = st().interpolate ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filt);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filt);
  // Back to unit 0, where u_tex reads; otherwise a later texture bind would land on the sampler's
  // unit.
  glActiveTexture(GL_TEXTURE0);
}

bool shaders_are_supported() { return true; }
bool shader_is_compiled(int shader) {
  // Without GL the existence of the asset is the answer. With GL, asking builds the program if
  // that has not been tried yet.
  if (!gl_ready()) return shader_asset(shader) != nullptr;
  Program* p = program_for(shader);
  return p && p->ok;
}

}  // namespace engine
