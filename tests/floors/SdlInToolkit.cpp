// A file of the toolkit that reaches for SDL, as a room's logic must not: it must not compile,
// and the floors check must name it.
#include <SDL.h>

#include "toolkit/Window.h"

int PlantedInTheToolkit() { return SDL_GetTicks() > 0 ? 1 : 0; }
