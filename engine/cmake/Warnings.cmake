# zv_warnings(TARGET...): the warnings the engine's and the game's own code builds with,
# set on each target rather than for a whole directory, so that third-party code built
# beside it (SFML from source on Windows) keeps its own. They are SFML's own set for GCC,
# with the conversions among them: -Wconversion and -Wsign-conversion for values that do
# not fit where they go, and -Wdouble-promotion for float arithmetic that silently turns
# to double, which would make a replay's figures differ from its game's. Clang takes the
# set without GCC's own last three.
function(zv_warnings)
  set(warnings -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align -Wunused
      -Woverloaded-virtual -Wconversion -Wsign-conversion -Wdouble-promotion -Wformat=2
      -Wimplicit-fallthrough)
  set(gcc_warnings -Wmisleading-indentation -Wduplicated-cond -Wlogical-op)
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE
      $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:${warnings}>
      $<$<COMPILE_LANG_AND_ID:CXX,GNU>:${gcc_warnings}>)
  endforeach()
endfunction()
