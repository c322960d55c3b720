/*
 * Replaces a Lua state's pattern functions, string.rep, table.concat, table.insert and unpack with
 * versions that check their work, result size or arguments. The pattern functions share one
 * recursive matcher: each sets up a MatchState over the subject and pattern, runs Match at one
 * starting position after another, and turns the captures recorded there into Lua values. The
 * other calls check their sizes or positions before they build or move anything. A limit that is
 * passed raises a Lua error, which abandons the C++ frames at once. InstallBoundedLibraryCalls
 * must run after the string and table libraries are opened, because it overwrites fields of tables
 * that already exist.
 */
#include "engine/core/z_lua_bounded.h"

#include <lua.hpp>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/core/z_lua.h"

namespace z_engine {

namespace {

// ---- pattern matching
//
// The matcher follows the one of Lua 5.1 item for item (same classes, sets, anchors, captures,
// %b, %f and back references, same error messages), with two counters added: the nesting of
// match calls and the steps of the whole call.

constexpr char kEscape = '%';
constexpr const char* kSpecials = "^$*+?.([%-";
constexpr int kMaxCaptures = 32;
// Both marks are negative and stored in the len field of a capture, so neither can be mistaken for
// a real length, which is zero or more.
constexpr std::ptrdiff_t kCapUnfinished = -1;
constexpr std::ptrdiff_t kCapPosition = -2;

// The state of one library call. The pointers lead into Lua strings that the call keeps alive as
// arguments or upvalues. Only the first level entries of capture hold meaningful data; the rest
// are never initialised. It is plain data on purpose-neutral terms: a Lua error can drop it
// without a destructor having to run.
struct MatchState {
    const char* src_init;
    const char* src_end;
    const char* p_end;
    lua_State* L;
    int level;
    int depth;
    long steps;
    struct {
        const char* init;
        std::ptrdiff_t len;
    } capture[kMaxCaptures];
};

// luaL_error does not return. The matcher relies on this wherever it calls an error as a bare
// statement and then carries on as if the check had passed.
void TooComplex(MatchState* ms) { luaL_error(ms->L, "pattern too complex"); }

// The counter runs over the whole library call, not over one starting position, so a pattern that
// fails slowly at many positions still reaches the limit.
void Step(MatchState* ms, long n = 1) {
    ms->steps += n;
    if (ms->steps > Lua::kMaxPatternSteps) TooComplex(ms);
}

// The ctype functions accept only values of unsigned char (and EOF). Where char is signed, a byte
// such as 0xE9 would reach them as a negative number, and set ranges would compare in the wrong
// order.
int Uchar(char c) { return static_cast<unsigned char>(c); }

const char* Match(MatchState* ms, const char* s, const char* p);

// Turns the digit of a back reference into an index: '1' gives 0, while '0' gives -1 and is
// refused. A capture still open is refused too, so "(a%1)" cannot refer to itself.
int CheckCapture(MatchState* ms, int l) {
    l -= '1';
    if (l < 0 || l >= ms->level || ms->capture[l].len == kCapUnfinished)
        return luaL_error(ms->L, "invalid capture index");
    return l;
}

// Searches from the newest capture down, so a ')' closes the innermost one still open. In "((a)b)"
// the second ')' passes over index 1, already closed, and finds index 0.
int CaptureToClose(MatchState* ms) {
    int level = ms->level;
    for (level--; level >= 0; level--)
        if (ms->capture[level].len == kCapUnfinished) return level;
    return luaL_error(ms->L, "invalid pattern capture");
}

// Returns the position just past one single-character item, which is where a repetition sign would
// stand. DoMatch runs it before SingleMatch, so the set code can rely on a closing ']' being
// there.
const char* ClassEnd(MatchState* ms, const char* p) {
    switch (*p++) {
        case kEscape:
            if (p == ms->p_end) luaL_error(ms->L, "malformed pattern (ends with '%%')");
            return p + 1;
        case '[':
            if (p < ms->p_end && *p == '^') p++;
            // The body runs once before ']' is looked for, so a ']' placed first belongs to the
            // set: in "[]a]x" the result points at the x. At the pattern's end the condition stays
            // true, which brings the loop back to the check that raises the error.
            do {  // look for a ']'
                if (p >= ms->p_end) luaL_error(ms->L, "malformed pattern (missing ']')");
                if (*(p++) == kEscape && p < ms->p_end) p++;  // skip escapes (e.g. '%]')
            } while (p >= ms->p_end || *p != ']');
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
    // An upper-case letter selects the complement: for '7', "%d" gives true and "%D" false.
    // Characters that name no class returned earlier, so "%." matches just a dot.
    return std::islower(cl) ? res : !res;
}

// p points at the '[' of the set, ec at its ']'.
int MatchBracketClass(int c, const char* p, const char* ec) {
    // sig is the answer to give when an entry of the set matches, and its opposite is given when
    // none does. For "[^0-9]" and '5', sig is 0 and the range matches, so the result is 0.
    int sig = 1;
    if (*(p + 1) == '^') {
        sig = 0;
        p++;
    }
    while (++p < ec) {
        if (*p == kEscape) {
            p++;
            if (MatchClass(c, Uchar(*p))) return sig;
        } else if (*(p + 1) == '-' && p + 2 < ec) {
            p += 2;
            if (Uchar(*(p - 2)) <= c && c <= Uchar(*p)) return sig;
        } else if (Uchar(*p) == c) {
            return sig;
        }
    }
    return !sig;
}

int SingleMatch(MatchState* ms, const char* s, const char* p, const char* ep) {
    // The end of the subject matches nothing, not even '.'. This keeps *s within the subject, ends
    // the loop in MaxExpand, and lets callers step to s + 1 after a success without a check of
    // their own.
    if (s >= ms->src_end) return 0;
    const int c = Uchar(*s);
    switch (*p) {
        case '.': return 1;
        case kEscape: return MatchClass(c, Uchar(*(p + 1)));
        case '[': return MatchBracketClass(c, p, ep - 1);
        default: return Uchar(*p) == c;
    }
}

// Here p points at the two delimiters after "%b". With "()" on "(a(b)c)d" the count goes 1, 2, 1,
// 0 and the result points at the d.
const char* MatchBalance(MatchState* ms, const char* s, const char* p) {
    if (p + 1 >= ms->p_end) luaL_error(ms->L, "unbalanced pattern");
    if (s >= ms->src_end || *s != *p) return nullptr;
    const int b = *p;
    const int e = *(p + 1);
    int cont = 1;
    while (++s < ms->src_end) {
        Step(ms);
        // The closing delimiter is tested first, so when both delimiters are the same character
        // the next occurrence closes the match instead of nesting deeper.
        if (*s == e) {
            if (--cont == 0) return s + 1;
        } else if (*s == b) {
            cont++;
        }
    }
    return nullptr;  // the subject ends out of balance
}

// For "a*ab" on "aaab", i reaches 3; the rest "ab" fails at offset 3 and succeeds at offset 2.
// Each attempt returns before the next starts, so a long repetition costs steps but no extra
// nesting.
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

// Tries the rest of the pattern first and takes one more character only when that fails. No Step
// is needed here, since every turn calls Match, which counts at least one.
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

// The rest of the pattern is matched from inside this call, so a failure can take the capture back
// before the caller tries another way. A position capture is complete as soon as it is opened and
// needs no EndCapture.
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
    // Opens the capture again, so that another attempt further up, such as a shorter repetition
    // inside the parentheses, can close it at a different place.
    if (res == nullptr) ms->capture[l].len = kCapUnfinished;
    return res;
}

const char* MatchCapture(MatchState* ms, const char* s, int l) {
    l = CheckCapture(ms, l);
    const auto len = static_cast<std::size_t>(ms->capture[l].len);
    // The length is charged before the bytes are compared, so repeated back references to a long
    // capture use up the step limit. The comparison itself runs only when enough of the subject is
    // left.
    Step(ms, static_cast<long>(len));
    if (static_cast<std::size_t>(ms->src_end - s) >= len && std::memcmp(ms->capture[l].init, s, len) == 0)
        return s + len;
    return nullptr;
}

// Matches the pattern from p at s and returns the end of the match, or null. Items with no
// alternative to go back to continue at init rather than recurse, so a long literal pattern uses
// no nesting; captures and repetitions call Match and do. The pattern ends at p_end, so a zero
// byte in it is an ordinary character.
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
                        // Skips the four characters of the item: '%', 'b' and the two delimiters.
                        p += 4;
                        goto init;
                    case 'f': {
                        p += 2;
                        if (p >= ms->p_end || *p != '[') luaL_error(ms->L, "missing '[' after '%%f' in pattern");
                        const char* ep = ClassEnd(ms, p);
                        // The frontier item consumes no subject: it holds where the previous
                        // character is outside the set and the current one inside. Both ends of
                        // the subject count as '\0', so "%f[%a]" holds at offsets 0 and 4 of "one
                        // two".
                        const char previous = (s == ms->src_init) ? '\0' : *(s - 1);
                        const char current = (s < ms->src_end) ? *s : '\0';
                        if (MatchBracketClass(Uchar(previous), p, ep - 1) ||
                            !MatchBracketClass(Uchar(current), p, ep - 1))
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
            // Only a '$' that ends the pattern is an anchor; anywhere else it falls through and is
            // matched as a plain character.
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
            // The item is tried as present first. If the rest then fails, the pattern goes on
            // without it from the same s, in this same frame.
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

// Bounds how deep the matcher recurses on the C stack. The depth is restored on return only; after
// an error the whole MatchState is gone, so nothing has to be put back.
const char* Match(MatchState* ms, const char* s, const char* p) {
    if (++ms->depth > Lua::kMaxPatternDepth) TooComplex(ms);
    const char* res = DoMatch(ms, s, p);
    --ms->depth;
    return res;
}

void PushOneCapture(MatchState* ms, int i, const char* s, const char* e) {
    // Index 0 in a match without captures stands for the whole match, which is why "%1" in a
    // replacement works for a pattern with no parentheses.
    if (i >= ms->level) {
        if (i == 0)
            lua_pushlstring(ms->L, s, static_cast<std::size_t>(e - s));  // the whole match
        else
            luaL_error(ms->L, "invalid capture index");
        return;
    }
    const std::ptrdiff_t l = ms->capture[i].len;
    // Reached when the pattern ended with a '(' still open, as in "(a": the match itself succeeds,
    // and the error comes only when the capture is read.
    if (l == kCapUnfinished) luaL_error(ms->L, "unfinished capture");
    if (l == kCapPosition)
        lua_pushinteger(ms->L, ms->capture[i].init - ms->src_init + 1);
    else
        lua_pushlstring(ms->L, ms->capture[i].init, static_cast<std::size_t>(l));
}

int PushCaptures(MatchState* ms, const char* s, const char* e) {
    // A null s means that the whole match is not wanted. StrFind passes it because it has already
    // pushed the two positions, so a pattern without captures adds nothing to them.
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
}

// Negative positions count from the end: -1 with a length of 5 gives 5. One that reaches before
// the start, such as -9, gives 0, which FindAux then moves to the start.
std::ptrdiff_t RelativePosition(std::ptrdiff_t pos, std::size_t len) {
    if (pos < 0) pos += static_cast<std::ptrdiff_t>(len) + 1;
    return pos >= 0 ? pos : 0;
}

bool HasSpecials(const char* p, std::size_t lp) {
    for (std::size_t i = 0; i < lp; ++i)
        if (std::strchr(kSpecials, p[i]) != nullptr && p[i] != '\0') return true;
    return false;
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
    // MatchState serves here only to count steps. One position costs 1 step plus 1 per 16 bytes of
    // the pattern, so 40 bytes cost 3, and a plain search too ends with an error once it passes
    // the step limit.
    if (find && (lua_toboolean(L, 4) || !HasSpecials(p, lp))) {
        // A plain search, with the comparisons counted.
        if (lp == 0) {
            lua_pushinteger(L, init + 1);
            lua_pushinteger(L, init);
            return 2;
        }
        // Guards the subtraction below: with a pattern longer than the remaining text, last would
        // lie before the first position to try.
        if (lp <= ls - static_cast<std::size_t>(init)) {
            const char* last = s + ls - lp;
            for (const char* at = s + init; at <= last; ++at) {
                Step(&ms, static_cast<long>(lp / 16 + 1));
                if (*at == *p && std::memcmp(at, p, lp) == 0) {
                    lua_pushinteger(L, at - s + 1);
                    lua_pushinteger(L, at - s + static_cast<std::ptrdiff_t>(lp));
                    return 2;
                }
            }
        }
    } else {
        // Stepping over the '^' does not disturb p_end, which was set from the full pattern and
        // marks the same end.
        const bool anchor = lp > 0 && *p == '^';
        if (anchor) {
            ++p;
            --lp;
        }
        const char* s1 = s + init;
        // The position at the end of the subject is tried as well, since an empty match can stand
        // there: finding "$" in "abc" gives 4 and 3.
        do {
            ms.level = 0;
            ms.depth = 0;
            const char* res = Match(&ms, s1, p);
            if (res != nullptr) {
                if (find) {
                    lua_pushinteger(L, s1 - s + 1);
                    lua_pushinteger(L, res - s);
                    return PushCaptures(&ms, nullptr, nullptr) + 2;
                }
                return PushCaptures(&ms, s1, res);
            }
        } while (s1++ < ms.src_end && !anchor);
    }
    lua_pushnil(L);
    return 1;
}

int StrFind(lua_State* L) { return FindAux(L, true); }
int StrMatch(lua_State* L) { return FindAux(L, false); }

// The iterator behind gmatch. Its upvalues are the subject, the pattern and the offset to resume
// from, and each call starts a fresh step count. A leading '^' gets no special treatment and is
// matched as a plain character.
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
            // Without this an empty match would be found at the same place for ever. With "%a*" on
            // "ab" the calls give "ab", then "" at offset 2; the stored offset becomes 3, past the
            // end, and the next call returns nothing.
            if (e == src) start++;  // an empty match moves on at least one position
            lua_pushinteger(L, start);
            lua_replace(L, lua_upvalueindex(3));
            return PushCaptures(&ms, src, e);
        }
    }
    return 0;
}

int StrGmatch(lua_State* L) {
    luaL_checkstring(L, 1);
    luaL_checkstring(L, 2);
    // The two checks turn numbers into strings in their slots, and cutting the stack to two leaves
    // exactly the values that, with the offset, become the closure's upvalues.
    lua_settop(L, 2);
    lua_pushinteger(L, 0);
    lua_pushcclosure(L, GmatchAux, 3);
    return 1;
}

// Expands the replacement string: "%0" is the whole match, "%1" to "%9" are captures, and '%'
// before any other character gives that character. The buffer may keep pieces on the Lua stack, so
// the replacement is read by its absolute index 3 and a capture is added while it is on top.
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
            Step(ms, static_cast<long>(e - s));
            luaL_addlstring(b, s, static_cast<std::size_t>(e - s));
        } else {
            PushOneCapture(ms, news[i] - '1', s, e);
            Step(ms, static_cast<long>(lua_objlen(ms->L, -1)));
            luaL_addvalue(b);
        }
    }
}

// A function receives all captures, or the whole match when there are none; a table is indexed by
// the first of these. Either way one result is left on top of the stack for the checks below.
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
    Step(ms, static_cast<long>(lua_objlen(L, -1)));
    luaL_addvalue(b);
}

int StrGsub(lua_State* L) {
    std::size_t srcl = 0;
    std::size_t lp = 0;
    const char* src = luaL_checklstring(L, 1, &srcl);
    const char* p = luaL_checklstring(L, 2, &lp);
    const int tr = lua_type(L, 3);
    // The default allows one match per byte and one at the end, the most there can be. Replacing
    // "" by "-" in "abc" makes 4 replacements and gives "-a-b-c-".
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
        // After an empty match, or none, one character is copied so that the loop advances; at the
        // end of the subject there is nothing to copy and the loop stops.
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
    // Copies what was not visited, which matters when the loop ended early through the replacement
    // count or the anchor.
    luaL_addlstring(&b, src, static_cast<std::size_t>(ms.src_end - src));
    luaL_pushresult(&b);
    lua_pushinteger(L, n);
    return 2;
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
    // Dividing the limit avoids a product that could overflow. For a string of 3 bytes, 16777216 /
    // 3 is 5592405, the largest count accepted.
    if (static_cast<std::uint64_t>(n) > Lua::kMaxStringResult / l) return luaL_error(L, "resulting string too large");
    luaL_Buffer b;
    luaL_buffinit(L, &b);
    for (lua_Integer i = 0; i < n; ++i) luaL_addlstring(&b, s, l);
    luaL_pushresult(&b);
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
    // The index is computed in 64 bits as well, so a range that ends at the largest int does not
    // overflow its counter.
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
        // For a number, lua_objlen gives the length of its text, converting only the copy on the
        // stack. The separator is counted between elements, not after the last.
        total += lua_objlen(L, -1) + (i < last ? lsep : 0);
        lua_pop(L, 1);
        if (total > Lua::kMaxStringResult) return luaL_error(L, "resulting string too large");
    }
    luaL_Buffer b;
    luaL_buffinit(L, &b);
    // The raw reads call no metamethods, so the table cannot change between the two passes and the
    // total checked above still holds.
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
            // Moves from the end downwards, so each element is copied before its slot is
            // overwritten. A position past the end moves nothing, and the value is simply stored
            // there.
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

void SetField(lua_State* L, const char* table, const char* name, lua_CFunction f) {
    lua_getfield(L, LUA_GLOBALSINDEX, table);
    // Where the library was not opened the global is no table, and the call is skipped. Both ways
    // pop the fetched value, leaving the stack as it was.
    if (lua_istable(L, -1)) {
        lua_pushcfunction(L, f);
        lua_setfield(L, -2, name);
    }
    lua_pop(L, 1);
}

}  // namespace

void InstallBoundedLibraryCalls(lua_State* L) {
    SetField(L, "string", "find", StrFind);
    SetField(L, "string", "match", StrMatch);
    SetField(L, "string", "gmatch", StrGmatch);
    // The second name gets the same function, so that iteration under either name goes through the
    // counted matcher.
    SetField(L, "string", "gfind", StrGmatch);
    SetField(L, "string", "gsub", StrGsub);
    SetField(L, "string", "rep", StrRep);
    SetField(L, "table", "concat", TableConcat);
    SetField(L, "table", "insert", TableInsert);
    lua_pushcfunction(L, Unpack);
    lua_setfield(L, LUA_GLOBALSINDEX, "unpack");
}

}  // namespace z_engine
