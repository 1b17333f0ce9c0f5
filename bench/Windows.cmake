# Measurements of the whole program with its windows; included from the top level when benchmarks are built.
find_package(benchmark REQUIRED)
set(bench_dir ${CMAKE_SOURCE_DIR}/bench)

add_executable(brusvel_key_bench ${bench_dir}/KeyToPixelsBench.cpp)
target_link_libraries(brusvel_key_bench PRIVATE brusvel_ui brusvel_virtual_pad Qt6::Test benchmark::benchmark)

add_executable(brusvel_startup_probe ${bench_dir}/GameStartupProbe.cpp)
target_link_libraries(brusvel_startup_probe PRIVATE brusvel_ui)
add_executable(brusvel_idle_pad_probe ${bench_dir}/IdlePadProbe.cpp)
target_link_libraries(brusvel_idle_pad_probe PRIVATE brusvel_ui brusvel_virtual_pad)

# The game's own key repeat held beside a running game: how late its repeats come.
add_executable(brusvel_repeat_pace_probe ${bench_dir}/RepeatPaceProbe.cpp)
target_link_libraries(brusvel_repeat_pace_probe PRIVATE brusvel_ui Qt6::Test)

add_executable(brusvel_plain_window ${bench_dir}/MinimalWindow.cpp)
target_link_libraries(brusvel_plain_window PRIVATE Qt6::Widgets)
# The game's layout and cell size, from their headers alone: the yardstick links none of the game.
target_include_directories(brusvel_plain_window PRIVATE ${CMAKE_SOURCE_DIR}/src)

# Opening the History window over the long history, beside --stats and beside a running game.
add_executable(brusvel_history_window_bench ${bench_dir}/HistoryWindowBench.cpp)
target_link_libraries(brusvel_history_window_bench PRIVATE brusvel_ui brusvel_bench_history brusvel_results_tool)

# The window's thread at a figure's rest with the game in progress kept on disk, beside the rest recorded alone.
add_executable(brusvel_keeping_bench ${bench_dir}/KeepingBench.cpp)
target_link_libraries(brusvel_keeping_bench PRIVATE brusvel_ui brusvel_bench_history benchmark::benchmark)

# How long a game's events take to reach the game in progress's file and the disk, played at their own pace. Its file
# calls are recorded by the power cut test's recorder, which stands in for the C library's.
add_executable(brusvel_in_progress_latency ${bench_dir}/InProgressLatency.cpp
  ${PROJECT_SOURCE_DIR}/tests/durability/FileCallLog.cpp)
target_include_directories(brusvel_in_progress_latency PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(brusvel_in_progress_latency PRIVATE brusvel_ui brusvel_bench_history ${CMAKE_DL_LIBS})

# Continuing a long game in the game's window.
add_executable(brusvel_continue_bench ${bench_dir}/ContinueBench.cpp)
target_link_libraries(brusvel_continue_bench PRIVATE brusvel_ui brusvel_bench_history Qt6::Test)

add_executable(brusvel_startup_driver ${bench_dir}/StartupDriver.cpp)
target_link_libraries(brusvel_startup_driver PRIVATE brusvel_warnings)

set_target_properties(brusvel_key_bench brusvel_startup_probe brusvel_idle_pad_probe brusvel_plain_window
  brusvel_startup_driver brusvel_history_window_bench brusvel_repeat_pace_probe brusvel_keeping_bench
  brusvel_continue_bench brusvel_in_progress_latency
  PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
set_target_properties(brusvel_key_bench brusvel_startup_probe brusvel_plain_window PROPERTIES AUTOMOC ON)
# The game's programs among them load SDL through the game's own module, as the game does.
foreach(program brusvel_key_bench brusvel_startup_probe brusvel_idle_pad_probe)
  brusvel_sdl_module_beside(${program})
endforeach()
