#pragma once
// The render module's own: the GL functions and constants, from the GLES 3 headers (the
// library dispatches to a desktop core context just the same).

#include <GLES3/gl3.h>
