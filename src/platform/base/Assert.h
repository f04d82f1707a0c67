// The error policy, one rule for the whole game:
//
//  - A programming fault (a broken invariant, a null the code itself guarantees cannot be)
//    is checked with CS_ASSERT(condition, message). It is on in every build: the program
//    prints the file, the line and the message and stops, rather than run on in a state
//    nobody designed. Tests catch it as a death.
//  - A fault that a scene, a save or outside input can cause is not a programming fault:
//    log an error that names the object, the field or the value, drop the operation or use
//    a safe default, and go on. CS_FAIL_IF(condition, message...) does that for a function
//    that returns nothing; CS_FAIL_IF_RETURN(condition, value, message...) returns `value`.
//    The message parts are only put together when the condition holds.
//
// Errors reach every log listener, so they show in the scenario report and in tests.
#pragma once

#include "platform/base/Log.h"

namespace cs {
// Prints "file:line: assertion 'condition' failed: message" through the log and aborts.
[[noreturn]] void AssertFailed(const char* file, int line, const char* condition,
                               const std::string& message);
}  // namespace cs

#define CS_ASSERT(condition, ...)                                                       \
    do {                                                                                \
        if (!(condition))                                                               \
            ::cs::AssertFailed(__FILE__, __LINE__, #condition, ::cs::Str(__VA_ARGS__)); \
    } while (0)

#define CS_FAIL_IF(condition, ...)                    \
    do {                                              \
        if (condition) {                              \
            ::cs::Log::Error(::cs::Str(__VA_ARGS__)); \
            return;                                   \
        }                                             \
    } while (0)

#define CS_FAIL_IF_RETURN(condition, value, ...)      \
    do {                                              \
        if (condition) {                              \
            ::cs::Log::Error(::cs::Str(__VA_ARGS__)); \
            return value;                             \
        }                                             \
    } while (0)
