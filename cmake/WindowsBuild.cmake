# The Windows program: zorvan.exe, a GUI program with everything linked in statically but
# OpenAL Soft, whose openal32.dll goes beside it in the run directory.
set_target_properties(zorvan PROPERTIES OUTPUT_NAME zorvan)
# The platform layer's timer-resolution calls (timeBeginPeriod, timeEndPeriod).
target_link_libraries(zv PRIVATE winmm)
target_link_options(zorvan PRIVATE -static)
add_custom_command(TARGET zorvan POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ZV_OPENAL_DLL} ${ZV_RUN_DIR}/openal32.dll
  COMMENT "Placing openal32.dll beside zorvan.exe")

# How long the loop's passes really take on Windows: a console program run from the run
# directory (tests/windows/pass_lengths.sh runs it under Wine).
add_executable(pass-lengths bench/windows/pass_lengths.cpp)
target_link_libraries(pass-lengths PRIVATE zorvan_game)
zv_warnings(pass-lengths)
target_link_options(pass-lengths PRIVATE -static)
set_target_properties(pass-lengths PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZV_RUN_DIR})
add_dependencies(pass-lengths zorvan)

include(cmake/WindowsPackage.cmake)
