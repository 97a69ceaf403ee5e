// stb_image, for reading PNGs back: tests compare screenshots with it. The game makes its
// pictures in code and never loads an image, so nothing in it refers to this file and the
// linker leaves it out of the game's binary. Only the PNG decoder is compiled.
#include "platform/StbWarningsOff.h"

#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#pragma GCC diagnostic pop
