# A million automatic games from the statistics window against the same games in the engine alone.
add_executable(statistics_window_bench statistics_window_bench.cpp)
target_link_libraries(statistics_window_bench PRIVATE vandrel_ui_statistics benchmark::benchmark
                                                      vandrel_warnings)
