/*
 * Applies one macro to each argument of a list at preprocessing time and joins the results with
 * commas. The entry macro counts its arguments by letting them push a descending list of helper
 * names to the right, then calls the helper that lands in a fixed slot. That helper handles the
 * first argument and hands the rest to the helper one number lower, down to the one that takes a
 * single argument. The macro parameter list, the name list and the helper chain must all stop at
 * the same maximum, here 64.
 */
#pragma once

// Preprocessor plumbing of the record macros in Json.h: VELMORA_JSON_FOR_EACH(what, a, b, c) expands to
// what(a), what(b), what(c), for up to 64 arguments.

#define VELMORA_JSON_EXPAND(x) x
// Returns its 65th argument and drops everything after it. The 64 numbered parameters are only
// placeholders that use up positions; none of them appears in the result. The trailing variadic
// part takes the helper names left over once the wanted one has landed on NAME, so a call with 64
// list arguments leaves 63 names there.
#define VELMORA_JSON_GET_MACRO(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, \
                               _18, _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32,  \
                               _33, _34, _35, _36, _37, _38, _39, _40, _41, _42, _43, _44, _45, _46, _47,  \
                               _48, _49, _50, _51, _52, _53, _54, _55, _56, _57, _58, _59, _60, _61, _62,  \
                               _63, _64, NAME, ...)                                                        \
    NAME
// The names run downwards so that n arguments put the helper numbered n in slot 65. For (F, a, b,
// c) the letters fill slots 1 to 3, FE64 falls in slot 4, FE4 in slot 64 and FE3 in slot 65,
// giving FE3(F, a, b, c). A 65th list argument would itself land in that slot and be used as the
// macro name. An empty list still counts as one empty argument and yields what(). Commas outside
// parentheses separate arguments, so a template type with two parameters counts as two.
#define VELMORA_JSON_FOR_EACH(what, ...)                                                               \
    VELMORA_JSON_EXPAND(VELMORA_JSON_GET_MACRO(                                                        \
        __VA_ARGS__, VELMORA_JSON_FE64, VELMORA_JSON_FE63, VELMORA_JSON_FE62, VELMORA_JSON_FE61,       \
        VELMORA_JSON_FE60, VELMORA_JSON_FE59, VELMORA_JSON_FE58, VELMORA_JSON_FE57, VELMORA_JSON_FE56, \
        VELMORA_JSON_FE55, VELMORA_JSON_FE54, VELMORA_JSON_FE53, VELMORA_JSON_FE52, VELMORA_JSON_FE51, \
        VELMORA_JSON_FE50, VELMORA_JSON_FE49, VELMORA_JSON_FE48, VELMORA_JSON_FE47, VELMORA_JSON_FE46, \
        VELMORA_JSON_FE45, VELMORA_JSON_FE44, VELMORA_JSON_FE43, VELMORA_JSON_FE42, VELMORA_JSON_FE41, \
        VELMORA_JSON_FE40, VELMORA_JSON_FE39, VELMORA_JSON_FE38, VELMORA_JSON_FE37, VELMORA_JSON_FE36, \
        VELMORA_JSON_FE35, VELMORA_JSON_FE34, VELMORA_JSON_FE33, VELMORA_JSON_FE32, VELMORA_JSON_FE31, \
        VELMORA_JSON_FE30, VELMORA_JSON_FE29, VELMORA_JSON_FE28, VELMORA_JSON_FE27, VELMORA_JSON_FE26, \
        VELMORA_JSON_FE25, VELMORA_JSON_FE24, VELMORA_JSON_FE23, VELMORA_JSON_FE22, VELMORA_JSON_FE21, \
        VELMORA_JSON_FE20, VELMORA_JSON_FE19, VELMORA_JSON_FE18, VELMORA_JSON_FE17, VELMORA_JSON_FE16, \
        VELMORA_JSON_FE15, VELMORA_JSON_FE14, VELMORA_JSON_FE13, VELMORA_JSON_FE12, VELMORA_JSON_FE11, \
        VELMORA_JSON_FE10, VELMORA_JSON_FE9, VELMORA_JSON_FE8, VELMORA_JSON_FE7, VELMORA_JSON_FE6,     \
        VELMORA_JSON_FE5, VELMORA_JSON_FE4, VELMORA_JSON_FE3, VELMORA_JSON_FE2,                        \
        VELMORA_JSON_FE1)(what, __VA_ARGS__))
// End of the chain: no variadic part and no trailing comma, so the joined list never ends in a
// comma. It accepts exactly one list argument, which means that calling a higher helper with too
// many arguments fails here instead of dropping the surplus.
#define VELMORA_JSON_FE1(what, x) what(x)
// Each step from here on has the same shape: emit what(x) for the first argument, then pass the
// others down one number. A macro is not expanded again inside its own expansion, so one
// self-calling helper would stop after the first step; that is why every count has its own name.
// The EXPAND wrapper forces another scan, which the traditional MSVC preprocessor needs because it
// otherwise passes __VA_ARGS__ on as a single argument.
#define VELMORA_JSON_FE2(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE1(what, __VA_ARGS__))
// With (F, a, b, c) this gives F(a) followed by FE2(F, b, c), which gives F(b) and then FE1(F, c),
// so the result is F(a), F(b), F(c) in the order written.
#define VELMORA_JSON_FE3(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE2(what, __VA_ARGS__))
#define VELMORA_JSON_FE4(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE3(what, __VA_ARGS__))
#define VELMORA_JSON_FE5(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE4(what, __VA_ARGS__))
#define VELMORA_JSON_FE6(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE5(what, __VA_ARGS__))
#define VELMORA_JSON_FE7(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE6(what, __VA_ARGS__))
#define VELMORA_JSON_FE8(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE7(what, __VA_ARGS__))
#define VELMORA_JSON_FE9(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE8(what, __VA_ARGS__))
#define VELMORA_JSON_FE10(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE9(what, __VA_ARGS__))
#define VELMORA_JSON_FE11(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE10(what, __VA_ARGS__))
#define VELMORA_JSON_FE12(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE11(what, __VA_ARGS__))
#define VELMORA_JSON_FE13(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE12(what, __VA_ARGS__))
#define VELMORA_JSON_FE14(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE13(what, __VA_ARGS__))
#define VELMORA_JSON_FE15(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE14(what, __VA_ARGS__))
// The macro given as what is expanded while the entry macro is still being expanded, so it cannot
// use VELMORA_JSON_FOR_EACH itself: the inner name would stay in the output unexpanded.
#define VELMORA_JSON_FE16(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE15(what, __VA_ARGS__))
#define VELMORA_JSON_FE17(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE16(what, __VA_ARGS__))
#define VELMORA_JSON_FE18(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE17(what, __VA_ARGS__))
#define VELMORA_JSON_FE19(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE18(what, __VA_ARGS__))
#define VELMORA_JSON_FE20(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE19(what, __VA_ARGS__))
#define VELMORA_JSON_FE21(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE20(what, __VA_ARGS__))
#define VELMORA_JSON_FE22(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE21(what, __VA_ARGS__))
#define VELMORA_JSON_FE23(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE22(what, __VA_ARGS__))
#define VELMORA_JSON_FE24(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE23(what, __VA_ARGS__))
#define VELMORA_JSON_FE25(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE24(what, __VA_ARGS__))
#define VELMORA_JSON_FE26(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE25(what, __VA_ARGS__))
#define VELMORA_JSON_FE27(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE26(what, __VA_ARGS__))
#define VELMORA_JSON_FE28(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE27(what, __VA_ARGS__))
#define VELMORA_JSON_FE29(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE28(what, __VA_ARGS__))
#define VELMORA_JSON_FE30(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE29(what, __VA_ARGS__))
#define VELMORA_JSON_FE31(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE30(what, __VA_ARGS__))
// Each helper must call the one exactly one number lower. Skipping a number leaves FE1 with too
// many arguments, and repeating one leaves the chain short of arguments at its end.
#define VELMORA_JSON_FE32(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE31(what, __VA_ARGS__))
#define VELMORA_JSON_FE33(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE32(what, __VA_ARGS__))
#define VELMORA_JSON_FE34(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE33(what, __VA_ARGS__))
#define VELMORA_JSON_FE35(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE34(what, __VA_ARGS__))
#define VELMORA_JSON_FE36(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE35(what, __VA_ARGS__))
#define VELMORA_JSON_FE37(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE36(what, __VA_ARGS__))
#define VELMORA_JSON_FE38(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE37(what, __VA_ARGS__))
#define VELMORA_JSON_FE39(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE38(what, __VA_ARGS__))
#define VELMORA_JSON_FE40(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE39(what, __VA_ARGS__))
#define VELMORA_JSON_FE41(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE40(what, __VA_ARGS__))
#define VELMORA_JSON_FE42(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE41(what, __VA_ARGS__))
#define VELMORA_JSON_FE43(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE42(what, __VA_ARGS__))
#define VELMORA_JSON_FE44(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE43(what, __VA_ARGS__))
#define VELMORA_JSON_FE45(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE44(what, __VA_ARGS__))
#define VELMORA_JSON_FE46(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE45(what, __VA_ARGS__))
#define VELMORA_JSON_FE47(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE46(what, __VA_ARGS__))
#define VELMORA_JSON_FE48(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE47(what, __VA_ARGS__))
#define VELMORA_JSON_FE49(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE48(what, __VA_ARGS__))
#define VELMORA_JSON_FE50(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE49(what, __VA_ARGS__))
#define VELMORA_JSON_FE51(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE50(what, __VA_ARGS__))
#define VELMORA_JSON_FE52(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE51(what, __VA_ARGS__))
#define VELMORA_JSON_FE53(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE52(what, __VA_ARGS__))
#define VELMORA_JSON_FE54(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE53(what, __VA_ARGS__))
#define VELMORA_JSON_FE55(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE54(what, __VA_ARGS__))
#define VELMORA_JSON_FE56(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE55(what, __VA_ARGS__))
#define VELMORA_JSON_FE57(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE56(what, __VA_ARGS__))
#define VELMORA_JSON_FE58(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE57(what, __VA_ARGS__))
#define VELMORA_JSON_FE59(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE58(what, __VA_ARGS__))
#define VELMORA_JSON_FE60(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE59(what, __VA_ARGS__))
#define VELMORA_JSON_FE61(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE60(what, __VA_ARGS__))
#define VELMORA_JSON_FE62(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE61(what, __VA_ARGS__))
#define VELMORA_JSON_FE63(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE62(what, __VA_ARGS__))
// Top of the chain, chosen when 64 arguments are passed. To raise the limit by one, add a helper
// above this one that calls it, a placeholder _65 before NAME, and the new helper's name at the
// front of the descending list. All three must change together, because a missing placeholder or
// name shifts the selected slot and picks the wrong helper for every count.
#define VELMORA_JSON_FE64(what, x, ...) what(x), VELMORA_JSON_EXPAND(VELMORA_JSON_FE63(what, __VA_ARGS__))
