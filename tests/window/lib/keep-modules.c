/* Preloaded into a sanitizer build of the game by the window tests: dlclose does nothing,
 * so every shared object stays mapped until the process ends. (ThreadSanitizer stops a
 * program that unloads a library its suppressions name, as they name this driver.)
 *
 * Mesa's software rasteriser (swrast_dri.so) keeps a few small blocks for the life of
 * the X display and is unloaded when the display closes at exit, before LeakSanitizer
 * looks. Unloaded, its blocks look leaked and their stacks show only an unknown module,
 * which no suppression can name. Kept loaded, the driver's own globals still point at
 * them, so they are not reported, while every leak of the game itself still is. */
int dlclose(void *handle) {
  (void)handle;
  return 0;
}
