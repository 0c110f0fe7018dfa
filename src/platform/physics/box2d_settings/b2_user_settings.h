#pragma once
// Box2D's settings for targets whose pointers are 32 bits (the web build): the same values as Box2D's
// defaults, but user data of 64 bits, since a fixture carries a collider handle of two 32-bit words.
// Box2D includes this header itself when built with B2_USER_SETTINGS; the native build uses the
// system's Box2D, whose user data is already pointer-sized, 64 bits there.
#include <stdarg.h>
#include <stdint.h>

#include "box2d/b2_api.h"
#include "box2d/b2_types.h"

#define b2_lengthUnitsPerMeter 1.0f
#define b2_maxPolygonVertices 8

struct B2_API b2BodyUserData {
    uint64_t pointer = 0;
};

struct B2_API b2FixtureUserData {
    uint64_t pointer = 0;
};

struct B2_API b2JointUserData {
    uint64_t pointer = 0;
};

B2_API void* b2Alloc_Default(int32 size);
B2_API void b2Free_Default(void* mem);

inline void* b2Alloc(int32 size) {
    return b2Alloc_Default(size);
}

inline void b2Free(void* mem) {
    b2Free_Default(mem);
}

B2_API void b2Log_Default(const char* string, va_list args);

inline void b2Log(const char* string, ...) {
    va_list args;
    va_start(args, string);
    b2Log_Default(string, args);
    va_end(args);
}
