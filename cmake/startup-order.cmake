# The window's start-up code side by side at the front of its text. A start
# touches a few hundred functions spread over the whole program, and the
# kernel maps each touched page with its neighbours: laid out in source
# order, nearly every page of the program's code became resident at start.
# Each function gets a section of its own, and gold lays those listed in
# app/start/startup_order.txt (bench/startup_order.sh) first.
#
# GCC on Linux only, and not under the sanitizers: those builds find faults,
# and keep the system's default linker.
set(KESTRO_STARTUP_ORDER ${PROJECT_SOURCE_DIR}/app/start/startup_order.txt)

function(kestro_order_startup program)
    if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
       OR CMAKE_CXX_FLAGS MATCHES "-fsanitize")
        return()
    endif()
    target_compile_options(kestro_app PRIVATE -ffunction-sections)
    target_compile_options(kestro_config PRIVATE -ffunction-sections)
    target_compile_options(kestro_device PRIVATE -ffunction-sections)
    target_compile_options(${program} PRIVATE -ffunction-sections)
    target_link_options(${program} PRIVATE -fuse-ld=gold
                        -Wl,--section-ordering-file=${KESTRO_STARTUP_ORDER})
    set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${KESTRO_STARTUP_ORDER})
endfunction()
