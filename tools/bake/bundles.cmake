# The bundles that the server hands out. The tool reads levels with the game's own splitter.
add_executable(quillbrook-bake-bundles bake/bundles.cpp ${CMAKE_SOURCE_DIR}/src/level/layout/level_text.cpp)
target_include_directories(quillbrook-bake-bundles PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(quillbrook-bake-bundles PRIVATE wire)

set(levels ${CMAKE_SOURCE_DIR}/resources/levels)
set(bundles ${CMAKE_BINARY_DIR}/baked/content/bundles)
file(GLOB_RECURSE level_sources CONFIGURE_DEPENDS ${levels}/*.txt)
add_custom_command(
    OUTPUT ${bundles}/level10.zip
    COMMAND quillbrook-bake-bundles ${levels} ${bundles}
    DEPENDS quillbrook-bake-bundles ${level_sources}
    COMMENT "Baking the bundles" VERBATIM)
add_custom_target(baked-bundles DEPENDS ${bundles}/level10.zip)
add_dependencies(quillbrook-server baked-bundles)
