# Link-time optimisation for what ships, not for the tests. The code where the programs spend their
# time (the engine, the play rules and the solver, vandrel-stats, the benchmarks) is compiled to
# fat objects: the optimiser's intermediate code, which the game, vandrel-stats and the benchmarks
# link with -flto, beside plain machine code, which every other program links as it is. So no test
# program re-optimises the game when it is linked, and the windows' code, which waits for the
# player, is compiled once. (Only GCC has fat objects; other compilers build without link-time
# optimisation.)
include(CheckIPOSupported)
check_ipo_supported(RESULT VANDREL_IPO_SUPPORTED OUTPUT VANDREL_IPO_MESSAGE LANGUAGES CXX)
set(VANDREL_LTO OFF)
if(VANDREL_IPO_SUPPORTED AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT VANDREL_SANITIZE
   AND NOT VANDREL_FUZZ AND NOT VANDREL_TSAN)
    set(VANDREL_LTO ON)
    set(VANDREL_LTO_CONFIGS "$<CONFIG:Release,RelWithDebInfo>")
    # GCC's linker plugin optimises fat objects at link time unless told not to.
    add_link_options(
        "$<${VANDREL_LTO_CONFIGS}:$<IF:$<BOOL:$<TARGET_PROPERTY:VANDREL_SHIPPED>>,-flto=auto,-fno-lto>>")
endif()

# Compiles the calling folder's code to fat objects.
macro(vandrel_compile_for_lto)
    if(VANDREL_LTO)
        add_compile_options("$<${VANDREL_LTO_CONFIGS}:-flto=auto>"
                            "$<${VANDREL_LTO_CONFIGS}:-ffat-lto-objects>")
    endif()
endmacro()

# Links the given programs with link-time optimisation.
function(vandrel_link_optimised)
    set_property(TARGET ${ARGN} PROPERTY VANDREL_SHIPPED ON)
endfunction()
