#include "engine/core/z_lua.h"

#include <lua.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "engine/core/z_fstreams.h"
#include "engine/core/z_log.h"
#include "engine/core/z_numeric.h"

// Replacements for the library calls of a data state that would otherwise run without bound
// inside one Lua instruction, where the instruction limit cannot see them: the pattern functions
// (a matcher with a depth and a step budget), string.rep, string.format, unpack, table.concat,
// table.insert, table.remove, table.sort, table.maxn, table.foreach and table.foreachi.
// Each keeps the behaviour of the call it replaces on every input within the bounds of Lua
// (engine/core/z_lua.h) and ends the chunk with a Lua error past them. The work each call does is
// charged to the running chunk's instruction budget as well: every call is bounded, and so is
// their sum, however many a loop makes.
namespace z_engine {

namespace {

// Defined with the allocator, which keeps the chunk's count. What is left of the running chunk's
// budget (no bound outside a run); and the charge of a call's work, which ends the chunk with the
// instruction-limit error once the budget is spent.
long RemainingBudget(lua_State* L);
void Charge(lua_State* L, std::uint64_t work);

// ---- pattern matching
//
// The matcher follows the one of Lua 5.1 item for item (same classes, sets, anchors, captures,
// %b, %f and back references, same error messages), with two counters added: the nesting of
// match calls and the steps of the whole call.

constexpr char kEscape = '%';
constexpr const char* kSpecials = "^$*+?.([%-";
constexpr int kMaxCaptures = 32;
constexpr std::ptrdiff_t kCapUnfinished = -1;
constexpr std::ptrdiff_t kCapPosition = -2;

struct MatchState {
    const char* src_init;
    const char* src_end;
    const char* p_end;
    lua_State* L;
    int level;
    int depth;
    long steps;
    // The smaller of the call's own bound and what is left of the chunk's budget.
    long step_limit;
    bool chunk_bound;
    struct {
        const char* init;
        std::ptrdiff_t len;
    } capture[kMaxCaptures];
};

void TooComplex(MatchState* ms) { luaL_error(ms->L, "pattern too complex"); }

// A charge is unsigned and the count only grows: no item can give steps back, and an amount that
// wrapped round is refused rather than credited.
void Step(MatchState* ms, std::size_t n = 1) {
    if (n <= static_cast<std::size_t>(ms->step_limit - ms->steps)) {
        ms->steps += static_cast<long>(n);
        return;
    }
    if (ms->chunk_bound) luaL_error(ms->L, "instruction limit exceeded");
    TooComplex(ms);
}

int Uchar(char c) { return static_cast<unsigned char>(c); }

const char* Match(MatchState* ms, const char* s, const char* p);

int CheckCapture(MatchState* ms, int l) {
    l -= '1';
    if (l < 0 || l >= ms->level || ms->capture[l].len == kCapUnfinished)
        return luaL_error(ms->L, "invalid capture index");
    return l;
}

int CaptureToClose(MatchState* ms) {
    int level = ms->level;
    for (level--; level >= 0; level--)
        if (ms->capture[level].len == kCapUnfinished) return level;
    return luaL_error(ms->L, "invalid pattern capture");
}

// A set is read byte by byte each time its item is tried (for its end, then for the byte at
// hand), a byte at about an eighth of the cost of a step: its bytes are charged at that rate, so
// that a long set cannot hide its work inside one step. A set of under eight bytes adds nothing.
constexpr std::size_t kSetBytesPerStep = 8;

void StepSetBytes(MatchState* ms, const char* from, const char* to) {
    Step(ms, static_cast<std::size_t>(to - from) / kSetBytesPerStep);
}

const char* ClassEnd(MatchState* ms, const char* p) {
    const char* const start = p;
    switch (*p++) {
        case kEscape:
            if (p == ms->p_end) luaL_error(ms->L, "malformed pattern (ends with '%%')");
            return p + 1;
        case '[':
            if (p < ms->p_end && *p == '^') p++;
            do {  // look for a ']'
                if (p >= ms->p_end) luaL_error(ms->L, "malformed pattern (missing ']')");
                if (*(p++) == kEscape && p < ms->p_end) p++;  // skip escapes (e.g. '%]')
            } while (p >= ms->p_end || *p != ']');
            StepSetBytes(ms, start, p);
            return p + 1;
        default:
            return p;
    }
}

int MatchClass(int c, int cl) {
    int res;
    switch (std::tolower(cl)) {
        case 'a': res = std::isalpha(c); break;
        case 'c': res = std::iscntrl(c); break;
        case 'd': res = std::isdigit(c); break;
        case 'l': res = std::islower(c); break;
        case 'p': res = std::ispunct(c); break;
        case 's': res = std::isspace(c); break;
        case 'u': res = std::isupper(c); break;
        case 'w': res = std::isalnum(c); break;
        case 'x': res = std::isxdigit(c); break;
        case 'z': res = (c == 0); break;
        default: return cl == c;
    }
    return std::islower(cl) ? res : !res;
}

// p points at the '[' of the set, ec at its ']'. Charges the bytes of the set it reads.
int MatchBracketClass(MatchState* ms, int c, const char* p, const char* ec) {
    const char* const start = p;
    int sig = 1;
    if (*(p + 1) == '^') {
        sig = 0;
        p++;
    }
    while (++p < ec) {
        if (*p == kEscape) {
            p++;
            if (MatchClass(c, Uchar(*p))) break;
        } else if (*(p + 1) == '-' && p + 2 < ec) {
            p += 2;
            if (Uchar(*(p - 2)) <= c && c <= Uchar(*p)) break;
        } else if (Uchar(*p) == c) {
            break;
        }
    }
    StepSetBytes(ms, start, p);
    return p < ec ? sig : !sig;
}

int SingleMatch(MatchState* ms, const char* s, const char* p, const char* ep) {
    if (s >= ms->src_end) return 0;
    const int c = Uchar(*s);
    switch (*p) {
        case '.': return 1;
        case kEscape: return MatchClass(c, Uchar(*(p + 1)));
        case '[': return MatchBracketClass(ms, c, p, ep - 1);
        default: return Uchar(*p) == c;
    }
}

const char* MatchBalance(MatchState* ms, const char* s, const char* p) {
    if (p + 1 >= ms->p_end) luaL_error(ms->L, "unbalanced pattern");
    if (s >= ms->src_end || *s != *p) return nullptr;
    const int b = *p;
    const int e = *(p + 1);
    int cont = 1;
    while (++s < ms->src_end) {
        Step(ms);
        if (*s == e) {
            if (--cont == 0) return s + 1;
        } else if (*s == b) {
            cont++;
        }
    }
    return nullptr;  // the subject ends out of balance
}

const char* MaxExpand(MatchState* ms, const char* s, const char* p, const char* ep) {
    std::ptrdiff_t i = 0;
    while (SingleMatch(ms, s + i, p, ep)) {
        Step(ms);
        i++;
    }
    // Tries the longest repetition first, then one fewer at a time.
    while (i >= 0) {
        const char* res = Match(ms, s + i, ep + 1);
        if (res) return res;
        i--;
    }
    return nullptr;
}

const char* MinExpand(MatchState* ms, const char* s, const char* p, const char* ep) {
    for (;;) {
        const char* res = Match(ms, s, ep + 1);
        if (res != nullptr) return res;
        if (SingleMatch(ms, s, p, ep))
            s++;  // one more repetition
        else
            return nullptr;
    }
}

const char* StartCapture(MatchState* ms, const char* s, const char* p, std::ptrdiff_t what) {
    const int level = ms->level;
    if (level >= kMaxCaptures) luaL_error(ms->L, "too many captures");
    ms->capture[level].init = s;
    ms->capture[level].len = what;
    ms->level = level + 1;
    const char* res = Match(ms, s, p);
    if (res == nullptr) ms->level--;  // undo the capture
    return res;
}

const char* EndCapture(MatchState* ms, const char* s, const char* p) {
    const int l = CaptureToClose(ms);
    ms->capture[l].len = s - ms->capture[l].init;
    const char* res = Match(ms, s, p);
    if (res == nullptr) ms->capture[l].len = kCapUnfinished;
    return res;
}

// A position capture has no text: Lua 5.1 takes its length (-2) as a size no subject can hold,
// so a back-reference to one never matches, and compares nothing.
const char* MatchCapture(MatchState* ms, const char* s, int l) {
    l = CheckCapture(ms, l);
    if (ms->capture[l].len == kCapPosition) return nullptr;
    const auto len = static_cast<std::size_t>(ms->capture[l].len);
    if (static_cast<std::size_t>(ms->src_end - s) < len) return nullptr;
    Step(ms, len);
    return std::memcmp(ms->capture[l].init, s, len) == 0 ? s + len : nullptr;
}

const char* DoMatch(MatchState* ms, const char* s, const char* p) {
init:
    Step(ms);
    if (p == ms->p_end) return s;
    switch (*p) {
        case '(':
            if (p + 1 < ms->p_end && *(p + 1) == ')') return StartCapture(ms, s, p + 2, kCapPosition);
            return StartCapture(ms, s, p + 1, kCapUnfinished);
        case ')':
            return EndCapture(ms, s, p + 1);
        case kEscape:
            if (p + 1 < ms->p_end) {
                switch (*(p + 1)) {
                    case 'b':
                        s = MatchBalance(ms, s, p + 2);
                        if (s == nullptr) return nullptr;
                        p += 4;
                        goto init;
                    case 'f': {
                        p += 2;
                        if (p >= ms->p_end || *p != '[') luaL_error(ms->L, "missing '[' after '%%f' in pattern");
                        const char* ep = ClassEnd(ms, p);
                        const char previous = (s == ms->src_init) ? '\0' : *(s - 1);
                        const char current = (s < ms->src_end) ? *s : '\0';
                        if (MatchBracketClass(ms, Uchar(previous), p, ep - 1) ||
                            !MatchBracketClass(ms, Uchar(current), p, ep - 1))
                            return nullptr;
                        p = ep;
                        goto init;
                    }
                    default:
                        if (std::isdigit(Uchar(*(p + 1)))) {
                            s = MatchCapture(ms, s, Uchar(*(p + 1)));
                            if (s == nullptr) return nullptr;
                            p += 2;
                            goto init;
                        }
                        break;
                }
            }
            break;
        case '$':
            if (p + 1 == ms->p_end) return (s == ms->src_end) ? s : nullptr;
            break;
        default:
            break;
    }
    // A single-character class, possibly followed by a repetition.
    const char* ep = ClassEnd(ms, p);
    const int m = SingleMatch(ms, s, p, ep);
    const char next = ep < ms->p_end ? *ep : '\0';
    switch (next) {
        case '?': {
            if (m) {
                const char* res = Match(ms, s + 1, ep + 1);
                if (res != nullptr) return res;
            }
            p = ep + 1;
            goto init;
        }
        case '*':
            return MaxExpand(ms, s, p, ep);
        case '+':
            return m ? MaxExpand(ms, s + 1, p, ep) : nullptr;
        case '-':
            return MinExpand(ms, s, p, ep);
        default:
            if (!m) return nullptr;
            s++;
            p = ep;
            goto init;
    }
}

const char* Match(MatchState* ms, const char* s, const char* p) {
    if (++ms->depth > Lua::kMaxPatternDepth) TooComplex(ms);
    const char* res = DoMatch(ms, s, p);
    --ms->depth;
    return res;
}

void PushOneCapture(MatchState* ms, int i, const char* s, const char* e) {
    if (i >= ms->level) {
        if (i == 0)
            lua_pushlstring(ms->L, s, static_cast<std::size_t>(e - s));  // the whole match
        else
            luaL_error(ms->L, "invalid capture index");
        return;
    }
    const std::ptrdiff_t l = ms->capture[i].len;
    if (l == kCapUnfinished) luaL_error(ms->L, "unfinished capture");
    if (l == kCapPosition)
        lua_pushinteger(ms->L, ms->capture[i].init - ms->src_init + 1);
    else
        lua_pushlstring(ms->L, ms->capture[i].init, static_cast<std::size_t>(l));
}

int PushCaptures(MatchState* ms, const char* s, const char* e) {
    const int levels = (ms->level == 0 && s) ? 1 : ms->level;
    luaL_checkstack(ms->L, levels, "too many captures");
    for (int i = 0; i < levels; i++) PushOneCapture(ms, i, s, e);
    return levels;
}

void InitState(MatchState& ms, lua_State* L, const char* s, std::size_t ls, const char* p, std::size_t lp) {
    ms.L = L;
    ms.src_init = s;
    ms.src_end = s + ls;
    ms.p_end = p + lp;
    ms.level = 0;
    ms.depth = 0;
    ms.steps = 0;
    const long remaining = RemainingBudget(L);
    ms.chunk_bound = remaining < Lua::kMaxPatternSteps;
    ms.step_limit = ms.chunk_bound ? remaining : Lua::kMaxPatternSteps;
}

// Charges the steps of a finished call and hands its result count through.
int Charged(MatchState& ms, int results) {
    Charge(ms.L, static_cast<std::uint64_t>(ms.steps));
    return results;
}

std::ptrdiff_t RelativePosition(std::ptrdiff_t pos, std::size_t len) {
    if (pos < 0) pos += static_cast<std::ptrdiff_t>(len) + 1;
    return pos >= 0 ? pos : 0;
}

// Reads the pattern up to its first special byte, each at about the cost of a step, and is charged
// so: a long needle looked over again and again must spend the budget.
bool HasSpecials(MatchState* ms, const char* p, std::size_t lp) {
    std::size_t i = 0;
    while (i < lp && (p[i] == '\0' || std::strchr(kSpecials, p[i]) == nullptr)) ++i;
    Step(ms, i);
    return i < lp;
}

int FindAux(lua_State* L, bool find) {
    std::size_t ls = 0;
    std::size_t lp = 0;
    const char* s = luaL_checklstring(L, 1, &ls);
    const char* p = luaL_checklstring(L, 2, &lp);
    std::ptrdiff_t init = RelativePosition(luaL_optinteger(L, 3, 1), ls) - 1;
    if (init < 0)
        init = 0;
    else if (static_cast<std::size_t>(init) > ls)
        init = static_cast<std::ptrdiff_t>(ls);
    MatchState ms;
    InitState(ms, L, s, ls, p, lp);
    if (find && (lua_toboolean(L, 4) || !HasSpecials(&ms, p, lp))) {
        // A plain search, with the comparisons counted.
        if (lp == 0) {
            lua_pushinteger(L, init + 1);
            lua_pushinteger(L, init);
            return 2;
        }
        if (lp <= ls - static_cast<std::size_t>(init)) {
            const char* last = s + ls - lp;
            for (const char* at = s + init; at <= last; ++at) {
                Step(&ms, lp / 16 + 1);
                if (*at == *p && std::memcmp(at, p, lp) == 0) {
                    lua_pushinteger(L, at - s + 1);
                    lua_pushinteger(L, at - s + static_cast<std::ptrdiff_t>(lp));
                    return Charged(ms, 2);
                }
            }
        }
    } else {
        const bool anchor = lp > 0 && *p == '^';
        if (anchor) {
            ++p;
            --lp;
        }
        const char* s1 = s + init;
        do {
            ms.level = 0;
            ms.depth = 0;
            const char* res = Match(&ms, s1, p);
            if (res != nullptr) {
                if (find) {
                    lua_pushinteger(L, s1 - s + 1);
                    lua_pushinteger(L, res - s);
                    return Charged(ms, PushCaptures(&ms, nullptr, nullptr) + 2);
                }
                return Charged(ms, PushCaptures(&ms, s1, res));
            }
        } while (s1++ < ms.src_end && !anchor);
    }
    lua_pushnil(L);
    return Charged(ms, 1);
}

int StrFind(lua_State* L) { return FindAux(L, true); }
int StrMatch(lua_State* L) { return FindAux(L, false); }

int GmatchAux(lua_State* L) {
    std::size_t ls = 0;
    std::size_t lp = 0;
    const char* s = lua_tolstring(L, lua_upvalueindex(1), &ls);
    const char* p = lua_tolstring(L, lua_upvalueindex(2), &lp);
    MatchState ms;
    InitState(ms, L, s, ls, p, lp);
    for (const char* src = s + static_cast<std::size_t>(lua_tointeger(L, lua_upvalueindex(3))); src <= ms.src_end;
         src++) {
        ms.level = 0;
        ms.depth = 0;
        const char* e = Match(&ms, src, p);
        if (e != nullptr) {
            lua_Integer start = e - s;
            if (e == src) start++;  // an empty match moves on at least one position
            lua_pushinteger(L, start);
            lua_replace(L, lua_upvalueindex(3));
            return Charged(ms, PushCaptures(&ms, src, e));
        }
    }
    return Charged(ms, 0);
}

int StrGmatch(lua_State* L) {
    luaL_checkstring(L, 1);
    luaL_checkstring(L, 2);
    lua_settop(L, 2);
    lua_pushinteger(L, 0);
    lua_pushcclosure(L, GmatchAux, 3);
    return 1;
}

void AddString(MatchState* ms, luaL_Buffer* b, const char* s, const char* e) {
    std::size_t l = 0;
    const char* news = lua_tolstring(ms->L, 3, &l);
    for (std::size_t i = 0; i < l; i++) {
        Step(ms);
        if (news[i] != kEscape) {
            luaL_addchar(b, news[i]);
            continue;
        }
        i++;  // skip the escape
        if (i >= l) break;
        if (!std::isdigit(Uchar(news[i]))) {
            luaL_addchar(b, news[i]);
        } else if (news[i] == '0') {
            Step(ms, static_cast<std::size_t>(e - s));
            luaL_addlstring(b, s, static_cast<std::size_t>(e - s));
        } else {
            PushOneCapture(ms, news[i] - '1', s, e);
            Step(ms, lua_objlen(ms->L, -1));
            luaL_addvalue(b);
        }
    }
}

void AddValue(MatchState* ms, luaL_Buffer* b, const char* s, const char* e) {
    lua_State* L = ms->L;
    switch (lua_type(L, 3)) {
        case LUA_TNUMBER:
        case LUA_TSTRING:
            AddString(ms, b, s, e);
            return;
        case LUA_TFUNCTION: {
            lua_pushvalue(L, 3);
            const int n = PushCaptures(ms, s, e);
            lua_call(L, n, 1);
            break;
        }
        case LUA_TTABLE:
            PushOneCapture(ms, 0, s, e);
            lua_gettable(L, 3);
            break;
        default:
            break;
    }
    if (!lua_toboolean(L, -1)) {  // nil or false keeps the original text
        lua_pop(L, 1);
        lua_pushlstring(L, s, static_cast<std::size_t>(e - s));
    } else if (!lua_isstring(L, -1)) {
        luaL_error(L, "invalid replacement value (a %s)", luaL_typename(L, -1));
    }
    Step(ms, lua_objlen(L, -1));
    luaL_addvalue(b);
}

int StrGsub(lua_State* L) {
    std::size_t srcl = 0;
    std::size_t lp = 0;
    const char* src = luaL_checklstring(L, 1, &srcl);
    const char* p = luaL_checklstring(L, 2, &lp);
    const int tr = lua_type(L, 3);
    const lua_Integer max_s = luaL_optinteger(L, 4, static_cast<lua_Integer>(srcl) + 1);
    const bool anchor = lp > 0 && *p == '^';
    if (anchor) {
        ++p;
        --lp;
    }
    luaL_argcheck(L, tr == LUA_TNUMBER || tr == LUA_TSTRING || tr == LUA_TFUNCTION || tr == LUA_TTABLE, 3,
                  "string/function/table expected");
    luaL_Buffer b;
    luaL_buffinit(L, &b);
    MatchState ms;
    InitState(ms, L, src, srcl, p, lp);
    lua_Integer n = 0;
    while (n < max_s) {
        ms.level = 0;
        ms.depth = 0;
        const char* e = Match(&ms, src, p);
        if (e) {
            n++;
            AddValue(&ms, &b, src, e);
        }
        if (e && e > src) {
            src = e;  // skip a non-empty match
        } else if (src < ms.src_end) {
            Step(&ms);
            luaL_addchar(&b, *src++);
        } else {
            break;
        }
        if (anchor) break;
    }
    // The text after the last try is copied byte by byte, as are the bytes between matches.
    Step(&ms, static_cast<std::size_t>(ms.src_end - src));
    luaL_addlstring(&b, src, static_cast<std::size_t>(ms.src_end - src));
    luaL_pushresult(&b);
    lua_pushinteger(L, n);
    return Charged(ms, 2);
}

// ---- results bounded by size

int StrRep(lua_State* L) {
    std::size_t l = 0;
    const char* s = luaL_checklstring(L, 1, &l);
    const lua_Integer n = luaL_checkinteger(L, 2);
    // An empty string repeated any number of times is empty: no loop over the count.
    if (n <= 0 || l == 0) {
        lua_pushliteral(L, "");
        return 1;
    }
    if (static_cast<std::uint64_t>(n) > Lua::kMaxStringResult / l) return luaL_error(L, "resulting string too large");
    const std::size_t total = static_cast<std::size_t>(n) * l;
    Charge(L, total);  // one step per byte of the result
    // Built in one block of the state's memory (a string buffer copies byte by byte).
    auto* out = static_cast<char*>(lua_newuserdata(L, total));
    for (std::size_t at = 0; at < total; at += l) std::memcpy(out + at, s, l);
    lua_pushlstring(L, out, total);
    return 1;
}

int Unpack(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    const int i = luaL_optint(L, 2, 1);
    const int e = lua_isnoneornil(L, 3) ? static_cast<int>(lua_objlen(L, 1)) : luaL_checkint(L, 3);
    if (i > e) return 0;
    // Counted in 64 bits: the difference of two ints can overflow an int.
    const std::int64_t n = static_cast<std::int64_t>(e) - static_cast<std::int64_t>(i) + 1;
    if (n > Lua::kMaxUnpack || !lua_checkstack(L, static_cast<int>(n)))
        return luaL_error(L, "too many results to unpack");
    Charge(L, static_cast<std::uint64_t>(n));
    for (std::int64_t k = 0; k < n; ++k) lua_rawgeti(L, 1, static_cast<int>(i + k));
    return static_cast<int>(n);
}

int TableConcat(lua_State* L) {
    std::size_t lsep = 0;
    const char* sep = luaL_optlstring(L, 2, "", &lsep);
    luaL_checktype(L, 1, LUA_TTABLE);
    const std::int64_t first = luaL_optint(L, 3, 1);
    const std::int64_t last = lua_isnoneornil(L, 4) ? static_cast<std::int64_t>(lua_objlen(L, 1)) : luaL_checkint(L, 4);
    // The size first: every element must be there (a missing one ends the walk with the usual
    // error), and the whole must stay within the bound before anything is built.
    std::uint64_t total = 0;
    for (std::int64_t i = first; i <= last; ++i) {
        lua_rawgeti(L, 1, static_cast<int>(i));
        if (!lua_isstring(L, -1))
            return luaL_error(L, "invalid value (at index %d) in table for 'concat'", static_cast<int>(i));
        total += lua_objlen(L, -1) + (i < last ? lsep : 0);
        lua_pop(L, 1);
        if (total > Lua::kMaxStringResult) return luaL_error(L, "resulting string too large");
    }
    // One step per element looked at and per byte of the result.
    Charge(L, total + static_cast<std::uint64_t>(last >= first ? last - first + 1 : 0));
    luaL_Buffer b;
    luaL_buffinit(L, &b);
    for (std::int64_t i = first; i <= last; ++i) {
        lua_rawgeti(L, 1, static_cast<int>(i));
        luaL_addvalue(&b);
        if (i < last) luaL_addlstring(&b, sep, lsep);
    }
    luaL_pushresult(&b);
    return 1;
}

// table.insert with a position moves every element from there to the end: a position far below
// the first element would move billions of empty slots, so it must be 1 or more.
int TableInsert(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    const std::int64_t e = static_cast<std::int64_t>(lua_objlen(L, 1)) + 1;  // first empty slot
    switch (lua_gettop(L)) {
        case 2:
            lua_rawseti(L, 1, static_cast<int>(e));
            return 0;
        case 3: {
            const std::int64_t pos = luaL_checkinteger(L, 2);
            if (pos < 1 || pos > std::numeric_limits<int>::max()) return luaL_error(L, "position out of bounds");
            if (e > pos) Charge(L, static_cast<std::uint64_t>(e - pos) * Lua::kMoveSteps);
            for (std::int64_t i = e; i > pos; i--) {
                lua_rawgeti(L, 1, static_cast<int>(i - 1));
                lua_rawseti(L, 1, static_cast<int>(i));
            }
            lua_rawseti(L, 1, static_cast<int>(pos));
            return 0;
        }
        default:
            return luaL_error(L, "wrong number of arguments to 'insert'");
    }
}

// table.remove moves every element after the position down by one.
int TableRemove(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    const std::int64_t e = static_cast<std::int64_t>(lua_objlen(L, 1));
    const std::int64_t pos = lua_isnoneornil(L, 2) ? e : luaL_checkinteger(L, 2);
    if (pos < 1 || pos > e) return 0;  // nothing to remove
    Charge(L, static_cast<std::uint64_t>(e - pos) * Lua::kMoveSteps);
    lua_rawgeti(L, 1, static_cast<int>(pos));       // the result
    for (std::int64_t i = pos; i < e; ++i) {
        lua_rawgeti(L, 1, static_cast<int>(i + 1));
        lua_rawseti(L, 1, static_cast<int>(i));
    }
    lua_pushnil(L);
    lua_rawseti(L, 1, static_cast<int>(e));
    return 1;
}

// table.maxn looks at every entry of the table, table.foreach and table.foreachi call their
// function once an entry: each is charged as it goes, so that neither a long walk nor a loop of
// them hides its work inside one instruction where the hook cannot see it. The charge is passed on
// a batch at a time (what the function runs is counted by the hook meanwhile).
class WalkCharge {
public:
    WalkCharge(lua_State* L, int steps) : L_(L), steps_(steps) {}
    void Entry() {
        if (++uncharged_ == kBatch) Flush();
    }
    void Flush() {
        Charge(L_, static_cast<std::uint64_t>(uncharged_) * static_cast<std::uint64_t>(steps_));
        uncharged_ = 0;
    }

private:
    static constexpr int kBatch = 1024;
    lua_State* L_;
    int steps_;
    int uncharged_ = 0;
};

int TableMaxn(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    WalkCharge charge(L, Lua::kWalkSteps);
    lua_Number max = 0;
    lua_pushnil(L);
    while (lua_next(L, 1)) {
        charge.Entry();
        lua_pop(L, 1);  // the value
        if (lua_type(L, -1) == LUA_TNUMBER) max = std::max(max, lua_tonumber(L, -1));
    }
    charge.Flush();
    lua_pushnumber(L, max);
    return 1;
}

int TableForeach(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    luaL_checktype(L, 2, LUA_TFUNCTION);
    WalkCharge charge(L, Lua::kCallSteps);
    lua_pushnil(L);
    while (lua_next(L, 1)) {
        charge.Entry();
        lua_pushvalue(L, 2);   // the function
        lua_pushvalue(L, -3);  // the key
        lua_pushvalue(L, -3);  // the value
        lua_call(L, 2, 1);
        if (!lua_isnil(L, -1)) {
            charge.Flush();
            return 1;
        }
        lua_pop(L, 2);  // the value and the result
    }
    charge.Flush();
    return 0;
}

int TableForeachi(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    const int n = static_cast<int>(lua_objlen(L, 1));
    luaL_checktype(L, 2, LUA_TFUNCTION);
    WalkCharge charge(L, Lua::kCallSteps);
    for (int i = 1; i <= n; ++i) {
        charge.Entry();
        lua_pushvalue(L, 2);
        lua_pushinteger(L, i);
        lua_rawgeti(L, 1, i);
        lua_call(L, 2, 1);
        if (!lua_isnil(L, -1)) {
            charge.Flush();
            return 1;
        }
        lua_pop(L, 1);
    }
    charge.Flush();
    return 0;
}

// table.sort: Lua 5.1's quicksort, each comparison charged. The comparisons of the built-in
// order run inside one instruction, and a sort's are n log n on average but n squared at worst:
// counted one by one, both end with the chunk's budget. The charges are gathered here and passed
// on a few thousand steps at a time (and when the sort ends): a comparison of numbers costs
// little more than the charge itself would.
struct Sort {
    lua_State* L;
    bool by_function;
    std::uint64_t pending = 0;

    static constexpr std::uint64_t kChargeBatch = 4096;

    void Flush() {
        const std::uint64_t work = pending;
        pending = 0;
        Charge(L, work);
    }

    // Only two strings compare by their bytes; anything else beside a string fails to compare, so
    // a comparison with a pivot that is no string needs no look at the other.
    void ChargeComparison(int a, int b, bool strings_possible) {
        if (strings_possible && lua_type(L, a) == LUA_TSTRING && lua_type(L, b) == LUA_TSTRING)
            pending += Lua::kStringCompareSteps + std::min(lua_objlen(L, a), lua_objlen(L, b)) / Lua::kBytesPerStep;
        else
            pending += Lua::kCompareSteps;
        if (pending >= kChargeBatch) Flush();
    }
};

bool SortLess(Sort& sort, int a, int b, bool strings_possible = true) {
    lua_State* L = sort.L;
    sort.ChargeComparison(a, b, strings_possible);
    if (sort.by_function) {
        lua_pushvalue(L, 2);
        lua_pushvalue(L, a - 1);  // -1 to compensate for the function
        lua_pushvalue(L, b - 2);  // -2: the function and `a' are on the stack
        lua_call(L, 2, 1);
        const bool less = lua_toboolean(L, -1) != 0;
        lua_pop(L, 1);
        return less;
    }
    return lua_lessthan(L, a, b) != 0;
}

void SortSet(lua_State* L, int i, int j) {
    lua_rawseti(L, 1, i);
    lua_rawseti(L, 1, j);
}

void AuxSort(Sort& sort, int l, int u) {
    lua_State* L = sort.L;
    while (l < u) {  // for tail recursion
        // sort elements a[l], a[(l+u)/2] and a[u]
        lua_rawgeti(L, 1, l);
        lua_rawgeti(L, 1, u);
        if (SortLess(sort, -1, -2)) SortSet(L, l, u);  // a[u] < a[l]: swap them
        else lua_pop(L, 2);
        if (u - l == 1) break;  // only 2 elements
        int i = (l + u) / 2;
        lua_rawgeti(L, 1, i);
        lua_rawgeti(L, 1, l);
        if (SortLess(sort, -2, -1)) {  // a[i] < a[l]?
            SortSet(L, i, l);
        } else {
            lua_pop(L, 1);  // the other
            lua_rawgeti(L, 1, u);
            if (SortLess(sort, -1, -2)) SortSet(L, i, u);  // a[u] < a[i]?
            else lua_pop(L, 2);
        }
        if (u - l == 2) break;  // only 3 elements
        lua_rawgeti(L, 1, i);  // the pivot
        lua_pushvalue(L, -1);
        lua_rawgeti(L, 1, u - 1);
        SortSet(L, i, u - 1);
        const bool pivot_string = lua_type(L, -1) == LUA_TSTRING;
        // a[l] <= P == a[u-1] <= a[u], only need to sort from l+1 to u-2
        i = l;
        int j = u - 1;
        for (;;) {  // invariant: a[l..i] <= P <= a[j..u]
            // repeat ++i until a[i] >= P
            while (lua_rawgeti(L, 1, ++i), SortLess(sort, -1, -2, pivot_string)) {
                if (i > u) luaL_error(L, "invalid order function for sorting");
                lua_pop(L, 1);
            }
            // repeat --j until a[j] <= P
            while (lua_rawgeti(L, 1, --j), SortLess(sort, -3, -1, pivot_string)) {
                if (j < l) luaL_error(L, "invalid order function for sorting");
                lua_pop(L, 1);
            }
            if (j < i) {
                lua_pop(L, 3);  // the pivot and a[i], a[j]
                break;
            }
            SortSet(L, i, j);
        }
        lua_rawgeti(L, 1, u - 1);
        lua_rawgeti(L, 1, i);
        SortSet(L, u - 1, i);  // swap the pivot (a[u-1]) with a[i]
        // a[l..i-1] <= a[i] == P <= a[i+1..u]; recursion into the smaller half
        if (i - l < u - i) {
            j = l;
            i = i - 1;
            l = i + 2;
        } else {
            j = i + 1;
            i = u;
            u = j - 2;
        }
        AuxSort(sort, j, i);
    }
}

int TableSort(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    const int n = static_cast<int>(lua_objlen(L, 1));
    luaL_checkstack(L, 40, "");  // assume the array is not bigger than 2^40
    if (!lua_isnoneornil(L, 2)) luaL_checktype(L, 2, LUA_TFUNCTION);  // a comparison function
    lua_settop(L, 2);
    Sort sort{L, !lua_isnil(L, 2)};
    AuxSort(sort, 1, n);
    sort.Flush();
    return 0;
}

// string.format as Lua 5.1 writes it: a result past the string bound is refused once it gets
// there, and its bytes are charged as steps. The items are those of Lua 5.1 (flags "-+ #0", width
// and precision of two digits at most), each formatted by the C library as Lua's own does; %q and
// a long %s are copied here.
constexpr const char* kFormatFlags = "-+ #0";
constexpr int kMaxFormat = 32;
constexpr int kMaxItem = 512;

const char* ScanFormat(lua_State* L, const char* strfrmt, char* form) {
    const char* p = strfrmt;
    while (*p != '\0' && std::strchr(kFormatFlags, *p) != nullptr) p++;  // skip flags
    if (static_cast<std::size_t>(p - strfrmt) >= std::strlen(kFormatFlags) + 1)
        luaL_error(L, "invalid format (repeated flags)");
    if (std::isdigit(Uchar(*p))) p++;  // skip width
    if (std::isdigit(Uchar(*p))) p++;  // (2 digits at most)
    if (*p == '.') {
        p++;
        if (std::isdigit(Uchar(*p))) p++;  // skip precision
        if (std::isdigit(Uchar(*p))) p++;  // (2 digits at most)
    }
    if (std::isdigit(Uchar(*p))) luaL_error(L, "invalid format (width or precision too long)");
    *(form++) = '%';
    const std::size_t n = static_cast<std::size_t>(p - strfrmt) + 1;
    std::memcpy(form, strfrmt, n);
    form[n] = '\0';
    return p;
}

// The integer items take a long, as Lua 5.1 has them.
void AddLongLength(char* form) {
    const std::size_t l = std::strlen(form);
    const char spec = form[l - 1];
    form[l - 1] = 'l';
    form[l] = spec;
    form[l + 1] = '\0';
}

// Where the pieces go: a buffer on the C stack, then a block of the state's memory (on the stack
// above the arguments, which the pass reads) twice as large each time it fills. Past the string
// bound nothing more is written, only counted: the pass goes on to raise the errors Lua raises
// for the items after, and the call ends "resulting string too large".
struct FormatSink {
    explicit FormatSink(lua_State* state) : L(state), out(local) {}
    FormatSink(const FormatSink&) = delete;
    FormatSink& operator=(const FormatSink&) = delete;

    void Add(const char* s, std::size_t n) {
        if (over || (n > capacity - size && !Grow(n))) {
            size += n;
            return;
        }
        std::memcpy(out + size, s, n);
        size += n;
    }
    void Add(char c) {
        if (!over && size < capacity)
            out[size++] = c;
        else
            Add(&c, 1);
    }

    lua_State* L;
    char* out;
    std::size_t size = 0;
    std::size_t capacity = sizeof local;
    bool over = false;
    int slot = 0;  // of the block, once there is one

private:
    bool Grow(std::size_t n) {
        if (n > Lua::kMaxStringResult - size) {
            over = true;
            return false;
        }
        const std::size_t needed = size + n;
        const std::size_t grown = std::max(needed, std::min(2 * capacity, Lua::kMaxStringResult));
        auto* block = static_cast<char*>(lua_newuserdata(L, grown));
        std::memcpy(block, out, size);
        if (slot == 0)
            slot = lua_gettop(L);
        else
            lua_replace(L, slot);  // the old block is garbage
        out = block;
        capacity = grown;
        return true;
    }

    char local[1024];
};

void AddQuoted(lua_State* L, FormatSink& sink, int arg) {
    std::size_t l = 0;
    const char* s = luaL_checklstring(L, arg, &l);
    sink.Add('"');
    for (; l > 0; --l, ++s) {
        switch (*s) {
            case '"':
            case '\\':
            case '\n':
                sink.Add('\\');
                sink.Add(*s);
                break;
            case '\r': sink.Add("\\r", 2); break;
            case '\0': sink.Add("\\000", 4); break;
            default: sink.Add(*s); break;
        }
    }
    sink.Add('"');
}

// One pass over the format: raises the errors Lua's string.format raises, where it raises them.
// The item's format is built from the checked pieces above, as Lua's own is.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
void FormatPass(lua_State* L, int top, FormatSink& sink) {
    int arg = 1;
    std::size_t sfl = 0;
    const char* strfrmt = luaL_checklstring(L, arg, &sfl);
    const char* strfrmt_end = strfrmt + sfl;
    while (strfrmt < strfrmt_end) {
        if (*strfrmt != '%') {
            sink.Add(*strfrmt++);
            continue;
        }
        if (*++strfrmt == '%') {
            sink.Add(*strfrmt++);  // %%
            continue;
        }
        char form[kMaxFormat];
        char buff[kMaxItem];
        if (++arg > top) luaL_argerror(L, arg, "no value");
        strfrmt = ScanFormat(L, strfrmt, form);
        switch (*strfrmt++) {
            case 'c':
                std::snprintf(buff, sizeof buff, form, static_cast<int>(luaL_checknumber(L, arg)));
                break;
            case 'd':
            case 'i':
                AddLongLength(form);
                std::snprintf(buff, sizeof buff, form, static_cast<long>(luaL_checknumber(L, arg)));
                break;
            case 'o':
            case 'u':
            case 'x':
            case 'X':
                AddLongLength(form);
                std::snprintf(buff, sizeof buff, form, static_cast<unsigned long>(luaL_checknumber(L, arg)));
                break;
            case 'e':
            case 'E':
            case 'f':
            case 'g':
            case 'G':
                std::snprintf(buff, sizeof buff, form, static_cast<double>(luaL_checknumber(L, arg)));
                break;
            case 'q':
                AddQuoted(L, sink, arg);
                continue;
            case 's': {
                std::size_t l = 0;
                const char* s = luaL_checklstring(L, arg, &l);
                if (std::strchr(form, '.') == nullptr && l >= 100) {
                    // No precision and too long to be formatted: the string as it is.
                    sink.Add(s, l);
                    continue;
                }
                std::snprintf(buff, sizeof buff, form, s);
                break;
            }
            default:
                luaL_error(L, "invalid option '%%%c' to 'format'", *(strfrmt - 1));
                return;
        }
        sink.Add(buff, std::strlen(buff));
    }
}
#pragma GCC diagnostic pop

// One pass, as Lua's own: a format's items are written once.
int StrFormat(lua_State* L) {
    const int top = lua_gettop(L);
    FormatSink sink(L);
    FormatPass(L, top, sink);
    if (sink.over) return luaL_error(L, "resulting string too large");
    Charge(L, sink.size);  // one step per byte of the result
    lua_pushlstring(L, sink.out, sink.size);
    return 1;
}

void SetField(lua_State* L, const char* table, const char* name, lua_CFunction f) {
    lua_getfield(L, LUA_GLOBALSINDEX, table);
    if (lua_istable(L, -1)) {
        lua_pushcfunction(L, f);
        lua_setfield(L, -2, name);
    }
    lua_pop(L, 1);
}

void InstallBoundedLibraryCalls(lua_State* L) {
    SetField(L, "string", "find", StrFind);
    SetField(L, "string", "match", StrMatch);
    SetField(L, "string", "gmatch", StrGmatch);
    SetField(L, "string", "gfind", StrGmatch);
    SetField(L, "string", "gsub", StrGsub);
    SetField(L, "string", "rep", StrRep);
    SetField(L, "table", "concat", TableConcat);
    SetField(L, "table", "insert", TableInsert);
    SetField(L, "table", "remove", TableRemove);
    SetField(L, "table", "sort", TableSort);
    SetField(L, "table", "maxn", TableMaxn);
    SetField(L, "table", "foreach", TableForeach);
    SetField(L, "table", "foreachi", TableForeachi);
    SetField(L, "string", "format", StrFormat);
    lua_pushcfunction(L, Unpack);
    lua_setfield(L, LUA_GLOBALSINDEX, "unpack");
}

// ---- the binding

// Marks a stack slot that no LuaRef uses any more.
char g_release_sentinel;

constexpr int kHookInterval = 1000;

int Panic(lua_State* L) {
    const char* text = lua_tostring(L, -1);
    Z_LOG(EngineLog::Error, text ? text : "unknown Lua error");
    return 0;
}

// Only what data files need: no file, process, module or debug access, no loading of further
// code, and nothing that reaches around the environment or the memory manager.
void OpenRestrictedLibs(lua_State* L) {
    const lua_CFunction openers[] = {luaopen_base, luaopen_string, luaopen_table, luaopen_math};
    for (lua_CFunction open : openers) {
        lua_pushcfunction(L, open);
        lua_call(L, 0, 0);
    }
    static const char* const removed[] = {"dofile",  "loadfile",  "load",          "loadstring", "require",
                                          "module",  "getfenv",   "setfenv",       "rawget",     "rawset",
                                          "setmetatable", "getmetatable", "newproxy", "collectgarbage",
                                          "pcall",   "xpcall",    "coroutine",     "gcinfo",     "package"};
    for (const char* name : removed) {
        lua_pushnil(L);
        lua_setfield(L, LUA_GLOBALSINDEX, name);
    }
    lua_getfield(L, LUA_GLOBALSINDEX, "string");
    if (lua_istable(L, -1)) {
        lua_pushnil(L);
        lua_setfield(L, -2, "dump");
    }
    lua_pop(L, 1);
}

bool IsBinaryChunk(const char* data, std::size_t size) { return size > 0 && data[0] == LUA_SIGNATURE[0]; }

// A UTF-8 byte-order mark, as editors put at the start of a file, is no Lua.
void SkipByteOrderMark(const char*& data, std::size_t& size) {
    if (size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0) {
        data += 3;
        size -= 3;
    }
}

// Loads a text chunk; a binary chunk is refused with an error message on the stack.
int LoadChunk(lua_State* L, const char* data, std::size_t size, const char* name) {
    SkipByteOrderMark(data, size);
    if (IsBinaryChunk(data, size)) {
        lua_pushstring(L, "binary chunks are not accepted");
        return LUA_ERRSYNTAX;
    }
    if (size > Lua::kMaxChunkBytes) {
        lua_pushstring(L, "file too large");
        return LUA_ERRFILE;
    }
    return luaL_loadbuffer(L, size ? data : "", size, name);
}

double ToNumber(lua_State* L, int slot) { return lua_tonumber(L, slot); }

// The header Lua 5.1 writes at the start of a string's block, the string's bytes and a NUL after
// it (TString, aligned as the library aligns it).
struct StringHeader {
    void* next;
    unsigned char tt;
    unsigned char marked;
    unsigned char reserved;
    unsigned int hash;
    std::size_t len;
};
union StringBlockHead {
    StringHeader header;
    double d;
    void* p;
    long l;
};

bool HeadsAString(const void* block, std::size_t size) {
    StringHeader h;
    std::memcpy(&h, block, sizeof h);
    return h.tt == LUA_TSTRING && h.len < size && size == sizeof(StringBlockHead) + h.len + 1;
}

// Blocks below this can hold no string long enough to shorten the hook's interval.
constexpr std::size_t kBytesBetweenHooks = std::size_t{1} << 26;
constexpr std::size_t kWatchedBytes = kBytesBetweenHooks / kHookInterval;

// Whether the library's strings have the header above, tried once on a state of its own: a string
// must be read as one with its bytes after the header, a userdata of the same size must not.
// Where they differ, every new block is taken for a string, as a string could hide in any.
bool StringLayoutKnown() {
    static const bool known = [] {
        struct Probe {
            const void* block = nullptr;
            std::size_t size = 0;
        } probe;
        lua_State* L = lua_newstate(
            [](void* ud, void* ptr, std::size_t, std::size_t nsize) -> void* {
                if (nsize == 0) {
                    std::free(ptr);
                    return nullptr;
                }
                void* p = std::realloc(ptr, nsize);
                auto* seen = static_cast<Probe*>(ud);
                if (p && !ptr && nsize >= kWatchedBytes) *seen = {p, nsize};
                return p;
            },
            &probe);
        if (!L) return false;
        const std::string text(kWatchedBytes + 7, 'q');
        lua_pushlstring(L, text.data(), text.size());
        bool ok = probe.block && HeadsAString(probe.block, probe.size) &&
                  std::memcmp(static_cast<const char*>(probe.block) + sizeof(StringBlockHead), text.data(),
                              text.size()) == 0;
        probe = {};
        lua_newuserdata(L, text.size());
        ok = ok && probe.block && !HeadsAString(probe.block, probe.size);
        lua_close(L);
        return ok;
    }();
    return known;
}

}  // namespace

struct LuaAllocator {
    static void* Alloc(void* ud, void* ptr, std::size_t osize, std::size_t nsize) {
        auto* lua = static_cast<Lua*>(ud);
        if (nsize == 0) {
            if (osize >= kWatchedBytes) Forget(*lua, ptr);
            std::free(ptr);
            lua->memory_used_ -= osize;
            return nullptr;
        }
        if (nsize > osize) {
            const std::size_t grown = lua->memory_used_ + (nsize - osize);
            if (grown > 2 * lua->memory_limit_) return nullptr;
            if (lua->running_) {
                bool check_now = false;
                // The allocator cannot raise an error (the state is in the middle of an operation):
                // what it finds is dealt with by the hook at the very next instruction.
                if (nsize > Lua::kMaxStringResult) {
                    lua->long_block_pending_ = true;
                    check_now = true;
                }
                if (nsize >= Lua::kChargedBlockBytes) {
                    lua->instructions_ += static_cast<long>((nsize - osize) / Lua::kBytesPerStep);
                    check_now = check_now || lua->instructions_ > lua->instruction_limit_;
                }
                // Past the limit the count may be garbage, collected at the next instruction.
                if (grown > lua->memory_limit_ && grown >= lua->next_collect_ && !lua->collect_pending_) {
                    lua->collect_pending_ = true;
                    check_now = true;
                }
                // A new block is told apart once its header is written, before the next
                // instruction can compare or copy what it holds.
                if (ptr == nullptr && nsize >= kWatchedBytes) check_now = true;
                if (check_now) lua_sethook(lua->state_, &CountHook, LUA_MASKCOUNT, 1);
            }
        }
        // Only a new block can hold a string (Lua makes every string anew and never resizes one):
        // one resized is no string, whether or not it moves.
        if (ptr != nullptr && osize >= kWatchedBytes) Forget(*lua, ptr);
        void* p = std::realloc(ptr, nsize);
        if (!p) return nullptr;
        lua->memory_used_ = lua->memory_used_ - osize + nsize;
        if (ptr == nullptr && nsize >= kWatchedBytes) {
            try {
                lua->new_blocks_.push_back({p, nsize});
            } catch (const std::bad_alloc&) {
                // Unwatched, it could hide a long string: Lua takes it as memory refused.
                std::free(p);
                lua->memory_used_ -= nsize;
                return nullptr;
            }
        }
        return p;
    }

    // An instruction's hidden work (a `..` whose result exists, a comparison of strings, a string
    // read as a number) reads strings that are alive, no longer than the longest of them. The
    // slowest is a comparison of NUL bytes, which runs the C library's collation once a byte (some
    // 13 ns each, against a fraction of a nanosecond for a copy): the hook comes often enough that
    // the instructions between two calls compare some 64 MiB at most, and the time bound is seen
    // within a second whatever the strings hold. Other blocks (a table's nodes or array) are no
    // part of it: a state that holds a large table keeps its pace.
    static long HookInterval(const Lua& lua) {
        const std::size_t longest = std::max<std::size_t>(lua.longest_string_, 1);
        return static_cast<long>(std::clamp<std::size_t>(kBytesBetweenHooks / longest, 1, kHookInterval));
    }

    // Sorts the blocks made since the last look into strings and the rest, and sets the interval
    // the longest string alive asks for.
    static void SortNewBlocks(Lua& lua) {
        const bool known = StringLayoutKnown();
        for (const auto& [block, size] : lua.new_blocks_) {
            if (known && !HeadsAString(block, size)) continue;
            lua.long_strings_.push_back({block, size});
            lua.longest_string_ = std::max(lua.longest_string_, size);
        }
        lua.new_blocks_.clear();
        lua.hook_interval_ = HookInterval(lua);
    }

    // A block freed or moved: no longer new, no longer a string. When it was the longest string,
    // the hook may come less often from its next call on.
    static void Forget(Lua& lua, const void* block) {
        const auto is = [block](const std::pair<const void*, std::size_t>& b) { return b.first == block; };
        std::erase_if(lua.new_blocks_, is);
        const auto at = std::find_if(lua.long_strings_.begin(), lua.long_strings_.end(), is);
        if (at == lua.long_strings_.end()) return;
        const std::size_t size = at->second;
        *at = lua.long_strings_.back();
        lua.long_strings_.pop_back();
        if (size < lua.longest_string_) return;
        lua.longest_string_ = 0;
        for (const auto& b : lua.long_strings_) lua.longest_string_ = std::max(lua.longest_string_, b.second);
        lua.hook_interval_ = HookInterval(lua);
    }

    static std::int64_t SteadyNanos() {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    // The processor time of this thread: a busy machine does not shorten a chunk's time.
    static std::int64_t CpuNanos() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
    }

    // Reading the processor time is a system call: it is read once the steady clock says that
    // this much has passed since it was last read.
    static constexpr std::int64_t kTimeCheckNs = 10'000'000;

    // A string past the bound is refused as memory is, where `..` left it: among the values of the
    // running function, its locals and temporaries.
    static void RefuseLongStrings(lua_State* L) {
        lua_Debug ar;
        if (!lua_getstack(L, 0, &ar)) return;
        for (int n = 1; lua_getlocal(L, &ar, n) != nullptr; ++n) {
            const bool too_long = lua_type(L, -1) == LUA_TSTRING && lua_objlen(L, -1) > Lua::kMaxStringResult;
            lua_pop(L, 1);
            if (too_long) luaL_error(L, "not enough memory");
        }
    }

    static void CountHook(lua_State* L, lua_Debug*) {
        void* ud = nullptr;
        lua_getallocf(L, &ud);
        auto* lua = static_cast<Lua*>(ud);
        if (!lua->new_blocks_.empty()) SortNewBlocks(*lua);
        lua_sethook(L, &CountHook, LUA_MASKCOUNT, static_cast<int>(lua->hook_interval_));
        if (lua->long_block_pending_) {
            lua->long_block_pending_ = false;
            RefuseLongStrings(L);
        }
        if (lua->collect_pending_) {
            lua->collect_pending_ = false;
            lua_gc(L, LUA_GCCOLLECT, 0);
            if (lua->memory_used_ > lua->memory_limit_) luaL_error(L, "not enough memory");
            lua->next_collect_ = lua->memory_used_ + lua->memory_limit_ / 8;
        }
        lua->instructions_ += lua->hook_interval_;
        if (lua->instructions_ > lua->instruction_limit_) luaL_error(L, "instruction limit exceeded");
        CheckTime(lua, L);
    }

    static void CheckTime(Lua* lua, lua_State* L) {
        const std::int64_t now = SteadyNanos();
        if (now >= lua->next_time_check_ns_) {
            lua->next_time_check_ns_ = now + kTimeCheckNs;
            if (CpuNanos() - lua->cpu_start_ns_ > lua->time_limit_ns_) luaL_error(L, "time limit exceeded");
        }
    }

    static Lua* Of(lua_State* L) {
        void* ud = nullptr;
        lua_getallocf(L, &ud);
        return static_cast<Lua*>(ud);
    }

    static long RemainingBudget(lua_State* L) {
        const Lua* lua = Of(L);
        if (!lua->running_) return std::numeric_limits<long>::max();
        return std::max(0L, lua->instruction_limit_ - lua->instructions_);
    }

    // The clock is looked at from inside a library call each time the count passes a multiple of
    // this: a few milliseconds of work, and a comparison of a sort needs no clock of its own.
    static constexpr int kChargeTimeCheckShift = 20;

    // Library work counts as instructions, at about its cost beside one: a call's bound keeps it
    // short, this keeps their sum within the chunk's budget. Work charged below its cost (a sort
    // whose elements lie far apart in memory) ends with the chunk's processor time, which a long
    // call sees as the instructions between calls do.
    static void Charge(lua_State* L, std::uint64_t work) {
        Lua* lua = Of(L);
        if (!lua->running_) return;
        const auto left = static_cast<std::uint64_t>(RemainingBudget(L));
        if (work > left) {
            lua->instructions_ = lua->instruction_limit_ + 1;
            luaL_error(L, "instruction limit exceeded");
        }
        const long before = lua->instructions_;
        lua->instructions_ += static_cast<long>(work);
        if ((before >> kChargeTimeCheckShift) != (lua->instructions_ >> kChargeTimeCheckShift)) CheckTime(lua, L);
    }

    static int CollectAll(lua_State* L) {
        lua_gc(L, LUA_GCCOLLECT, 0);
        return 0;
    }

    // Runs the function on top of the stack under the limits.
    static int ProtectedRun(Lua& lua, int results) {
        lua_State* L = lua.State();
        lua.instructions_ = 0;
        lua.collect_pending_ = false;
        lua.long_block_pending_ = false;
        lua.next_collect_ = 0;
        // Strings made since the last run (a loaded chunk's constants among them) count too; a
        // long one left as garbage by an earlier chunk would slow this one for nothing.
        SortNewBlocks(lua);
        if (lua.hook_interval_ < kHookInterval && lua_cpcall(L, &CollectAll, nullptr) != 0) lua_pop(L, 1);
        lua.cpu_start_ns_ = CpuNanos();
        lua.next_time_check_ns_ = SteadyNanos() + kTimeCheckNs;
        lua.running_ = true;
        lua_sethook(L, &CountHook, LUA_MASKCOUNT, static_cast<int>(lua.hook_interval_));
        const int status = lua_pcall(L, 0, results, 0);
        lua_sethook(L, nullptr, 0, 0);
        lua.running_ = false;
        lua.collect_pending_ = false;
        lua.long_block_pending_ = false;
        // What a failed chunk built is garbage now; give the memory back before the next run.
        if (status != 0 && lua.memory_used_ > lua.memory_limit_ / 2) lua_gc(L, LUA_GCCOLLECT, 0);
        return status;
    }
};

namespace {

long RemainingBudget(lua_State* L) { return LuaAllocator::RemainingBudget(L); }
void Charge(lua_State* L, std::uint64_t work) { LuaAllocator::Charge(L, work); }

}  // namespace

// ---- Lua

Lua::Lua(Kind kind, long instruction_limit, long time_limit) {
    long time_limit_ms = kTimeLimitMs;
    if (kind == Kind::Bare) {
        memory_limit_ = kBareMemoryLimit;
        instruction_limit_ = kBareInstructionLimit;
        time_limit_ms = kBareTimeLimitMs;
    }
    time_limit_ns_ = static_cast<std::int64_t>(time_limit_ms) * 1'000'000;
    if (instruction_limit > instruction_limit_)
        time_limit_ns_ = static_cast<std::int64_t>(static_cast<double>(time_limit_ns_) * instruction_limit / instruction_limit_);
    if (time_limit > 0) time_limit_ns_ = static_cast<std::int64_t>(time_limit) * 1'000'000;
    if (instruction_limit > 0) instruction_limit_ = instruction_limit;
    hook_interval_ = kHookInterval;
    state_ = lua_newstate(&LuaAllocator::Alloc, this);
    if (!state_) throw Error();
    lua_atpanic(state_, &Panic);
    if (kind == Kind::Data) {
        OpenRestrictedLibs(state_);
        InstallBoundedLibraryCalls(state_);
    }
}

Lua::~Lua() {
    if (state_) lua_close(state_);
}

bool Lua::CollectGarbageStep(int kilobytes) { return lua_gc(state_, LUA_GCSTEP, kilobytes) == 1; }

Lua& Lua::Instance() {
    static Lua instance;
    return instance;
}

namespace {

std::string PopError(lua_State* L) {
    const char* text = lua_tostring(L, -1);
    std::string message = text ? text : "unknown error";
    lua_pop(L, 1);
    return message;
}

}  // namespace

int Lua::DoFile(const std::string& file_name) {
    const int top = lua_gettop(state_);
    std::string chunk;
    std::string why;
    int status;
    if (!ReadWholeFile(file_name, kMaxChunkBytes, chunk, &why)) {
        lua_pushfstring(state_, "%s %s", why.c_str(), file_name.c_str());
        status = LUA_ERRFILE;
    } else {
        const char* data = chunk.data();
        std::size_t size = chunk.size();
        SkipByteOrderMark(data, size);
        // A leading "#" line is skipped, as the stand-alone interpreter does.
        if (size > 0 && data[0] == '#') {
            const void* eol = std::memchr(data, '\n', size);
            const std::size_t skip = eol ? static_cast<std::size_t>(static_cast<const char*>(eol) - data) : size;
            data += skip;
            size -= skip;
        }
        const std::string name = "@" + file_name;
        status = LoadChunk(state_, data, size, name.c_str());
        if (status == 0) status = LuaAllocator::ProtectedRun(*this, 0);
    }
    if (status != 0) {
        Z_LOGF(EngineLog::Error, boost::format("can't do lua file [%1%]. error: %2%") % file_name % PopError(state_));
        lua_settop(state_, top);
        return 1;
    }
    lua_settop(state_, top);
    return 0;
}

int Lua::DoString(const std::string& text) {
    const int top = lua_gettop(state_);
    int status = LoadChunk(state_, text.data(), text.size(), text.c_str());
    if (status == 0) status = LuaAllocator::ProtectedRun(*this, 0);
    if (status != 0) {
        Z_LOGF(EngineLog::Error, boost::format("can't do lua string [%1%]. error: %2%") % text % PopError(state_));
        lua_settop(state_, top);
        return 1;
    }
    lua_settop(state_, top);
    return 0;
}

int Lua::DoStream(const boost::shared_ptr<IStream>& stream) {
    if (!stream || !stream->IsOpen()) return 6;
    const int top = lua_gettop(state_);
    int status;
    if (stream->GetSize() > kMaxChunkBytes) {
        lua_pushstring(state_, "file too large");
        status = LUA_ERRFILE;
    } else {
        IMemoryStream memory(*stream, static_cast<std::uint32_t>(kMaxChunkBytes));
        const auto* data = reinterpret_cast<const char*>(memory.Data());
        status = LoadChunk(state_, data ? data : "", memory.GetSize(), "=stream");
        if (status == 0) status = LuaAllocator::ProtectedRun(*this, 0);
    }
    if (status != 0) last_error_ = PopError(state_);
    lua_settop(state_, top);
    return status == 0 ? 0 : 1;
}

// ---- LuaData

struct LuaData::Holder {
    // The references go before the state they live on.
    Lua lua{Lua::Kind::Bare};
    std::optional<LuaRef> globals;
    std::optional<LuaRef> result;
};

LuaData LoadLuaData(const std::string& text, const std::string& chunk_name) {
    LuaData data;
    try {
        data.holder_ = std::make_shared<LuaData::Holder>();
    } catch (const Lua::Error&) {
        data.error_ = "cannot make a Lua state";
        return data;
    }
    Lua& lua = data.holder_->lua;
    lua_State* L = lua.State();
    // Slot 1: the globals, which start empty in a state without libraries.
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    data.holder_->globals.emplace(L, 1);
    // A path is shown by its end, as Lua shows file names; any other name whole.
    const std::string name = (chunk_name.empty() || chunk_name[0] != '/' ? "=" : "@") + chunk_name;
    int status = LoadChunk(L, text.data(), text.size(), name.c_str());
    if (status == 0) status = LuaAllocator::ProtectedRun(lua, LUA_MULTRET);
    if (status != 0) {
        data.error_ = PopError(L);
        lua_settop(L, 1);
        lua_pushnil(L);
    } else {
        data.result_count_ = lua_gettop(L) - 1;
        if (data.result_count_ == 0) lua_pushnil(L);
        lua_settop(L, 2);
    }
    data.holder_->result.emplace(L, 2);
    data.status_ = status == 0 ? 0 : 1;
    return data;
}

LuaData LoadLuaDataFile(const std::string& path) {
    std::string text;
    std::string why;
    std::uint64_t size = 0;
    const int fd = OpenRegularFile(path, size);
    if (fd < 0) {
        LuaData missing;
        missing.status_ = 6;
        missing.error_ = "cannot open " + path;
        return missing;
    }
    ::close(fd);
    if (!ReadWholeFile(path, Lua::kMaxChunkBytes, text, &why)) {
        LuaData failed;
        failed.error_ = why + " " + path;
        return failed;
    }
    return LoadLuaData(text, path);
}

LuaData LoadLuaDataStream(const boost::shared_ptr<IStream>& stream, const std::string& chunk_name) {
    if (!stream || !stream->IsOpen()) {
        LuaData missing;
        missing.status_ = 6;
        missing.error_ = "cannot open " + chunk_name;
        return missing;
    }
    if (stream->GetSize() > Lua::kMaxChunkBytes) {
        LuaData failed;
        failed.error_ = "file too large " + chunk_name;
        return failed;
    }
    IMemoryStream memory(*stream, static_cast<std::uint32_t>(Lua::kMaxChunkBytes));
    const auto* bytes = reinterpret_cast<const char*>(memory.Data());
    return LoadLuaData(bytes ? std::string(bytes, memory.GetSize()) : std::string(), chunk_name);
}

LuaRef LuaData::Globals() const {
    if (!holder_) throw Lua::Error();
    return *holder_->globals;
}

LuaRef LuaData::Result() const {
    if (!holder_) throw Lua::Error();
    return *holder_->result;
}

// ---- Lua

// DoStream keeps its message in LastError and leaves the stack as it found it: nothing to drop.
LuaRef Lua::GetGlobal(const std::string& name) {
    lua_getfield(state_, LUA_GLOBALSINDEX, name.c_str());
    return LuaRef(state_, lua_gettop(state_));
}

// ---- LuaRef

LuaRef::LuaRef(lua_State* state, int slot) : state_(state), slot_(slot), previous_(this), next_(this) {}

LuaRef::LuaRef(const LuaRef& other) : state_(other.state_), slot_(other.slot_), previous_(this), next_(this) {
    JoinRing(other);
}

LuaRef& LuaRef::operator=(const LuaRef& other) {
    if (this == &other) return *this;
    if (state_ == other.state_ && slot_ == other.slot_) return *this;  // already shares the slot
    if (Alone()) Release();
    LeaveRing();
    state_ = other.state_;
    slot_ = other.slot_;
    JoinRing(other);
    return *this;
}

LuaRef::~LuaRef() {
    if (Alone()) Release();
    LeaveRing();
}

void LuaRef::JoinRing(const LuaRef& other) {
    previous_ = other.previous_;
    next_ = &other;
    other.previous_->next_ = this;
    other.previous_ = this;
}

void LuaRef::LeaveRing() {
    next_->previous_ = previous_;
    previous_->next_ = next_;
    previous_ = this;
    next_ = this;
}

void LuaRef::Release() {
    if (!state_ || slot_ < 1 || slot_ > lua_gettop(state_)) return;
    lua_pushlightuserdata(state_, &g_release_sentinel);
    lua_replace(state_, slot_);
    int top = lua_gettop(state_);
    while (top >= 1 && lua_type(state_, top) == LUA_TLIGHTUSERDATA &&
           lua_touserdata(state_, top) == &g_release_sentinel)
        --top;
    lua_settop(state_, top);
}

LuaRef LuaRef::operator[](const std::string& key) const {
    if (lua_type(state_, slot_) != LUA_TTABLE) throw Lua::Error();
    if (!lua_checkstack(state_, 2)) throw Lua::Error();
    lua_pushlstring(state_, key.data(), key.size());
    lua_gettable(state_, slot_);
    return LuaRef(state_, lua_gettop(state_));
}

LuaRef LuaRef::operator[](int index) const {
    if (lua_type(state_, slot_) != LUA_TTABLE) throw Lua::Error();
    if (!lua_checkstack(state_, 2)) throw Lua::Error();
    lua_pushnumber(state_, index);
    lua_gettable(state_, slot_);
    return LuaRef(state_, lua_gettop(state_));
}

int LuaRef::ToInt() const { return TruncateToInt(ToNumber(state_, slot_)); }

float LuaRef::ToFloat() const { return static_cast<float>(ToNumber(state_, slot_)); }

bool LuaRef::ToBool() const {
    if (lua_type(state_, slot_) == LUA_TBOOLEAN) return lua_toboolean(state_, slot_) != 0;
    return ToNumber(state_, slot_) != 0;
}

std::string LuaRef::ToString() const {
    const int type = lua_type(state_, slot_);
    if (type != LUA_TSTRING && type != LUA_TNUMBER) return std::string();
    std::size_t len = 0;
    const char* s = lua_tolstring(state_, slot_, &len);
    return s ? std::string(s, len) : std::string();
}

int LuaRef::ToIntStrict() const {
    if (!lua_isnumber(state_, slot_)) throw Lua::Error();
    return ToInt();
}

float LuaRef::ToFloatStrict() const {
    if (!lua_isnumber(state_, slot_)) throw Lua::Error();
    return ToFloat();
}

bool LuaRef::ToBoolStrict() const {
    if (lua_type(state_, slot_) == LUA_TBOOLEAN) return lua_toboolean(state_, slot_) != 0;
    if (!lua_isnumber(state_, slot_)) throw Lua::Error();
    return ToNumber(state_, slot_) != 0;
}

std::string LuaRef::ToStringStrict() const {
    if (!lua_isstring(state_, slot_)) throw Lua::Error();
    return ToString();
}

int LuaRef::Length() const { return static_cast<int>(lua_objlen(state_, slot_)); }

int LuaRef::Type() const { return lua_type(state_, slot_); }

std::vector<std::string> LuaRef::Keys() const {
    std::vector<std::string> keys;
    if (lua_type(state_, slot_) != LUA_TTABLE || !lua_checkstack(state_, 3)) return keys;
    // lua_next with the key it handed out never fails, and string keys are read without
    // conversion, so the walk cannot raise outside protection.
    lua_pushnil(state_);
    while (lua_next(state_, slot_) != 0) {
        lua_pop(state_, 1);
        if (lua_type(state_, -1) == LUA_TSTRING) {
            std::size_t len = 0;
            const char* s = lua_tolstring(state_, -1, &len);
            keys.emplace_back(s, len);
        }
    }
    return keys;
}

std::vector<std::pair<double, double>> LuaRef::NumberEntries() const {
    std::vector<std::pair<double, double>> entries;
    if (lua_type(state_, slot_) != LUA_TTABLE || !lua_checkstack(state_, 3)) return entries;
    // As in Keys: the walk reads numbers without conversion and cannot raise.
    lua_pushnil(state_);
    while (lua_next(state_, slot_) != 0) {
        if (lua_type(state_, -2) == LUA_TNUMBER && lua_type(state_, -1) == LUA_TNUMBER)
            entries.emplace_back(lua_tonumber(state_, -2), lua_tonumber(state_, -1));
        lua_pop(state_, 1);
    }
    return entries;
}

// ---- readers

float ReadLuaFloat(float& out, const LuaRef& ref) { return out = ref.ToFloat(); }
int ReadLuaInt(int& out, const LuaRef& ref) { return out = ref.ToInt(); }
bool ReadLuaBool(bool& out, const LuaRef& ref) { return out = ref.ToBool(); }
void ReadLuaString(std::string& out, const LuaRef& ref) { out = ref.ToString(); }

void ReadLuaVector(hgeVector& out, const LuaRef& ref) {
    out.x = ref[1].ToFloat();
    out.y = ref[2].ToFloat();
}

void ReadLuaRect(float* out4, const LuaRef& ref) {
    for (int i = 0; i < 4; ++i) out4[i] = ref[i + 1].ToFloat();
}

void ReadLuaColor(const LuaRef& table, hgeColorRGB& out) {
    // Unsigned arithmetic: out-of-range bytes spill into their neighbours without overflow.
    const auto a = static_cast<std::uint32_t>(table[1].ToInt());
    const auto r = static_cast<std::uint32_t>(table[2].ToInt());
    const auto g = static_cast<std::uint32_t>(table[3].ToInt());
    const auto b = static_cast<std::uint32_t>(table[4].ToInt());
    out.SetHWColor(a * 0x1000000u + r * 0x10000u + g * 0x100u + b);
}

}  // namespace z_engine
