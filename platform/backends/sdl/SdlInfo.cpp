// Placeholder translation unit until the SDL backend lands; keeps the backend library non-empty.
namespace rungle::sdl {
int BackendRevision() { return 1; }
}  // namespace rungle::sdl
